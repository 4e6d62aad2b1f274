// The tear-off pick sheet: its text with the strip, and the printed strip.
#include "sheets/tearoff_sheet.h"

#include <gtest/gtest.h>

#include <memory>

#include "output/output_files.h"
#include "output/report_printing.h"
#include "sheets/printer_log.h"
#include "sheets/sheet_test_state.h"

namespace quarvell {
namespace {

using test::FindText;

// The upper sheet is narrower than the standard one, with a five-underscore pick blank and a rule
// of 37 underscores set in by six spaces. A 48-dash tear line follows, then the comment, then the
// strip. The strip holds three abbreviated favourite-first entries a row, home teams in capitals,
// and ends with the tiebreaker and the caps note on one line.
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

// Without a secondary tiebreaker the upper sheet loses its Monday line, but the strip still ends
// with the winning-margin line. Its entries read away "vs." home in normal case.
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
  // Keeps substr from throwing if the text comes out shorter than the expected tail.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The helper prints one copy and asserts success; a failed ASSERT there returns only from Print,
// not from the test.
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

// The strip's entries, in order: the last appearance of each text printed after the tear rule.
std::vector<test::LoggedText> StripTexts(const RecordingPrinterDevice& device) {
  // Every text after the first "line " entry, the tear rule, counts as part of the strip. The text
  // counter indexes LoggedTexts because it yields one entry per "text" log line, in log order.
  std::vector<test::LoggedText> strip;
  bool below = false;
  std::size_t text = 0;
  const auto texts = test::LoggedTexts(device);
  for (const std::string& line : device.Lines()) {
    if (line.rfind("line ", 0) == 0) below = true;
    if (line.rfind("text ", 0) != 0) continue;
    if (below) strip.push_back(texts[text]);
    ++text;
  }
  return strip;
}

// Each home/away entry has the away team ending at its anchor, "at" ending 360 past it and the
// home team starting 540 past it. Anchors run 720, 2520, 4320, 6120, four a row 1800 apart, and
// the fifth entry wraps back to 720.
TEST_F(TearoffSheetPrint, HomeAwayStripFourARowAnchoredFrom720) {
  sheet.FavUnd = false;
  Print();
  const PrinterFont font{"Sans Serif", 14};
  // After the comment: three texts an entry (away, "at", home), the last line's one text.
  const auto strip = StripTexts(*device);
  // One comment text, five games of three texts each, and one final tiebreaker text with no caps
  // note.
  ASSERT_EQ(strip.size(), 1 + 5 * 3 + 1u);
  const long anchors[] = {720, 2520, 4320, 6120, 720};
  for (int i = 0; i < 5; ++i) {
    const auto& away = strip[1 + 3 * i];
    const auto& at = strip[2 + 3 * i];
    const auto& home = strip[3 + 3 * i];
    EXPECT_NEAR(away.X + device->TextWidth(font, away.Text), anchors[i], 1) << away.Text;
    EXPECT_EQ(at.Text, "at");
    EXPECT_NEAR(at.X + device->TextWidth(font, "at"), anchors[i] + 360, 1);
    EXPECT_EQ(home.X, anchors[i] + 540);
  }
  // strip[13] is the fifth entry's away team, two lines of 322 twips below the first row.
  EXPECT_EQ(strip[13].Y, strip[1].Y + 2 * 322);  // a new row after an empty line
  EXPECT_EQ(strip.back().Text, "Mon. Total Points: _______");
  EXPECT_EQ(strip.back().X, 360);
}

// Anchors are the favourites' right edges. The first is at 720 and the rest follow at one equal
// step of at least 1800. Each favourite starts at least 180 twips past the end of the underdog
// before it, allowing 1 for rounding.
TEST_F(TearoffSheetPrint, FavouriteStripEntriesNeverRunIntoEachOther) {
  Print();
  const PrinterFont font{"Sans Serif", 14};
  const auto strip = StripTexts(*device);
  // One comment line, three texts an entry (favourite, points, underdog), the last line's two.
  ASSERT_EQ(strip.size(), 1 + 5 * 3 + 2u);
  std::vector<double> anchors;
  for (int i = 0; i < 4; ++i) {
    const auto& favourite = strip[1 + 3 * i];
    anchors.push_back(favourite.X + device->TextWidth(font, favourite.Text));
  }
  EXPECT_NEAR(anchors[0], 720, 1);
  const double step = anchors[1] - anchors[0];
  EXPECT_GE(step, 1800);
  for (int i = 1; i < 4; ++i) {
    EXPECT_NEAR(anchors[i] - anchors[i - 1], step, 1);
    const auto& underdog = strip[3 * i];
    const auto& next = strip[1 + 3 * i];
    EXPECT_GE(next.X, underdog.X + device->TextWidth(font, underdog.Text) + 180 - 1) << next.Text;
  }
  // The points' whole part ends 360 after the anchor, the underdog 180 after the points; two
  // digits are drawn a size smaller, to keep a clear gap after the favourite.
  const auto& ten = strip[8];
  const auto& sea = strip[9];
  ASSERT_EQ(ten.Text, "10.5");
  const PrinterFont points{"Sans Serif", ten.Size};
  EXPECT_LT(ten.Size, 14);
  EXPECT_NEAR(ten.X + device->TextWidth(points, "10"), anchors[2] + 360, 1);
  EXPECT_GE(ten.X - anchors[2], 14 * 20 / 4 - 1);
  EXPECT_NEAR(sea.X, ten.X + device->TextWidth(points, "10.5") + 180, 1);
  // The second row starts at 720 again; the last line: the tiebreaker blank and the caps line.
  EXPECT_NEAR(strip[13].X + device->TextWidth(font, strip[13].Text), 720, 1);
  EXPECT_EQ(test::CountLines(*device, "line 0,"), 1);
  const auto& tiebreaker = strip[strip.size() - 2];
  EXPECT_EQ(tiebreaker.Text, "Mon. Total Points: _______");
  EXPECT_EQ(tiebreaker.X, 360);
  EXPECT_EQ(strip.back().Text, "Home teams are in CAPS");
  EXPECT_EQ(strip.back().X, 5000);
  EXPECT_EQ(strip.back().Y, tiebreaker.Y);
}

// Compared with the standard sheet, the name line sits higher, at 180, in 12 pt. The selection
// heading and its underline start at 180 and the favourites at 11520 / 4 = 2880. The points' whole
// part ends 360 past the centre, and records print in 10 pt.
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
