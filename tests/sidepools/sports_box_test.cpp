#include "sidepools/sports_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "data/settings.h"
#include "data/team_tables.h"
#include "editors/player_editor.h"
#include "sidepools/sports_box_fills.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

// A save that wrote these files, of the owners' file and the settings file in turn.
FilesSave Wrote(const std::vector<std::string>& files) {
  FilesSave save;
  for (const char* file : {kBoxOwnersFile, kSettingsFile})
    save.Then(file, [&] {
      return std::find(files.begin(), files.end(), file) != files.end()
                 ? FileResult::Success()
                 : FileResult::Failure("Cannot write", EIO);
    });
  return save;
}

class SportsBoxTest : public ::testing::Test {
 protected:
  SportsBoxTest() : box(games, DefaultTeamTables().TeamLocation) {
    games[4][14] = test::PlayedGame(1, 2, 24, 17);  // week 5, game 15: away 17, home 24
    games[4][13] = test::ScheduledGame(3, 4);
    games[4][0] = test::PlayedGame(5, 6, 0, 0);
  }
  void LoadWeek5(std::vector<BoxPlayerRecord> players = {}) {
    box.Load(settings, players, DecodeBoxOwners(""), 5);
  }

  SeasonGames games{};
  BoxSettings settings;
  SportsBox box;
};

TEST(BoxPlayerItemTest, FormatsNameAndIdentifierColumns) {
  EXPECT_EQ(FormatBoxPlayerItem("Smith", 12), "Smith" + std::string(14, ' ') + "12");
  EXPECT_EQ(FormatBoxPlayerItem(kClearBoxName, 0), "** Clear Box **     0");
  EXPECT_EQ(FormatBoxPlayerItem("Jo", 32767), "Jo" + std::string(16, ' ') + "32767");
  EXPECT_EQ(FormatBoxPlayerItem("Jo", -99), "Jo" + std::string(16, ' ') + "-99");
}

TEST(BoxPlayerListTest, SortsIgnoringCaseWithClearBoxFirstAndImportSkipsExactNames) {
  BoxPlayerList list;
  list.AddAll({{BoxName("zed"), 1}, {BoxName("Adam"), 2}, {BoxName("!bang"), 3}});
  list.Add("bob", 4);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Item(0).Name(), BoxName(kClearBoxName));
  EXPECT_EQ(list.Item(1).Name(), BoxName("!bang"));
  EXPECT_EQ(list.Item(2).Name(), BoxName("Adam"));
  EXPECT_EQ(list.Item(3).Name(), BoxName("bob"));
  EXPECT_EQ(list.Item(4).Name(), BoxName("zed"));
  std::vector<PlayerRecord> pool = {test::NamedPlayer("Adam"), test::NamedPlayer("adam"),
                                    test::NamedPlayer("Cy")};
  pool[1].Id = 20;
  pool[2].Id = 30;
  EXPECT_EQ(list.Import(pool), 2);  // "Adam" is there; "adam" differs in case
  EXPECT_EQ(list.Import(pool), 0);
  EXPECT_EQ(list.Count(), 7);
  EXPECT_EQ(list.Item(3).Id, 20);
  EXPECT_FALSE(list.Remove(0));
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(list.Records().front().Name, BoxName("Adam"));
}

TEST_F(SportsBoxTest, LoadShowsWeekGameDigitsAndWinner) {
  LoadWeek5();
  EXPECT_EQ(box.Week(), 5);
  EXPECT_EQ(box.GameIndex(), 14);
  EXPECT_EQ(box.Game().HomeScore, 24);
  EXPECT_EQ(box.TopLabels()[9], "9");
  EXPECT_TRUE(box.GameScored());
  EXPECT_EQ(box.WinningBox(), 74);  // row of 7, column of 4
  EXPECT_EQ(box.Winner(), "");
  EXPECT_FALSE(box.BoxesChanged());
}

TEST_F(SportsBoxTest, WinnerRule) {
  struct Case {
    const char* Left;
    const char* Top;
    int Box;
  };
  const Case cases[] = {
      {"0123456789", "0123456789", 74},
      {"9876543210", "4444444444", 29},  // left 7 at row 2; the highest label of 4 is 9
      {"7012375689", "0123456789", 54},  // two 7s down the left: the lower one decides
      {"012345", "0123", 0},             // no label of 7 or 4: row and column 0
      {"0123456x79", "01234", 84},       // a letter counts as 0
  };
  for (const Case& c : cases) {
    settings.LeftDigits[4] = c.Left;
    settings.TopDigits[4] = c.Top;
    LoadWeek5();
    EXPECT_EQ(box.WinningBox(), c.Box) << c.Left << " " << c.Top;
  }
  // An empty label counts as 0: with away digit 0 the empty rows all match, the last wins.
  games[4][14] = test::PlayedGame(1, 2, 24, 10);
  settings.LeftDigits[4] = "12345";
  LoadWeek5();
  EXPECT_EQ(box.WinningBox(), 94);
}

TEST_F(SportsBoxTest, UnplayedGameHasNoWinnerAndDropsLeaveItEmpty) {
  LoadWeek5({{BoxName("Ann"), 3}});
  ASSERT_TRUE(box.StepGame(-1));  // game 14: scheduled, not played
  EXPECT_FALSE(box.GameScored());
  EXPECT_EQ(box.WinningBox(), -1);
  box.DropOnBox(74, 1);
  EXPECT_EQ(box.Winner(), "");
  EXPECT_EQ(box.GameNumberText(), "14");
  EXPECT_TRUE(box.BoxesChanged());
  box.StepGame(-13);  // game 1 ended 0-0: not played
  EXPECT_EQ(box.WinningBox(), -1);
  EXPECT_FALSE(box.StepGame(-1));
}

TEST_F(SportsBoxTest, DropsAssignAndClearTheWinningBox) {
  LoadWeek5({{BoxName("Ann Lee"), 3}});
  box.DropOnBox(74, 1);
  EXPECT_EQ(box.Winner(), "Ann Lee");
  EXPECT_EQ(box.BoxLabels()[74], "3");
  EXPECT_EQ(box.WeekOwners()[74], (BoxPlayerRecord{BoxName("Ann Lee"), 3}));
  box.DropOnBox(74, 0);
  EXPECT_EQ(box.Winner(), "");
  EXPECT_EQ(box.BoxLabels()[74], "");
  EXPECT_EQ(box.WeekOwners()[74], EmptiedBoxRecord());
}

TEST_F(SportsBoxTest, WeekStepsKeepEditsInMemory) {
  LoadWeek5({{BoxName("Ann"), 3}});
  box.DropOnBox(10, 1);
  ASSERT_TRUE(box.TypeDigit(true, 0, "7"));
  box.Saved(Wrote({kBoxOwnersFile, kSettingsFile}));
  ASSERT_TRUE(box.StepWeek(+1));
  EXPECT_EQ(box.BoxLabels()[10], "");
  EXPECT_EQ(box.TopLabels()[0], "0");
  EXPECT_FALSE(box.BoxesChanged());
  ASSERT_TRUE(box.StepWeek(-1));
  EXPECT_EQ(box.BoxLabels()[10], "3");
  EXPECT_EQ(box.TopLabels()[0], "7");
  EXPECT_EQ(box.SettingsForSave().TopDigits[4], "7123456789");
  for (int i = 0; i < 4; ++i) box.StepWeek(-1);
  EXPECT_FALSE(box.StepWeek(-1));
}

TEST_F(SportsBoxTest, TypedDigitsAcceptOneDigitOnly) {
  LoadWeek5();
  for (const char* bad : {"12", "a", "", " ", "-1"}) EXPECT_FALSE(box.TypeDigit(false, 3, bad));
  EXPECT_FALSE(box.BoxesChanged());
  EXPECT_EQ(box.LeftLabels()[3], "3");
  EXPECT_TRUE(box.TypeDigit(false, 9, "7"));  // two 7s: the lower row decides
  EXPECT_EQ(box.WinningBox(), 94);
}

TEST_F(SportsBoxTest, ClearKeepsDigitsAndResetRestoresThem) {
  LoadWeek5({{BoxName("Ann"), 3}});
  box.TypeDigit(true, 4, "0");
  box.DropOnBox(5, 1);
  box.Clear();
  EXPECT_EQ(box.BoxLabels()[5], "");
  EXPECT_EQ(box.TopLabels()[4], "0");
  box.Reset();
  EXPECT_EQ(box.TopLabels()[4], "4");
  EXPECT_EQ(box.WeekOwners()[5], EmptiedBoxRecord());
}

TEST_F(SportsBoxTest, AddTakesTheNextIdentifierAndRefusesAtTheLast) {
  LoadWeek5();
  int boxPlayers = 14;
  EXPECT_EQ(box.Add("   ", boxPlayers, {}), AddOutcome::Blank);
  EXPECT_EQ(boxPlayers, 14);
  EXPECT_EQ(box.Add("A very long name typed in", boxPlayers, {}), AddOutcome::Added);
  EXPECT_EQ(boxPlayers, 15);
  EXPECT_EQ(box.List().Item(1).Text, "A very long name t 15");
  boxPlayers = 32767;
  EXPECT_EQ(box.Add("Late", boxPlayers, {}), AddOutcome::Refused);
  EXPECT_EQ(box.List().Count(), 2);
}

TEST_F(SportsBoxTest, AddGoesAboveEveryIdentifierWhenTheCounterIsLow) {
  // The settings file was lost: the counter reads 0, the list and the pool hold identifiers.
  PlayerRecord pooled;
  pooled.Id = 120;
  struct Case {
    std::int16_t Listed;
    std::int16_t Pooled;
    int Expected;
  };
  for (const Case c : {Case{40, 120, 121}, Case{200, 120, 201}, Case{40, 32767, -1}}) {
    SCOPED_TRACE(c.Listed);
    LoadWeek5({{BoxName("Ann"), c.Listed}});
    pooled.Id = c.Pooled;
    int boxPlayers = 0;
    const AddOutcome added = box.Add("Bo", boxPlayers, IssuedIds().Hold({pooled}));
    if (c.Expected < 0) {
      EXPECT_EQ(added, AddOutcome::Refused);
      EXPECT_EQ(boxPlayers, 0);
      continue;
    }
    EXPECT_EQ(added, AddOutcome::Added);
    EXPECT_EQ(boxPlayers, c.Expected);
    EXPECT_EQ(box.List().Item(box.List().Count() - 1).Id, c.Expected);
  }
}

// Each change is noted for the file that holds it: the owners for "SportBox.Dat", the digits
// and game numbers for the settings file. Before a save, closing asks whether the boxes
// changed; after a save that wrote "SportBox.Dat" and not the settings file, it asks about
// the settings file when digits or game numbers are what is unsaved, and not at all when only
// owners changed.
TEST_F(SportsBoxTest, EachChangeIsNotedForTheFileThatHoldsIt) {
  struct Case {
    const char* Name;
    std::function<void(SportsBox&)> Change;
    bool Settings;  // a change of the digits or game numbers
  };
  const auto half = [] { return 0.5; };
  const Case cases[] = {
      {"a typed digit", [](SportsBox& b) { b.TypeDigit(true, 2, "7"); }, true},
      {"a shuffle of the digits", [&](SportsBox& b) { ShuffleDigits(b, half); }, true},
      {"a game step", [](SportsBox& b) { b.StepGame(-1); }, true},
      {"Reset", [](SportsBox& b) { b.Reset(); }, true},
      {"a drop", [](SportsBox& b) { b.DropOnBox(3, 1); }, false},
      {"Clear", [](SportsBox& b) { b.Clear(); }, false},
      {"a fill", [&](SportsBox& b) { RunBoxFill(b, BoxFill::Grid, half); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    LoadWeek5({{BoxName("Ann"), 3}});
    c.Change(box);
    EXPECT_EQ(box.UnsavedQuestion(), &kSportsBoxCloseQuestion);
    box.Saved(Wrote({kBoxOwnersFile}));
    EXPECT_EQ(box.UnsavedQuestion(), c.Settings ? &kSportsBoxSettingsQuestion : nullptr);
    EXPECT_EQ(box.BoxesChanged(), c.Settings);
    // Owners changed again are a change of the boxes.
    box.DropOnBox(4, 1);
    EXPECT_EQ(box.UnsavedQuestion(), &kSportsBoxCloseQuestion);
    box.Saved(Wrote({kBoxOwnersFile, kSettingsFile}));
    EXPECT_EQ(box.UnsavedQuestion(), nullptr);
  }
  EXPECT_EQ(kSportsBoxSettingsQuestion.Title, kSportsBoxCloseQuestion.Title);
  EXPECT_EQ(kSportsBoxSettingsQuestion.Text,
            "The Sports Boxes have been saved, but \"Vorn97.ini\" has not.\r\n"
            "Would you like to save these changes?");
}

// The next identifier, in the player editor and in the sports box's Add alike: above the
// counter, every identifier of the pool and of the sports box's players file, whichever is
// highest; none past 32767, and none while the players file cannot be read.
TEST_F(SportsBoxTest, ThePlayerEditorAndTheSportsBoxIssueTheSameNextIdentifier) {
  struct Case {
    const char* Name;
    int Counter;
    std::int16_t PoolHighest;
    std::int16_t FileHighest;  // in "SBPlayer.dat"
    bool FileUnreadable;
    int Next;  // 0: refused
  };
  const Case cases[] = {
      {"the counter highest", 50, 10, 20, false, 51},
      {"the pool highest", 5, 60, 20, false, 61},
      {"the players file highest", 5, 10, 70, false, 71},
      {"the last identifier left", 5, 10, 32766, false, 32767},
      {"at 32767", 5, 10, 32767, false, 0},
      {"the players file unreadable", 5, 10, 20, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<PlayerRecord> pool = {test::NamedPlayer("Mike")};
    pool[0].Id = c.PoolHighest;
    IssuedIds file;
    file.Hold(std::vector<BoxPlayerRecord>{{BoxName("Ann"), c.FileHighest}});
    if (c.FileUnreadable)
      file = IssuedIds().Unknown({kBoxPlayersFile, LoadStatus::Unreadable, "Input/output error"});

    PlayerEditor editor(pool, c.Counter, file);
    ASSERT_EQ(editor.Add("Zed").has_value(), c.Next != 0);
    const PoolRebuild rebuilt = editor.Rebuild();
    if (c.Next != 0) {
      EXPECT_EQ(rebuilt.Player(1).Id, c.Next);
      EXPECT_EQ(rebuilt.BoxPlayers, c.Next);
    }

    // The box's list no longer holds the file's players (removed, not saved yet).
    LoadWeek5();
    int counter = c.Counter;
    EXPECT_EQ(box.Add("Zed", counter, IssuedIds(file).Hold(pool)),
              c.Next != 0 ? AddOutcome::Added : AddOutcome::Refused);
    EXPECT_EQ(counter, c.Next != 0 ? c.Next : c.Counter);
  }
}

}  // namespace
}  // namespace quarvell
