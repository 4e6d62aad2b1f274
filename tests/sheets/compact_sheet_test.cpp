// The compact pick sheet: two sheets a landscape page.
#include "sheets/compact_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "output/report_printing.h"
#include "sheets/printer_log.h"
#include "sheets/sheet_test_state.h"

namespace quarvell {
namespace {

using test::FindText;

class CompactSheetPrint : public ::testing::Test {
 protected:
  CompactSheetPrint() {
    printer.SetDevice(device);
    for (const char* name : {"Abbott", "Baxter", "Castillo"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
    sheet.Records[test::Chi] = {test::Chi, 2, 1, 2};
  }
  PrintOutcome Print(int sheets) {
    sheet.Copies = sheets;
    CompactSheet::SetLandscape(printer);
    CompactSheet layout(sheet, state);
    return PrintCopies(printer, CompactSheet::PagesFor(sheets),
                       [&](Printer& p, int page) { layout.PrintPage(p, page); });
  }

  ProgramState state = test::SheetState();
  PickSheet sheet = test::SheetOfWeek(state);
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
  // The landscape page of the recording printer: W 15120, H 11520; R = W / 2 + 180.
  static constexpr double W = 15120;
  static constexpr double R = W / 2 + 180;
};

TEST_F(CompactSheetPrint, ThreeSheetsOnTwoLandscapePagesTheLastWithTheRuleOnly) {
  sheet.NamesOn = true;
  ASSERT_TRUE(Print(3).Ok);
  EXPECT_EQ(device->Lines().front(), "begin landscape 15120x11520");
  EXPECT_EQ(test::CountLines(*device, "page 2 landscape"), 1);
  EXPECT_EQ(test::CountLines(*device, "line 7740,0 7740,11520 w4"), 2);
  EXPECT_EQ(device->Lines().back(), "end");
  EXPECT_EQ(printer.Orientation(), PrinterOrientation::Portrait);  // for this job only
  const auto abbott = FindText(*device, "Player Sheet For " + state.PoolPlayers[0].Name, 1);
  const auto baxter = FindText(*device, "Player Sheet For " + state.PoolPlayers[1].Name, 1);
  const auto castillo = FindText(*device, "Player Sheet For " + state.PoolPlayers[2].Name, 2);
  ASSERT_TRUE(abbott && baxter && castillo);
  EXPECT_EQ(abbott->X, 720);
  EXPECT_EQ(baxter->X, R + 720);
  EXPECT_EQ(baxter->Y, 360);
  for (const auto& t : test::LoggedTexts(*device))
    if (t.Page == 2) {
      EXPECT_LT(t.X, R) << t.Text;  // nothing right of the rule
    }
}

TEST_F(CompactSheetPrint, ColumnsOfTheLeftAndTheRightSheet) {
  ASSERT_TRUE(Print(2).Ok);
  std::vector<test::LoggedText> chicago, blanks, sevens, records;
  for (const auto& t : test::LoggedTexts(*device)) {
    if (t.Text == "Chicago") chicago.push_back(t);
    if (t.Text == "___") blanks.push_back(t);
    if (t.Text == "7.0") sevens.push_back(t);
    if (t.Text == " (2-1-2)") records.push_back(t);
  }
  ASSERT_EQ(chicago.size(), 2u);
  EXPECT_NEAR(chicago[0].X, W / 14 - 360, 1);
  EXPECT_NEAR(chicago[1].X, R + W / 14 - 360, 1);
  EXPECT_EQ(blanks.front().X, 0);
  EXPECT_NEAR(blanks.back().X, R + 180, 1);
  const double seven = device->TextWidth({"Sans Serif", 14}, "7");
  EXPECT_NEAR(sevens[0].X + seven, W / 4 + 240, 1);
  EXPECT_NEAR(sevens[1].X + seven, R + W / 4 + 240, 1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Size, 10);
  EXPECT_EQ(records[0].Y, chicago[0].Y + 50);
  // The comment is centred on 3W/4 on the right-hand sheet, the title on R + W/4.
  std::vector<test::LoggedText> comments, titles;
  for (const auto& t : test::LoggedTexts(*device)) {
    if (t.Text == state.PicksheetComment) comments.push_back(t);
    if (t.Text == "NFL Schedule:  Week 6") titles.push_back(t);
  }
  ASSERT_EQ(comments.size(), 2u);
  const double half = std::nearbyint(device->TextWidth({"Sans Serif", 14}, comments[1].Text) / 2);
  EXPECT_NEAR(comments[1].X, 3 * W / 4 - half, 1);
  const double titleHalf =
      std::nearbyint(device->TextWidth({"Sans Serif", 14, 600}, titles[1].Text) / 2);
  EXPECT_NEAR(titles[1].X, R + W / 4 - titleHalf, 1);
}

// The right-hand sheet's comment has less room than the left's (its centre lies nearer the
// middle rule): a comment that fits the left but not the right is printed alike on both, split
// into the same two lines in one size, each on its line's baseline.
TEST_F(CompactSheetPrint, BothSheetsOfAPageCarryTheirCommentAlike) {
  const PrinterFont font{"Sans Serif", 14};
  std::string comment = "Picks";
  while (device->TextWidth(font, comment) < 7200) comment += " due";
  ASSERT_LT(device->TextWidth(font, comment), 7420);
  ASSERT_LE(comment.size(), 60u);
  state.PicksheetComment = comment;
  ASSERT_TRUE(Print(2).Ok);
  std::vector<test::LoggedText> lines;
  for (const auto& t : test::LoggedTexts(*device))
    if (t.Text.starts_with("Picks") || t.Text.starts_with("due")) lines.push_back(t);
  ASSERT_EQ(lines.size(), 4u);  // two lines on each sheet
  for (const auto& line : lines) {
    EXPECT_EQ(line.Size, lines[0].Size) << line.Text;
    EXPECT_EQ(line.LineSize, 14) << line.Text;
  }
  EXPECT_EQ(lines[0].Text, lines[2].Text);
  EXPECT_EQ(lines[1].Text, lines[3].Text);
  EXPECT_EQ(lines[0].Y, lines[2].Y);
  EXPECT_EQ(lines[1].Y - lines[0].Y, 14 * 20 * 1.15);  // a line of the sheet's size apart
}

TEST_F(CompactSheetPrint, HomeAwayAndAnEmptyPool) {
  sheet.FavUnd = false;
  ASSERT_TRUE(Print(1).Ok);
  const auto vs = FindText(*device, "vs.");
  ASSERT_TRUE(vs);
  EXPECT_NEAR(vs->X + device->TextWidth({"Sans Serif", 14}, "vs."), W / 4, 1);
  EXPECT_NEAR(FindText(*device, "Dallas")->X, W / 3.2 - 240, 1);
  EXPECT_NEAR(FindText(*device, "Home Team")->X, W / 3.2 - 180, 1);
  EXPECT_FALSE(FindText(*device, "Home teams are in CAPS"));
  device->Clear();
  ASSERT_TRUE(Print(0).Ok);
  EXPECT_TRUE(device->Lines().empty());
}

}  // namespace
}  // namespace quarvell
