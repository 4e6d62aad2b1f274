// The top-ten pick sheet: the leader block of its text and its printed page.
#include "sheets/top_ten_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "output/report_printing.h"
#include "sheets/printer_log.h"
#include "sheets/sheet_test_state.h"
#include "sheets/standard_sheet.h"

namespace quarvell {
namespace {

using test::FindText;

// Builds a run of n spaces, so each expected line below can be read as column widths: "Name" plus
// 15 blanks is 19 characters and puts "W" in column 20, and "Castillo" plus 10 blanks is 18, so
// the following " 3" lands its digit under that "W".
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Gives every test three pool players, Abbott, Baxter and Castillo at indexes 0 to 2, and leader
// rows whose order differs between the week and the season, so the block has to follow each list's
// own order.
class TopTenSheetTest : public ::testing::Test {
 protected:
  TopTenSheetTest() {
    for (const char* name : {"Abbott", "Baxter", "Castillo"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
    // Last week: Castillo first, then Abbott; the season the other way round.
    leaders.LastWeekLeaders = {
        {2, 3, 1, 1, 12.5f, 4, 70}, {0, 2, 2, 0, 100, 12, 9.96f}, {1, 0, 0, 0, 0, 41, 0}};
    // Going by the expected block, a week row holds player index, W, L, T, points, TB and
    // percentage, and a season row holds index, W, L, T, points and percentage; for example {0,
    // 18, 4, 1, 140, 100} prints as Abbott 18-4-1 with 140.0 points or 100.0 percent.
    leaders.SeasonLeaders = {
        {0, 18, 4, 1, 140, 100}, {2, 9, 12, 2, 7.5f, 43.5f}, {1, 0, 0, 0, 0, 0}};
  }
  // Reads state when called, so a test that changes PoolSort or SecondaryTB before calling it sees
  // the new heads.
  std::string Block() const { return LeaderBlockText(leaders, state); }

  // Declared before sheet so it is already built when sheet is made from it; later changes to
  // state do not rebuild sheet.
  ProgramState state = test::SheetState();
  PickSheet sheet = test::SheetOfWeek(state);
  TopTenLeaders leaders;
};

TEST_F(TopTenSheetTest, TheTextIsTheStandardSheetAndTheLeaderBlock) {
  const std::string block =
      "\r\n"
      "   Last Weeks Top 3" +
      Blanks(34) +
      "Season Standings\r\n"
      "\r\n"
      "Name" +
      Blanks(15) + "W  L  T  TB   Pts.    Name" + Blanks(15) +
      "W    L   T    Pts.\r\n"
      "\r\n"
      "Castillo" +
      Blanks(10) + " 3  1  1   4   12.5    Abbott" + Blanks(12) +
      " 18    4   1   140.0\r\n"
      "Abbott" +
      Blanks(12) + " 2  2  0  12  100.0    Castillo" + Blanks(10) +
      "  9   12   2     7.5\r\n"
      "Baxter" +
      Blanks(12) + " 0  0  0  41    0.0    Baxter" + Blanks(12) + "  0    0   0     0.0\r\n";
  // Points always show one decimal, so 140 prints as 140.0 and 0 prints as 0.0.
  EXPECT_EQ(Block(), block);
  // The top-ten text is the standard sheet's text, one extra CRLF, and then the leader block.
  EXPECT_EQ(TopTenSheet(sheet, state, leaders).BuildSheetText(),
            StandardSheet(sheet, state).BuildSheetText() + "\r\n" + block);
}

// Ranking by wins with no secondary tiebreaker switches both value heads from "Pts." to "Pct." and
// fills the value column from the percentage field instead of the points.
TEST_F(TopTenSheetTest, PercentagesWithoutTheMondayTiebreaker) {
  state.PoolSort = "Wins";
  state.SecondaryTB = "None";
  const std::string block = Block();
  EXPECT_NE(block.find("Name" + Blanks(15) + "W  L  T  TB   Pct.    Name" + Blanks(15) +
                       "W    L   T    Pct.\r\n"),
            std::string::npos);
  // "NA" in every TB; 9.96 rounds to 10.0 and ends a column further right than the others.
  EXPECT_NE(block.find("Castillo" + Blanks(10) + " 3  1  1  NA   70.0    Abbott" + Blanks(12) +
                       " 18    4   1   100.0\r\n"),
            std::string::npos);
  EXPECT_NE(block.find("Abbott" + Blanks(12) + " 2  2  0  NA    10.0    Castillo" + Blanks(10) +
                       "  9   12   2    43.5\r\n"),
            std::string::npos);
}

// With no players and default leaders the count in the head drops to 0 and only the heads and
// their blank lines remain at the end of the text.
TEST_F(TopTenSheetTest, AnEmptyPoolShowsTopZeroAndTheHeads) {
  state.PoolPlayers.clear();
  leaders = {};
  const std::string text = TopTenSheet(sheet, state, leaders).BuildSheetText();
  const std::string tail = "   Last Weeks Top 0" + Blanks(34) + "Season Standings\r\n\r\n" +
                           "Name" + Blanks(15) + "W  L  T  TB   Pts.    Name" + Blanks(15) +
                           "W    L   T    Pts.\r\n\r\n";
  // Without this guard a short text would make the substr start past the end, and substr would
  // throw instead of failing the check.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Adds a printer that logs every text and line with its position and font, plus a 3-1-0 record for
// Dallas so a record appears beside a team name.
class TopTenPrint : public TopTenSheetTest {
 protected:
  TopTenPrint() {
    printer.SetDevice(device);
    sheet.Records[test::Dal] = {test::Dal, 3, 1, 0};
  }
  // The layout is made after Copies is set, so it is built from a sheet that already carries the
  // count; PrintCopies then calls PrintCopy once for each copy.
  PrintOutcome Print(int copies) {
    sheet.Copies = copies;
    const TopTenSheet layout(sheet, state, leaders);
    return PrintCopies(printer, copies, [&](Printer& p, int copy) { layout.PrintCopy(p, copy); });
  }
  // Where a logged text ends.
  long EndOf(const test::LoggedText& t) const {
    // Rebuilds the font the text was logged with; the 'i' and 'u' flags set the fourth and fifth
    // members, so the measured width matches the width that was printed.
    const PrinterFont font{t.Font, t.Size, t.Weight, t.Flags.find('i') != std::string::npos,
                           t.Flags.find('u') != std::string::npos};
    // Rounds the start X plus the measured width to the nearest whole unit, which is the X where
    // the text stops.
    return std::lround(t.X + device->TextWidth(font, t.Text));
  }

  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
  // The upright page of the recording printer: SW 11520, SH 15120, U = 576.
  static constexpr double U = 11520.0 / 20;
};

// Three copies with names on, for a pool of three players, log two "page " lines, and each check
// below looks at a single page.
TEST_F(TopTenPrint, OnePagePerPlayerWithTheGamesTheLeadersAndTheFooter) {
  sheet.NamesOn = true;
  ASSERT_TRUE(Print(3).Ok);
  EXPECT_EQ(test::CountLines(*device, "page "), 2);
  const auto name = FindText(*device, "Player Sheet For " + state.PoolPlayers[1].Name, 2);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->X, 720);
  EXPECT_EQ(name->Y, 240);
  EXPECT_EQ(name->Size, 12);

  const auto selections = FindText(*device, "Selections", 1);
  const auto favourite = FindText(*device, "Favorite", 1);
  const auto underdog = FindText(*device, "Underdog", 1);
  ASSERT_TRUE(selections && favourite && underdog);
  // With U at 576 the heads are expected near X 676, 2592 and 6912.
  EXPECT_NEAR(selections->X, U + 100, 1);
  EXPECT_EQ(selections->Flags, "u");
  EXPECT_NEAR(favourite->X, 4.5 * U, 1);
  EXPECT_NEAR(underdog->X, 12 * U, 1);

  // The whole parts of 3.5 and 10.5 end at the page centre; the record follows the name.
  const auto dallas = FindText(*device, "DALLAS", 1);
  const auto record = FindText(*device, "  (3-1-0)", 1);
  const auto points = FindText(*device, "3.5", 1);
  const auto ten = FindText(*device, "10.5", 1);
  ASSERT_TRUE(dallas && record && points && ten);
  // The record starts where "DALLAS" stops, on the same baseline and at size 10 instead of the
  // body's 12.
  EXPECT_NEAR(record->X, EndOf(*dallas), 1);
  EXPECT_EQ(record->Y, dallas->Y);
  EXPECT_EQ(record->Size, 10);
  const PrinterFont body{"Sans Serif", 12, 400, false, false};
  // 5760 is half of the 11520-wide page, so "3.5" starts exactly one "3" width left of the centre.
  EXPECT_NEAR(points->X, 5760 - device->TextWidth(body, "3"), 1);
  EXPECT_NEAR(ten->X, 5760 - device->TextWidth(body, "10"), 1);
  const auto monday = FindText(*device, "Monday Nite Game", 1);
  ASSERT_TRUE(monday);
  EXPECT_EQ(monday->Flags, "u");

  // The leader heads, the first leader line, and the footer at the foot of the page.
  const auto tw = FindText(*device, "TW", 1);
  const auto tpts = FindText(*device, "TPts.", 1);
  const auto castillo = FindText(*device, state.PoolPlayers[2].Name, 1);
  const auto value = FindText(*device, "12.5", 1);
  const auto season = FindText(*device, "140.0", 1);
  ASSERT_TRUE(tw && tpts && castillo && value && season);
  // The "TW" head ends at 15 × 576 = 8640, and a leader name starts near 0.2 × 576 ≈ 115.
  EXPECT_NEAR(EndOf(*tw), 15 * U, 1);
  EXPECT_EQ(tw->Size, 11);
  EXPECT_NEAR(castillo->X, 0.2 * U, 1);
  const PrinterFont leader{"Sans Serif", 11, 400, false, false};
  // Week values align their whole part to 8.5U = 4896 and season values to 18.5U = 10656, both
  // measured in the 11-point leader font.
  EXPECT_NEAR(value->X, 8.5 * U - device->TextWidth(leader, "12"), 1);
  EXPECT_NEAR(season->X, 18.5 * U - device->TextWidth(leader, "140"), 1);
  EXPECT_EQ(season->Y, castillo->Y);
  const auto footer = FindText(*device, "Brellmont Office Football Pools", 1);
  ASSERT_TRUE(footer);
  // The page is 15120 high, so the footer sits at 14450, which is 50 below the rule drawn at
  // 14400; one rule per copy gives the count of 3.
  EXPECT_EQ(footer->Y, 15120 - 720 + 50);
  EXPECT_EQ(footer->Flags, "i");
  EXPECT_EQ(footer->Weight, 700);
  EXPECT_EQ(test::CountLines(*device, "line 0,14400 11520,14400 w3"), 3);
}

TEST_F(TopTenPrint, HomeAwayWithoutTiebreakerPrintsVsAndNoCapitals) {
  // Replacing the whole sheet also drops the Dallas record set by the fixture, so no record text
  // goes with the team names here.
  sheet = test::SheetOfWeek(state, false);
  state.SecondaryTB = "None";
  state.PoolSort = "WinPct";
  ASSERT_TRUE(Print(1).Ok);
  EXPECT_FALSE(FindText(*device, "Pts"));
  EXPECT_FALSE(FindText(*device, "Home teams are in CAPS"));
  EXPECT_FALSE(FindText(*device, "Mon. Total Points: _______"));
  EXPECT_TRUE(FindText(*device, "Dallas"));
  EXPECT_TRUE(FindText(*device, "NA"));
  const auto away = FindText(*device, "Away Team");
  const auto vs = FindText(*device, "vs.");
  ASSERT_TRUE(away && vs);
  EXPECT_NEAR(away->X, 4.5 * U, 1);
  // In this layout "vs." ends at the page centre, 5760.
  EXPECT_NEAR(EndOf(*vs), 5760, 1);
  // Both leader value heads are "Pct." and "TPts." is gone.
  EXPECT_FALSE(FindText(*device, "TPts."));
  // Counts exact "Pct." texts, so only the week head and the season head can add to the total of
  // 2.
  int pct = 0;
  for (const auto& t : test::LoggedTexts(*device)) pct += t.Text == "Pct.";
  EXPECT_EQ(pct, 2);
}

}  // namespace
}  // namespace quarvell
