/*
 * Tests the printed Sports Box page and the selection sheet by counting pieces of the
 * RecordingPrinterDevice log as text. The fixture gives week index 4, game 14 a 41-13 result, and
 * week index 17, game 0 a scheduled game between teams 3 and 4.
 */
#include "sidepools/sports_box_printout.h"

#include <gtest/gtest.h>

#include <memory>

#include "output/report_printing.h"
#include "sidepools/sports_box.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

int CountOf(const std::string& log, const std::string& piece) {
  int n = 0;
  // The search resumes one character past each match, so overlapping matches count; for example,
  // "aa" is found 3 times in "aaaa".
  for (auto at = log.find(piece); at != std::string::npos; at = log.find(piece, at + 1)) ++n;
  return n;
}

class PrintoutTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so device exists before printer takes it.
  PrintoutTest() : device(std::make_shared<RecordingPrinterDevice>()), printer(device) {
    games[4][14] = test::PlayedGame(1, 2, 41, 13);
    games[17][0] = test::ScheduledGame(3, 4);
  }
  SeasonGames games{};
  std::shared_ptr<RecordingPrinterDevice> device;
  Printer printer;
};

TEST(OwnershipEntryTest, NamesAsStoredAndNothingForUnwrittenBoxes) {
  // An owned entry pads the name to 18 characters ("Ann" plus 15 blanks). An unwritten record adds
  // no name field, while an emptied record adds 18 blanks. BoxTeamLine appends " : score" only
  // when its flag is set.
  EXPECT_EQ(OwnershipEntry(37, {BoxName("Ann"), 3}), "37: Ann" + std::string(15, ' '));
  EXPECT_EQ(OwnershipEntry(0, UnwrittenBoxRecord()), "0: ");
  EXPECT_EQ(OwnershipEntry(5, EmptiedBoxRecord()), "5: " + std::string(18, ' '));
  EXPECT_EQ(BoxTeamLine("Atlanta", 21, true), "Atlanta : 21");
  EXPECT_EQ(BoxTeamLine("Atlanta", 0, false), "Atlanta");
}

TEST_F(PrintoutTest, PageHoldsGridDigitsGameWinnerAndOwners) {
  SportsBox box(games, DefaultTeamTables().TeamLocation);
  box.Load(BoxSettings(), {{BoxName("Ann Lee"), 3}}, DecodeBoxOwners(""), 5);
  box.DropOnBox(31, 1);
  const SportsBoxPage page = MakeSportsBoxPage(box);
  EXPECT_EQ(page.Winner, "Ann Lee");
  const PrintOutcome outcome =
      PrintCopies(printer, 2, [&](Printer& p, int) { PrintSportsBoxCopy(p, page); });
  ASSERT_TRUE(outcome.Ok);
  const std::string log = device->Text();
  // Two copies of 100 boxes each give 200 "box " entries.
  EXPECT_EQ(CountOf(log, "box "), 200);
  EXPECT_EQ(CountOf(log, "\"The Sports Box  Week 5\""), 2);
  EXPECT_EQ(CountOf(log, "w2"), 200);
  // "Ann Lee" plus 11 blanks fills the same 18-character field as OwnershipEntry.
  EXPECT_EQ(CountOf(log, "\"31: Ann Lee" + std::string(11, ' ') + "\""), 2);
  EXPECT_EQ(CountOf(log, "\"BOX WINNER\""), 2);
  EXPECT_EQ(CountOf(log, "\"Ann Lee\""), 2);
  EXPECT_NE(log.find("page 2"), std::string::npos);
  // This cell spans 600 units on each side: 1435 to 2035 and 1520 to 2120.
  EXPECT_NE(log.find("box 1435,1520 2035,2120 w2"), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 4), "end\n");
}

TEST_F(PrintoutTest, SelectionSheetNamesTheWeeksGameAndDigitsOnlyWhenAsked) {
  // Week 18 finds the scheduled game and takes team 3's location as home; week 9 has no game, so
  // Home is empty.
  const SheetTeams week18 = SelectionSheetTeams(games, DefaultTeamTables().TeamLocation, 18);
  EXPECT_EQ(week18.Home, DefaultTeamTables().TeamLocation[3]);
  const SheetTeams week9 = SelectionSheetTeams(games, DefaultTeamTables().TeamLocation, 9);
  EXPECT_EQ(week9.Home, "");
  ASSERT_TRUE(PrintCopies(printer, 1, [&](Printer& p, int) {
                PrintSelectionSheet(p, 18, false, week18);
              }).Ok);
  const std::string plain = device->Text();
  // Emptying the log between prints leaves each string with exactly one sheet.
  device->Clear();
  ASSERT_TRUE(PrintCopies(printer, 1, [&](Printer& p, int) {
                PrintSelectionSheet(p, 18, true, week18);
              }).Ok);
  const std::string digits = device->Text();
  EXPECT_EQ(CountOf(plain, "box "), 100);
  EXPECT_EQ(CountOf(plain, "\"7\""), 0);
  // "7" appears twice only when digits are requested, presumably once on each side; the plain
  // sheet shows none.
  EXPECT_EQ(CountOf(digits, "\"7\""), 2);
  EXPECT_NE(plain.find("\"Home Team: " + week18.Home + "\""), std::string::npos);
  EXPECT_NE(digits.find("text 725,"), std::string::npos);
  EXPECT_NE(digits.find("text 750,"), std::string::npos);
}

}  // namespace
}  // namespace quarvell
