// The pool experts' report: its 28 lines, the clipboard text, the printed page and the web
// page, from captions set by hand.

#include "poolstats/pool_experts_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/recording_printer.h"

namespace quarvell {
namespace {

using Lines = std::vector<std::string>;

// Two games and thirteen empty slots: an expert with ten losses, a game text of two
// four-letter abbreviations that outgrows its column.
ExpertsView HandView() {
  ExpertsView view;
  view.CurrentWeek = 9;
  for (ExpertGameLine& line : view.Lines) line = {" ", " ", " ", " ", " ", "  ", " ", "  ", "  "};
  view.Lines[0] = {"Atl at Ari", "Ann               ", " 7-2", "Ari", "Yes", "Ari", "20", "Atl",
                   "10"};
  view.Lines[2] = {
      "Bal at Buff", "Bob               ", "12-10", "***", "***", "Bal", "0", "Buff", "0"};
  view.ExpertWLT = "1 - 0 - 0";
  view.ExpertPct = "100.00";
  view.PoolWLT = "27000 - 13500 - 1500";
  view.PoolPct = "66.07";
  return view;
}

TEST(PoolExpertsReport, TheTwentyEightLines) {
  const Lines lines = ExpertsReportLines(HandView());
  const std::string empty(60, ' ');
  const Lines expected{
      "                          THE POOL EXPERTS",
      "",
      "   Game     Expert          Record  Pick   Won?   Game Result",
      std::string(62, '-'),
      "Atl at Ari  Ann                7-2  Ari    Yes   Ari 20  Atl 10",
      empty,
      // The game is written whole, the record moves the rest one column, and a
      // four-letter abbreviation fills its column.
      "Bal at Buff  Bob               12-10  ***    ***   Bal 0   Buff0",
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      empty,
      "",
      "",
      "  Pool Experts                         Pool (Overall)",
      "  ------------                         --------------",
      "  Won-Loss-Tie                          Won-Loss-Tie",
      "   1 - 0 - 0                    27000 - 13500 - 1500",
      "",
      "    Win Pct.                               Win Pct.",
      "    100.00                                  66.07",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines[2].size(), 61u);
}

TEST(PoolExpertsReport, ClipboardEndsEveryLine) {
  const ExpertsView view = HandView();
  std::string expected;
  for (const std::string& line : ExpertsReportLines(view)) expected += line + "\r\n";
  EXPECT_EQ(ExpertsClipboardText(view), expected);
}

TEST(PoolExpertsReport, TheWebPageHoldsTheLinesUnchanged) {
  const ExpertsView view = HandView();
  std::string expected =
      "<HTML>\r\n<HEAD><TITLE>The Pool Experts</TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=#663300 TEXT=WHITE>\r\n"
      "<CENTER><H2><FONT COLOR=RED> Pool </FONT></H2></CENTER>\r\n"
      "<P></P><HR><P></P>\r\n<PRE><STRONG>\r\n";
  for (const std::string& line : ExpertsReportLines(view)) expected += line + "\r\n";
  expected +=
      "</STRONG></PRE><P></P><HR><P></P>\r\n"
      "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
      "Pool </STRONG></FONT></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(BuildWebPage(ExpertsWebPage(view), "Pool", "BW"), expected);
  EXPECT_NE(BuildWebPage(ExpertsWebPage(view), "Pool", "Tan")
                .find("<BODY BGCOLOR=#FFFFCC TEXT=BLACK>\r\n"),
            std::string::npos);
}

// The title in Arial at 360 twips; the heading and the game rows underlined in Courier New;
// the records plain; neither the text's title line nor its rule under the heading.
TEST(PoolExpertsReport, ThePrintedPage) {
  const ExpertsView view = HandView();
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  ASSERT_TRUE(PrintCopies(printer, 2, ExpertsPrintout(view)).Ok);
  const Lines report = ExpertsReportLines(view);
  Lines texts;
  for (const std::string& line : device->Lines())
    if (line.rfind("text ", 0) == 0) texts.push_back(line);
  ASSERT_EQ(texts.size(), 2u * 23u);
  EXPECT_NE(texts[0].find(",360 \"Arial\" 20 w700 u \"The Pool Experts\""), std::string::npos);
  const double lineHeight = printer.TextHeight();  // Courier New 12, the last font set
  const int headingY = 360 + 460 + static_cast<int>(lineHeight);
  EXPECT_EQ(texts[1], "text 0," + std::to_string(headingY) + " \"Courier New\" 12 w500 u \"" +
                          report[2] + "\"");
  for (int i = 0; i < kSlots; ++i)
    EXPECT_NE(texts[static_cast<std::size_t>(2 + i)].find(" w500 u \"" +
                                                          report[static_cast<std::size_t>(4 + i)]),
              std::string::npos);
  const Lines plain{report[21], report[22], report[23], report[24], report[26], report[27]};
  for (std::size_t i = 0; i < plain.size(); ++i)
    EXPECT_NE(texts[17 + i].find(" w500 - \"" + plain[i] + "\""), std::string::npos) << i;
  EXPECT_EQ(device->Lines().back(), "end");
  EXPECT_NE(device->Text().find("page 2"), std::string::npos);
}

}  // namespace
}  // namespace quarvell
