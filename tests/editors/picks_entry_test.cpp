/*
 * Checks PicksEntry, which shows one player's picks for a week on a PicksScreen, keeps edits in a
 * working copy per player and writes them to the pool file on Save. State builds week 6 with three
 * scheduled games and three players, where only "zed" has picks, including one on a slot with no
 * game and one for a team not in its game. The usual order is BuildPlayerWeek, changes to the
 * screen, CommitPlayerWeek, then Save; PicksChanged reports whether any committed change differs
 * from the pool. The caption test covers how a point spread is attached to a team name.
 */
#include "editors/picks_entry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "editors/quick_picks.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;
using test::ScheduledGame;

// kWeek is the week as shown; kW is its zero-based index into the per-week arrays.
constexpr int kWeek = 6;  // the shown week
constexpr int kW = kWeek - 1;

// Week 6: slot 0 Dallas (8) at Chicago (6), home favoured by 3.5; slot 1 Denver (9) at
// Miami (16), away favoured by 7; slot 3 a pick 'em; slots 2 and 4..14 empty.
ProgramState State(const std::string& poolSort = "Confidence") {
  ProgramState s;
  // Only the team-table part of the state is replaced; the rest keeps its defaults.
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  s.PoolSort = poolSort;
  s.CurrentWeek = kWeek;
  s.SeasonGames[kW][0] = ScheduledGame(6, 8, 0, 3.5f);
  s.SeasonGames[kW][1] = ScheduledGame(16, 9, 7, 0);
  s.SeasonGames[kW][3] = ScheduledGame(2, 5);
  s.PoolPlayers = {NamedPlayer("zed"), NamedPlayer("Amy"), NamedPlayer("bob")};
  PlayerRecord& zed = s.PoolPlayers[0];
  // The last two arguments are the team picked and the confidence value; zed's visible games hold
  // 2, 1 and 3, so the range 1..3 is fully used.
  Pick(zed, kW, 0, 6, 2);   // the home team
  Pick(zed, kW, 1, 9, 1);   // the away team
  Pick(zed, kW, 3, 29, 3);  // neither team: the schedule changed after the pick
  Pick(zed, kW, 2, 11, 4);  // a pick on an empty slot
  // Shown as the Monday guess, MondayText "37".
  zed.Tiebreaker[kW] = 37;
  return s;
}

TEST(PickCaptions, TheSpreadFollowsOneLocation) {
  const auto& loc = DefaultTeamTables().TeamLocation;
  struct Case {
    float Home, Away;
    const char* Entrys;
    const char* AwayCaption;
    const char* HomeCaption;
  } cases[] = {
      {0, 0, "Underdog", "Dallas", "Chicago"},
      {0, 3.5f, "Underdog", "Dallas +3.5", "Chicago"},  // home favoured: " +" and the away credit
      {0, 3.5f, "Favorite", "Dallas", "Chicago +3.5"},
      {7, 0, "Underdog", "Dallas", "Chicago+7"},  // away favoured: "+" without a blank
      {7, 0, "Favorite", "Dallas+7", "Chicago"},
      {0.5f, 0, "underdog", "Dallas", "Chicago+0.5"},  // not "Favorite": the underdog's rule
      {10, 0, "Underdog", "Dallas", "Chicago+10"},
  };
  // With home favoured the credit goes after a blank on the away caption ("Dallas +3.5"); with
  // away favoured it has no blank ("Chicago+7"). Whole numbers print without decimals, e.g. 10 as
  // "+10". A lowercase "underdog" gives the same captions as "Underdog".
  for (const Case& c : cases) {
    const GameCaptions captions =
        PickCaptions(ScheduledGame(6, 8, c.Home, c.Away), SpreadEntryOf(c.Entrys), loc);
    EXPECT_EQ(captions.Away, c.AwayCaption) << c.Home << " " << c.Away << " " << c.Entrys;
    EXPECT_EQ(captions.Home, c.HomeCaption) << c.Home << " " << c.Away << " " << c.Entrys;
  }
  // An unknown team number yields an empty caption rather than a name.
  EXPECT_EQ(PickCaptions(ScheduledGame(6, 77), SpreadEntry::Underdog, loc).Away,
            "");  // no such team
}

TEST(PicksEntry, ListInNameOrderSelectsByPoolIndex) {
  const ProgramState s = State();
  const PicksEntry entry(s);
  // Names sort without regard to case, so Amy, bob, zed give pool indexes 1, 2 and 0.
  EXPECT_EQ(entry.ListOrder(), (std::vector<int>{1, 2, 0}));  // Amy, bob, zed
  EXPECT_EQ(entry.ListRowOf(0), 2);
  // A pool index with no row in the list gives row 0.
  EXPECT_EQ(entry.ListRowOf(7), 0);
  // A list line is the stored name padded with blanks to 18 characters.
  EXPECT_EQ(entry.ListLine(0), "Amy               ");
}

TEST(PicksEntry, AnEmptyPoolShowsAndStoresNothing) {
  const test::TempFolder folder;
  ProgramState s = State();
  s.ProgramFolder = folder.path();
  s.PoolPlayers.clear();
  PicksEntry entry(s);
  // Building and committing with no players is allowed; the screen then has no game rows.
  entry.BuildPlayerWeek(kWeek, 0);
  entry.CommitPlayerWeek(kWeek);
  EXPECT_EQ(entry.Screen().GameCount, 0);
  EXPECT_FALSE(entry.PicksChanged());
  EXPECT_TRUE(entry.Save(s));
  EXPECT_TRUE(s.PoolPlayers.empty());
  // The pool file is still written, with no records in it.
  EXPECT_EQ(folder.Read("Pool97.dat"), "");
}

TEST(PicksEntry, ShowsThePlayersWeek) {
  const ProgramState s = State();
  PicksEntry entry(s);
  entry.BuildPlayerWeek(kWeek, 0);
  const PicksScreen& screen = entry.Screen();
  // Slots 0, 1 and 3 hold games; slot 2 and the Monday slot stay hidden, so zed's value 4 on slot
  // 2 is never shown.
  EXPECT_EQ(screen.GameCount, 3);
  EXPECT_TRUE(screen.Rows[0].Visible);
  EXPECT_FALSE(screen.Rows[2].Visible);
  EXPECT_FALSE(screen.Rows[kMondaySlot].Visible);
  EXPECT_EQ(screen.Rows[0].Choice, PickChoice::Home);
  EXPECT_EQ(screen.Rows[1].Choice, PickChoice::Away);
  // A stored team that is neither side of the game leaves the row Unset rather than None.
  EXPECT_EQ(screen.Rows[3].Choice, PickChoice::Unset);
  EXPECT_EQ(screen.Rows[0].AwayCaption, "Dallas +3.5");
  EXPECT_EQ(screen.Rows[1].HomeCaption, "Miami+7");
  EXPECT_EQ(screen.Rows[0].ConfText, "2");
  EXPECT_EQ(screen.MondayText, "37");
  // Range 1..3; values 1, 2, 3 are in the boxes.
  EXPECT_EQ(screen.MinConfValue, 1);
  EXPECT_EQ(screen.MaxConfValue, 3);
  for (bool shown : screen.Available) EXPECT_FALSE(shown);
  // Player 1 (Amy) has no picks: None on each row, empty boxes, "0" as the guess and the whole
  // range 1..3 available.
  entry.BuildPlayerWeek(kWeek, 1);
  EXPECT_EQ(entry.Screen().Rows[0].Choice, PickChoice::None);
  EXPECT_EQ(entry.Screen().Rows[0].ConfText, "");
  EXPECT_EQ(entry.Screen().MondayText, "0");
  EXPECT_EQ(entry.Screen().Available, (std::array<bool, 15>{true, true, true}));
}

// One change on player zed's shown week, then the commit.
struct CommitCase {
  const char* Name;
  const char* PoolSort;
  std::function<void(PicksEntry&)> Change;
  bool Changed;
};

// A change counts only if the committed values differ from the pool: "02" equals the stored 2, a
// pick changed and changed back is no change, and confidence text is ignored outside a
// "Confidence" pool. The Monday guess counts in any pool, including emptying it, which stores 0 in
// place of 37.
TEST(PicksEntry, CommitRaisesPicksChangedOnPicksPointsAndGuesses) {
  const CommitCase cases[] = {
      {"nothing", "Confidence", [](PicksEntry&) {}, false},
      {"a pick", "Confidence", [](PicksEntry& e) { e.SetChoice(0, PickChoice::Away); }, true},
      {"a pick and back", "Confidence",
       [](PicksEntry& e) { e.SetChoice(0, PickChoice::None), e.SetChoice(0, PickChoice::Home); },
       false},
      {"a confidence value", "Confidence", [](PicksEntry& e) { e.SetConfText(0, "12"); }, true},
      {"the same value written otherwise", "Confidence",
       [](PicksEntry& e) { e.SetConfText(0, "02"); }, false},
      {"a confidence value outside confidence pools", "Wins",
       [](PicksEntry& e) { e.SetConfText(0, "12"); }, false},
      {"the Monday guess alone", "Wins", [](PicksEntry& e) { e.SetMondayText("40"); }, true},
      {"the Monday guess emptied", "Wins", [](PicksEntry& e) { e.SetMondayText(""); }, true},
      {"Home on every game", "Confidence",
       [](PicksEntry& e) {
         // Edits the screen directly, using a fresh State's games, which match the week the entry
         // shows.
         ApplyQuickPick(QuickPick::Home, e.MutableScreen(), State().SeasonGames[kW]);
       },
       true},
  };
  for (const CommitCase& c : cases) {
    const ProgramState s = State(c.PoolSort);
    PicksEntry entry(s);
    entry.BuildPlayerWeek(kWeek, 0);
    c.Change(entry);
    entry.CommitPlayerWeek(kWeek);
    EXPECT_EQ(entry.PicksChanged(), c.Changed) << c.Name;
  }
}

TEST(PicksEntry, CommitStoresTheScreen) {
  const ProgramState s = State();
  PicksEntry entry(s);
  entry.BuildPlayerWeek(kWeek, 0);
  entry.SetChoice(1, PickChoice::Home);
  entry.SetConfText(1, "3");
  entry.SetMondayText("");
  entry.CommitPlayerWeek(kWeek);
  const PicksWorkRecord& zed = entry.Work()[0];
  // Home on slot 1 stores the home team, Miami (16).
  EXPECT_EQ(zed.Picks[kW][1], 16);
  EXPECT_EQ(zed.ConfPts[kW][1], 3);
  EXPECT_EQ(zed.Picks[kW][3], 29);  // no option on: the stored byte stays
  // zed's pick of team 11 with 4 points on the empty slot is cleared to 0 by the commit.
  EXPECT_EQ(zed.Picks[kW][2], 0);   // an empty slot stores nothing
  EXPECT_EQ(zed.ConfPts[kW][2], 0);
  // An empty Monday box commits as 0.
  EXPECT_EQ(zed.Tiebreaker[kW], 0);
}

TEST(PicksEntry, WorkingCopyKeepsEachPlayersChanges) {
  const ProgramState s = State();
  PicksEntry entry(s);
  entry.BuildPlayerWeek(kWeek, 0);
  entry.SetChoice(0, PickChoice::Away);
  entry.CommitPlayerWeek(kWeek);
  // Committing zed before switching keeps his Away pick in the working copy; bob's screen starts
  // from his own picks.
  entry.BuildPlayerWeek(kWeek, 2);
  EXPECT_EQ(entry.Screen().Rows[0].Choice, PickChoice::None);
  entry.CommitPlayerWeek(kWeek);
  entry.BuildPlayerWeek(kWeek, 0);
  EXPECT_EQ(entry.Screen().Rows[0].Choice, PickChoice::Away);
  EXPECT_TRUE(entry.PicksChanged());
  EXPECT_EQ(s.PoolPlayers[0].Picks[kW][0], 6);  // the pool is untouched until OK
}

// The save writes the pool with the working copy's picks, keeps the bytes after the records,
// and takes the picks into the pool only once the file is written.
TEST(PicksEntry, SaveCopiesPointsOnlyInConfidencePoolsAndAFailedSaveChangesNothing) {
  namespace fs = std::filesystem;
  // The same save is run for a confidence pool and for a win-percentage pool.
  for (const char* sort : {"Confidence", "WinPct"}) {
    const test::TempFolder folder;
    ProgramState s = State(sort);
    s.ProgramFolder = folder.path();
    // Week 22 is not shown, so its value must survive the round trip untouched.
    s.PoolPlayers[0].Picks[21][3] = 5;  // the unused week is carried
    ASSERT_TRUE(RewritePoolFile(folder.path(), s.PoolPlayers));
    const std::string tail(100, '\x5A');
    // 100 extra bytes are appended after the records so the test can see that Save keeps whatever
    // follows them.
    const std::string before = folder.Read("Pool97.dat") + tail;
    folder.Write("Pool97.dat", before);
    const std::vector<PlayerRecord> pool = s.PoolPlayers;
    PicksEntry entry(s);
    entry.BuildPlayerWeek(kWeek, 0);
    entry.SetChoice(0, PickChoice::Away);
    entry.SetConfText(0, "9");
    entry.SetMondayText("99");
    entry.CommitPlayerWeek(kWeek);

    // A read-only pool file makes Save fail; the program's pool, the file and the changed flag
    // must then stay as they were.
    fs::permissions(folder / "Pool97.dat", fs::perms::owner_read);
    EXPECT_FALSE(entry.Save(s)) << sort;
    EXPECT_EQ(s.PoolPlayers, pool) << sort;
    EXPECT_EQ(folder.Read("Pool97.dat"), before) << sort;
    EXPECT_TRUE(entry.PicksChanged()) << sort;

    fs::permissions(folder / "Pool97.dat", fs::perms::owner_all);
    ASSERT_TRUE(entry.Save(s)) << sort;
    EXPECT_FALSE(entry.PicksChanged()) << sort;
    const PlayerRecord& saved = s.PoolPlayers[0];
    const bool confidence = std::string(sort) == "Confidence";
    EXPECT_EQ(saved.Picks[kW][0], 8) << sort;
    // Confidence values are copied only in a "Confidence" pool; otherwise the stored 2 remains.
    EXPECT_EQ(saved.ConfPts[kW][0], confidence ? 9 : 2) << sort;
    EXPECT_EQ(saved.Tiebreaker[kW], 99) << sort;
    EXPECT_EQ(saved.Picks[21][3], 5) << sort;
    EXPECT_EQ(saved.Name, pool[0].Name) << sort;
    EXPECT_EQ(s.PoolPlayers[1], pool[1]) << sort;
    const std::string after = folder.Read("Pool97.dat");
    // The rewrite keeps the file's length and its trailing bytes, and the records read back equal
    // the program's pool.
    ASSERT_EQ(after.size(), before.size()) << sort;
    EXPECT_EQ(after.substr(after.size() - tail.size()), tail) << sort;
    EXPECT_EQ(DecodePool(after), s.PoolPlayers) << sort;
  }
}

}  // namespace
}  // namespace quarvell
