// The tear-off pick sheet: its text with the strip, and the printed strip.
#include "sheets/tearoff_sheet.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/output_files.h"
#include "core/report_printing.h"
#include "sheets/printer_log.h"
#include "sheets/sheet_test_state.h"

namespace quarvell {
namespace {

using test::FindText;

TEST(TearoffSheetText, UpperSheetTearLineAndStrip) {
  const ProgramState state = test::SheetState();
  const PickSheet sheet = test::SheetOfWeek(state);
  EXPECT_EQ(TearoffSheet(sheet, state).BuildSheetText(),
            JoinLines({
                "",
                "      Player Name ___________________________",
                "",
                "                  NFL  Schedule",
                "                       Week  6",
                "",
                "Pks    Favorite         Pts     Underdog",
                "      " + std::string(37, '_') + "   ",
                "_____  DALLAS           3.5     Arizona",
                "_____  NY Jets          0.0     MIAMI",
                "_____  DENVER          10.5     Seattle",
                "_____  Miami            2.5     BUFFALO",
                "",
                "                Monday Nite Game",
                "",
                "_____  Chicago          7.0     GREEN BAY",
                "",
                "           Mon. Total Points: _______",
                "",
                "           Home teams are in CAPS",
                std::string(48, '-'),
                "",
                "Pick Sheets are due by Friday, Noon",
                "",
                "DAL  3.5 Ari     NyJ  0.0 MIA     DEN 10.5 Sea",
                "",
                "Mia  2.5 BUF     Chi  7.0 GB",
                "",
                "Mon. Total Points: _______  Home teams are in CAPS",
            }));
}

TEST(TearoffSheetText, HomeAwayWithoutTiebreakerKeepsTheStripsLastLine) {
  ProgramState state = test::SheetState();
  state.SecondaryTB = "None";
  state.MondayPts = "WinningMargin";
  const PickSheet sheet = test::SheetOfWeek(state, false);
  const std::string text = TearoffSheet(sheet, state).BuildSheetText();
  const std::string tail = JoinLines({
      "_____  Chicago             Green Bay",
      "",
      std::string(48, '-'),
      "",
      "Pick Sheets are due by Friday, Noon",
      "",
      "Ari vs. Dal     NyJ vs. Mia     Sea vs. Den",
      "",
      "Mia vs. Buf     Chi vs. Gb",
      "",
      "Mon. Winning Margin: _______",
  });
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

class TearoffSheetPrint : public ::testing::Test {
 protected:
  TearoffSheetPrint() { printer.SetDevice(device); }
  void Print() {
    TearoffSheet layout(sheet, state);
    ASSERT_TRUE(
        PrintCopies(printer, 1, [&](Printer& p, int copy) { layout.PrintCopy(p, copy); }).Ok);
  }

  ProgramState state = test::SheetState();
  PickSheet sheet = test::SheetOfWeek(state);
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
};

TEST_F(TearoffSheetPrint, StripFourARowAnchoredFrom720) {
  Print();
  const PrinterFont font{"Sans Serif", 14};
  // Row one: Dallas, NY Jets, Denver, Miami; row two: Chicago, first at the anchor again.
  const long anchors[] = {720, 2520, 4320, 6120, 720};
  const char* firsts[] = {"DAL", "NyJ", "DEN", "Mia", "Chi"};
  const auto texts = test::LoggedTexts(*device);
  for (int i = 0; i < 5; ++i) {
    // The strip's entries come last: find each abbreviation's last appearance.
    std::optional<test::LoggedText> entry;
    for (const auto& t : texts)
      if (t.Text == firsts[i]) entry = t;
    ASSERT_TRUE(entry) << firsts[i];
    EXPECT_NEAR(entry->X + device->TextWidth(font, firsts[i]), anchors[i], 1) << firsts[i];
  }
  // The points' whole part ends 360 after the anchor, the underdog 180 after the points.
  std::optional<test::LoggedText> ten, sea;
  for (const auto& t : texts) {
    if (t.Text == "10.5") ten = t;
    if (t.Text == "Sea") sea = t;
  }
  ASSERT_TRUE(ten && sea);
  EXPECT_NEAR(ten->X + device->TextWidth(font, "10"), 4320 + 360, 1);
  EXPECT_NEAR(sea->X, ten->X + device->TextWidth(font, "10.5") + 180, 1);
  // The tear rule across the page, the tiebreaker blank at 360 and the caps line at 5000.
  EXPECT_EQ(test::CountLines(*device, "line 0,"), 1);
  std::optional<test::LoggedText> tiebreaker;
  for (const auto& t : texts)
    if (t.Text == "Mon. Total Points: _______") tiebreaker = t;
  ASSERT_TRUE(tiebreaker);
  EXPECT_EQ(tiebreaker->X, 360);
  EXPECT_EQ(texts.back().Text, "Home teams are in CAPS");
  EXPECT_EQ(texts.back().X, 5000);
  EXPECT_EQ(texts.back().Y, tiebreaker->Y);
}

TEST_F(TearoffSheetPrint, UpperSheetShiftedRightAndNameLineSmaller) {
  Print();
  const auto name = FindText(*device, "Player Sheet For _________________");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->Y, 180);
  EXPECT_EQ(name->Size, 12);
  EXPECT_EQ(FindText(*device, "Your Selections")->X, 180);
  EXPECT_EQ(FindText(*device, "______________")->X, 180);
  EXPECT_EQ(FindText(*device, "DALLAS")->X, 2880);  // W / 4
  const auto ten = FindText(*device, "10.5");
  EXPECT_NEAR(ten->X + device->TextWidth({"Sans Serif", 14}, "10"), 5760 + 360, 1);
  EXPECT_EQ(FindText(*device, "  (0-0-0)")->Size, 10);
}

}  // namespace
}  // namespace quarvell
