/*
 * Exercises the schedule, spreads and scores editors, each built from a copy of the season's
 * games, edited one week at a time, and written back with CopyBack, which copies only the fields
 * that editor owns. TakeWeek stores a week's boxes and marks the editor changed only when a stored
 * value differs, while CheckWeek compares without storing. The SavedSeason fixture writes a season
 * file, edits it through the scores editor and checks SaveEditedSeason: memory and file change
 * together on success, a past season changes memory only, and a refused save changes neither.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "editors/schedule_editor.h"
#include "editors/scores_editor.h"
#include "editors/spreads_editor.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

// A season whose week 3 holds two games: Dallas (8) at home to Miami (16), credited 3.5 to
// the away side and played 24 to 20, and Denver (9) at home to a team byte out of range.
SeasonGames WeekThree() {
  SeasonGames games{};
  // The editors count weeks from 1 while SeasonGames is indexed from 0, so games[2] is what the
  // editors call week 3.
  games[2][0] = test::PlayedGame(8, 16, 24, 20, 0, 3.5f);
  // These codes match the schedule table's codes for team 8 at home and team 16 away, so a
  // copied-back pair of new teams shows up as new codes.
  games[2][0].HomeConf = 2;
  games[2][0].HomeDiv = 1;
  games[2][0].AwayConf = 1;
  games[2][0].AwayDiv = 4;
  games[2][0].SpreadWinner = 8;
  // SpreadWinner and Spare get values no editor here writes, so the CopyBack tests can see them
  // survive.
  games[2][0].Spare = 77;
  games[2][1] = test::ScheduledGame(9, 40);
  return games;
}

// The week as the schedule lists would show it, where a team byte out of range comes out as 0, the
// blank.
ScheduleWeek Picked(const ScheduleEditor& editor, int week) { return editor.BuildWeek(week); }

TEST(ScheduleEditor, TeamListsSortLocationsByNameWithTheBlankFirst) {
  TeamTable location = DefaultTeamTables().TeamLocation;
  location[21] = "Dallas";  // two teams of one location, told apart by their numbers
  const auto items = ScheduleTeamItems(location);
  ASSERT_EQ(items.size(), 31u);
  EXPECT_EQ(items[0].Team, 0);
  EXPECT_EQ(items[0].Text, " ");
  const auto index = MakeTeamListIndex(items);
  EXPECT_LT(index[18], index[20]);  // "New England" before "NY Giants", whatever the case
  // Equal names keep team-number order: Dallas as 8 comes first and 21 lands right after it.
  EXPECT_EQ(index[21], index[8] + 1);
  EXPECT_EQ(items[static_cast<std::size_t>(index[21])].Text, "Dallas");
  // The index inverts the list: every team number, the blank 0 included, maps to an item carrying
  // that same number.
  for (int team = 0; team <= kTeams; ++team)
    EXPECT_EQ(items[static_cast<std::size_t>(index[team])].Team, team);
}

TEST(ScheduleEditor, TakingAWeekSetsTheCodesOfEveryTeam) {
  // Conference and division of each team number.
  const int codes[31][2] = {{0, 0}, {2, 1}, {2, 3}, {1, 5}, {1, 4}, {2, 3}, {2, 2}, {1, 5},
                            {2, 1}, {1, 6}, {2, 2}, {2, 2}, {1, 5}, {1, 4}, {1, 5}, {1, 6},
                            {1, 4}, {2, 2}, {1, 4}, {2, 3}, {2, 1}, {1, 4}, {1, 6}, {2, 1},
                            {1, 5}, {1, 6}, {2, 3}, {1, 6}, {2, 3}, {2, 2}, {2, 1}};
  // The home side is 31 - team, and a fresh editor each pass ties Changed() to that one week's
  // edit.
  for (int team = 1; team <= kTeams; ++team) {
    ScheduleEditor editor(SeasonGames{});
    ScheduleWeek picked{};
    picked[4] = {team, 31 - team};
    // Only the teams are handed in; TakeWeek looks up both sides' conference and division codes
    // itself.
    editor.TakeWeek(5, picked);
    const GameRecord& game = editor.Game(5, 4);
    EXPECT_EQ(game.AwayTeam, team);
    EXPECT_EQ(game.AwayConf, codes[team][0]) << team;
    EXPECT_EQ(game.AwayDiv, codes[team][1]) << team;
    EXPECT_EQ(game.HomeConf, codes[31 - team][0]) << team;
    EXPECT_EQ(game.HomeDiv, codes[31 - team][1]) << team;
    EXPECT_TRUE(editor.Changed());
  }
}

TEST(ScheduleEditor, EmptiedSlotKeepsItsCodesAndAChangeUndoneIsNoChange) {
  ScheduleEditor editor(WeekThree());
  ScheduleWeek picked = Picked(editor, 3);
  // Checking the week exactly as built finds nothing different, so Changed() stays false.
  editor.CheckWeek(3, picked);
  EXPECT_FALSE(editor.Changed());
  // Picking the blank for both sides empties the slot: the teams become 0 but the stored
  // conference and division codes are left as they were.
  picked[0] = {0, 0};
  editor.TakeWeek(3, picked);
  EXPECT_TRUE(editor.Changed());
  const GameRecord& game = editor.Game(3, 0);
  EXPECT_EQ(game.HomeTeam, 0);
  EXPECT_EQ(game.AwayTeam, 0);
  EXPECT_EQ(game.HomeConf, 2);
  EXPECT_EQ(game.AwayDiv, 4);
}

TEST(ScheduleEditor, TeamByteOutOfRangeShowsBlankAndStaysUnlessATeamIsPicked) {
  ScheduleEditor editor(WeekThree());
  ScheduleWeek picked = Picked(editor, 3);
  EXPECT_EQ(picked[1].Away, 0);  // 40 shows as the blank
  EXPECT_EQ(picked[1].Home, 9);
  // Handing back the blank shown for byte 40 counts as no change, so the stored byte stays 40 and
  // Changed() stays false.
  editor.TakeWeek(3, picked);
  EXPECT_FALSE(editor.Changed());
  EXPECT_EQ(editor.Game(3, 1).AwayTeam, 40);
  picked[1].Away = 4;
  editor.TakeWeek(3, picked);
  EXPECT_TRUE(editor.Changed());
  EXPECT_EQ(editor.Game(3, 1).AwayTeam, 4);
}

TEST(ScheduleEditor, CopiesBackTeamsAndCodesOnly) {
  const SeasonGames start = WeekThree();
  ScheduleEditor editor(start);
  ScheduleWeek picked = Picked(editor, 3);
  picked[0] = {30, 1};
  editor.TakeWeek(3, picked);
  SeasonGames games = start;
  games[2][0].HomeScore = 3;  // changed meanwhile: not the schedule's to touch
  // CopyBack writes into the games it is given rather than replacing them: away 30 and home 1
  // bring their own codes, while the score set after the editor was built, the spread, both
  // winners and Spare keep their values.
  editor.CopyBack(games);
  EXPECT_EQ(games[2][0].AwayTeam, 30);
  EXPECT_EQ(games[2][0].HomeTeam, 1);
  EXPECT_EQ(games[2][0].AwayConf, 2);
  EXPECT_EQ(games[2][0].HomeDiv, 1);
  EXPECT_EQ(games[2][0].HomeScore, 3);
  EXPECT_EQ(games[2][0].AwaySpread, 3.5f);
  EXPECT_EQ(games[2][0].Winner, 8);
  EXPECT_EQ(games[2][0].SpreadWinner, 8);
  EXPECT_EQ(games[2][0].Spare, 77);
}

TEST(SpreadsEditor, EitherSettingStoresAGameTheSameWay) {
  // The home underdog by 6.5: typed beside the home team under "Underdog", beside the away
  // team (the favourite) under "Favorite".
  for (const char* setting : {"Underdog", "Favorite"}) {
    SeasonGames games{};
    games[0][2] = test::ScheduledGame(5, 6);
    SpreadsEditor editor(games, setting);
    WeekBoxes boxes{};
    if (std::string(setting) == "Underdog")
      boxes[2].Home = "6.5";
    else
      boxes[2].Away = "6.5";
    // Whichever setting, the 6.5 goes to the home side, the underdog, and the favourite's field
    // stays 0.
    editor.TakeWeek(1, boxes);
    EXPECT_TRUE(editor.Changed());
    EXPECT_EQ(editor.Game(1, 2).HomeSpread, 6.5f) << setting;
    EXPECT_EQ(editor.Game(1, 2).AwaySpread, 0.f) << setting;
    // Shown again, the number stands beside the team the setting names.
    const EditorRow row = editor.BuildWeek(1, DefaultTeamTables().TeamLocation)[2];
    EXPECT_EQ(row.HomeText, std::string(setting) == "Underdog" ? "6.5" : "") << setting;
    EXPECT_EQ(row.AwayText, std::string(setting) == "Underdog" ? "" : "6.5") << setting;
  }
  // SpreadEntryOf matches the setting without regard to case, so "favorite" still yields the
  // Favorite label.
  EXPECT_EQ(SpreadsEntryLabel(SpreadEntryOf("Underdog")), " Place Point Spreads Next to Underdog ");
  EXPECT_EQ(SpreadsEntryLabel(SpreadEntryOf("favorite")), " Place Point Spreads Next to Favorite ");
}

TEST(SpreadsEditor, HidesSlotsWithoutAGameAndLeavesTheirSpreads) {
  SeasonGames games = WeekThree();
  games[2][5].HomeTeam = 4;  // one team only
  games[2][5].HomeSpread = 2;
  SpreadsEditor editor(games, "Underdog");
  const EditorWeek rows = editor.BuildWeek(3, DefaultTeamTables().TeamLocation);
  EXPECT_TRUE(rows[0].Shown);
  EXPECT_EQ(rows[0].AwayLocation, "Miami");
  EXPECT_EQ(rows[0].HomeLocation, "Dallas");
  EXPECT_EQ(rows[0].AwayText, "3.5");
  EXPECT_EQ(rows[0].HomeText, "");
  EXPECT_TRUE(rows[1].Shown);
  EXPECT_EQ(rows[1].AwayLocation, "");  // a team byte out of range names no team
  // A slot with only one team is no game and is hidden.
  EXPECT_FALSE(rows[5].Shown);
  WeekBoxes boxes{};
  // Boxes refilled with exactly the texts shown store nothing, so hidden row 5 keeps its
  // HomeSpread of 2 and Changed() stays false.
  for (int s = 0; s < kSlots; ++s)
    boxes[static_cast<std::size_t>(s)] = {rows[static_cast<std::size_t>(s)].AwayText,
                                          rows[static_cast<std::size_t>(s)].HomeText};
  editor.TakeWeek(3, boxes);
  EXPECT_FALSE(editor.Changed());
  EXPECT_EQ(editor.Game(3, 5).HomeSpread, 2.f);
  // "3." differs from the stored 3.5, so CheckWeek reports a change while the game keeps 3.5.
  boxes[0].Away = "3.";
  editor.CheckWeek(3, boxes);
  EXPECT_TRUE(editor.Changed());
  EXPECT_EQ(editor.Game(3, 0).AwaySpread, 3.5f);  // compared, not stored
}

TEST(ScoresEditor, DerivesWinnerLoserAndTheirScores) {
  struct ScoreCase {
    const char* Home;
    const char* Away;
    int Winner, Loser, WinScore, LoseScore;
  };
  const ScoreCase cases[] = {
      {"21", "17", 8, 16, 21, 17},  // the home team wins
      {"17", "21", 16, 8, 21, 17},  // the away team wins
      {"10", "10", 0, 0, 10, 10},   // a tie: home score first
      {"0", "0", 0, 0, 0, 0},       // not played
      {"", "7", 16, 8, 7, 0},       // an empty box reads 0
  };
  // With team 8 at home and team 16 away, home 17 to away 21 gives Winner 16, Loser 8, WinScore
  // 21, LoseScore 17; on a tie both teams are 0.
  for (const ScoreCase& c : cases) {
    ScoresEditor editor(WeekThree());
    WeekBoxes boxes{};
    // Boxes hold the away text first, then the home text.
    boxes[0] = {c.Away, c.Home};
    // Row 1 is given its stored 0 to 0, so only row 0 differs.
    boxes[1] = {"0", "0"};
    editor.TakeWeek(3, boxes);
    const GameRecord& game = editor.Game(3, 0);
    EXPECT_EQ(game.Winner, c.Winner) << c.Home << "-" << c.Away;
    EXPECT_EQ(game.Loser, c.Loser) << c.Home << "-" << c.Away;
    EXPECT_EQ(game.WinScore, c.WinScore) << c.Home << "-" << c.Away;
    EXPECT_EQ(game.LoseScore, c.LoseScore) << c.Home << "-" << c.Away;
  }
}

TEST(ScoresEditor, ShowsScoresAndNoticesOnlyRealChanges) {
  ScoresEditor editor(WeekThree());
  const EditorWeek rows = editor.BuildWeek(3, DefaultTeamTables().TeamLocation);
  EXPECT_EQ(rows[0].HomeText, "24");
  EXPECT_EQ(rows[0].AwayText, "20");
  EXPECT_EQ(rows[1].HomeText, "0");  // unplayed: "0" and "0"
  EXPECT_FALSE(rows[2].Shown);
  WeekBoxes boxes{};
  boxes[0] = {"20", "24"};
  // An empty box counts as 0, so it matches the unplayed game's stored 0 and raises no change.
  boxes[1] = {"0", ""};
  editor.CheckWeek(3, boxes);
  EXPECT_FALSE(editor.Changed());
  boxes[0].Home = "25";
  editor.CheckWeek(3, boxes);
  EXPECT_TRUE(editor.Changed());
  EXPECT_EQ(editor.Game(3, 0).HomeScore, 24);
}

TEST(ScoresEditor, CopiesBackScoresAndResultsOnly) {
  const SeasonGames start = WeekThree();
  ScoresEditor editor(start);
  WeekBoxes boxes{};
  boxes[0] = {"3", "10"};
  editor.TakeWeek(3, boxes);
  SeasonGames games = start;
  games[2][0].HomeTeam = 20;  // not the scores editor's to touch
  // Home 10 to away 3 keeps team 8 the winner; teams, spreads and codes come from the games passed
  // in, including a HomeTeam changed after the editor was built.
  editor.CopyBack(games);
  EXPECT_EQ(games[2][0].HomeScore, 10);
  EXPECT_EQ(games[2][0].Winner, 8);
  EXPECT_EQ(games[2][0].HomeTeam, 20);
  EXPECT_EQ(games[2][0].AwaySpread, 3.5f);
  EXPECT_EQ(games[2][0].SpreadWinner, 8);
  EXPECT_EQ(games[2][0].HomeConf, 2);
}

class SavedSeason : public ::testing::Test {
 protected:
  // The file holds the same season as memory, so a later save can be checked byte for byte against
  // the state.
  SavedSeason() {
    state.ProgramFolder = folder.path();
    state.SeasonGames = WeekThree();
    folder.Write(kCurrentSeasonFile, EncodeSeason(state.SeasonGames));
  }
  // The scores editor with week 3's first game changed to 30 to 3.
  ScoresEditor Edited() {
    ScoresEditor editor(state.SeasonGames);
    WeekBoxes boxes{};
    boxes[0] = {"3", "30"};
    editor.TakeWeek(3, boxes);
    return editor;
  }
  test::TempFolder folder;
  ProgramState state;
};

TEST_F(SavedSeason, CurrentSeasonIsSavedAndTaken) {
  ScoresEditor editor = Edited();
  ASSERT_TRUE(SaveEditedSeason(state, editor));
  EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 30);
  EXPECT_EQ(DecodeSeason(folder.Read(kCurrentSeasonFile)), state.SeasonGames);
  // A successful save clears both the change flag and CompareOnClose, so closing the editor asks
  // nothing.
  EXPECT_FALSE(editor.Changed());
  EXPECT_FALSE(editor.CompareOnClose());
}

TEST_F(SavedSeason, PastSeasonKeepsTheChangeInMemory) {
  // With a past season open, the edit goes into memory only and the current season's file keeps
  // its bytes.
  state.CurrentSeasonOpen = false;
  const std::string before = folder.Read(kCurrentSeasonFile);
  ScoresEditor editor = Edited();
  ASSERT_TRUE(SaveEditedSeason(state, editor));
  EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 30);
  EXPECT_EQ(folder.Read(kCurrentSeasonFile), before);
}

TEST_F(SavedSeason, FailedSaveChangesNothing) {
  const std::string before = folder.Read(kCurrentSeasonFile);
  // A read-only file makes the write fail; the error names the file, memory keeps 24, and the
  // editor stays changed so the edit is not lost.
  fs::permissions(folder / kCurrentSeasonFile, fs::perms::owner_read | fs::perms::group_read);
  ScoresEditor editor = Edited();
  const FileResult saved = SaveEditedSeason(state, editor);
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.Error.find("1997.NFL"), std::string::npos) << saved.Error;
  EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 24);
  EXPECT_TRUE(editor.Changed());
  EXPECT_TRUE(editor.CompareOnClose());
  EXPECT_EQ(folder.Read(kCurrentSeasonFile), before);
}

TEST_F(SavedSeason, SeasonFileUnreadableAtLoadIsNeverWritten) {
  // "1997.NFL" could not be read when it was loaded: an editor's OK must not save over it.
  state.Protected.Note({folder / kCurrentSeasonFile, LoadStatus::Unreadable, "Permission denied"});
  const std::string before = folder.Read(kCurrentSeasonFile);
  ScoresEditor editor = Edited();
  // A file noted unreadable at load is refused the same way as a failed write: the error names it,
  // memory and file keep their values, and the editor stays changed.
  const FileResult saved = SaveEditedSeason(state, editor);
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.Error.find("1997.NFL"), std::string::npos) << saved.Error;
  EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 24);
  EXPECT_TRUE(editor.Changed());
  EXPECT_EQ(folder.Read(kCurrentSeasonFile), before);
}

}  // namespace
}  // namespace quarvell
