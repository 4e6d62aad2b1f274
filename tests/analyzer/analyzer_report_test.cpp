/*
 * Checks the three ways an AnalyzerReport leaves the program: as text-file lines with a matching
 * clipboard string, as a WebPage whose lines carry heading flags for colouring, and as printed
 * copies recorded by a RecordingPrinterDevice. Every test starts from SmallReport, which holds a
 * conference line, one team line and a trailing empty list line, with fixed week and option texts.
 * The print tests hand PrintAnalyzerCopy to PrintCopies, which calls it once per copy and reports
 * failure through a PrintOutcome. They then compare the device's log entry by entry.
 */
#include "analyzer/analyzer_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "output/report_printing.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

AnalyzerReport SmallReport() {
  AnalyzerReport report;
  report.Lines = {"NFC              1   0 0 100.0    24   20   50.0  +50.0",
                  "  Dallas         1   0 0 100.0    24   20  100.0    0.0", ""};
  report.StartWeek = 3;
  report.EndWeek = 9;
  report.LeagueText = "Non Division Games";
  report.HomeAwayText = "Home Games";
  report.FavUndText = "As Underdogs";
  report.PointSpreadText = "In Use";
  report.BenchmarkText = "NFL's Record vs. Handicapping Categories";
  return report;
}

TEST(AnalyzerReport, TextFileAndClipboard) {
  const AnalyzerReport report = SmallReport();
  // Sixteen lines: title, blank, header, blank, the three list lines (the empty one written as
  // ""), a blank, the week range, a blank, the four options, a blank and the benchmark.
  const std::vector<std::string> want = {
      "                    The NFL Analyzer",
      "",
      "Team             W   L T  Pct.    PF   PA    RS    %Chg.",
      "",
      report.Lines[0],
      report.Lines[1],
      "",
      "",
      "                    Week 3 To Week 9",
      "",
      "  League: Non Division Games",
      "  Home/Away: Home Games",
      "  Favorite/Underdog: As Underdogs",
      "  PointSpreads: In Use",
      "",
      "  Benchmark Used: NFL's Record vs. Handicapping Categories"};
  EXPECT_EQ(AnalyzerTextFileLines(report), want);
  std::string clip;
  // The clipboard text drops entries 9 and 14, the blanks before the options and before the
  // benchmark, and ends every kept line with CR LF, the last one included.
  for (std::size_t i = 0; i < want.size(); ++i)
    if (i != 9 && i != 14) clip += want[i] + "\r\n";
  EXPECT_EQ(AnalyzerClipboardText(report), clip);
  EXPECT_EQ(AnalyzerTextFileMessage(), "A text file named Analyze.txt was created.");
}

TEST(AnalyzerReport, WebPageColoursAllButTeamLines) {
  const WebPage page = AnalyzerWebPage(SmallReport());
  // The web page has the text file's sixteen lines, so its indexes match those of want in the test
  // above.
  ASSERT_EQ(page.Lines.size(), 16u);
  EXPECT_TRUE(page.Lines[0].Heading);   // the title
  EXPECT_FALSE(page.Lines[2].Heading);  // the header
  EXPECT_TRUE(page.Lines[4].Heading);   // NFC
  EXPECT_FALSE(page.Lines[5].Heading);  // Dallas
  EXPECT_TRUE(page.Lines[6].Heading);   // an empty line of the list
  EXPECT_TRUE(page.Lines[8].Heading);   // the weeks
  EXPECT_FALSE(page.Lines[10].Heading);
  EXPECT_TRUE(page.Lines[15].Heading);  // the benchmark
  // With web colour "BW" a heading line is wrapped in a yellow font tag, while a team line such as
  // Dallas starts right after the newline with no tag.
  const std::string dark = BuildWebPage(page, "My Pool", "BW");
  EXPECT_NE(dark.find("<FONT COLOR=YELLOW>NFC  "), std::string::npos);
  EXPECT_NE(dark.find("\n  Dallas  "), std::string::npos);
  // With an empty colour setting the check only looks for a blue font tag with nothing inside it.
  EXPECT_NE(BuildWebPage(page, "My Pool", "").find("<FONT COLOR=BLUE></FONT>"), std::string::npos);
  EXPECT_EQ(AnalyzerWebMessage(),
            "A Web Page named analyze.htm was created.\r\n\r\n"
            "Don't forget to update your Zovira Raza Index Page.");
}

TEST(AnalyzerReport, PrintedPage) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  const AnalyzerReport report = SmallReport();
  ASSERT_TRUE(PrintCopies(printer, 2, [&](Printer& p, int) { PrintAnalyzerCopy(p, report); }).Ok);
  const auto& log = device->Lines();
  // One page per copy: the title, the header, two list lines (the empty one prints nothing),
  // the weeks, four options and the benchmark.
  ASSERT_EQ(log.size(), 1u + 10 + 1 + 10 + 1);
  // Entry 0 is the first page's record, so copy one's ten text lines sit at 1 to 10, copy two's
  // page record at 11 and the job's "end" last.
  EXPECT_EQ(log[1], "text 3504,0 \"Times New Roman\" 28 w400 iu \"The NFL Analyzer\"");
  EXPECT_EQ(log[2],
            "text 2400,874 \"Courier New\" 10 w700 u \"" + std::string(kAnalyzerHeader) + "\"");
  // The underline stays on through the list; each line centred on its own width.
  EXPECT_EQ(log[4], "text 2460,1564 \"Courier New\" 10 w400 u \"" + report.Lines[1] + "\"");
  EXPECT_EQ(log[5], "text 4740,2254 \"Times New Roman\" 12 w700 i \"Week 3 To Week 9\"");
  // Two options to a line, at 360 twips and at the page's middle.
  EXPECT_EQ(log[6], "text 360,2806 \"Times New Roman\" 12 w700 i \"League: Non Division Games\"");
  EXPECT_EQ(log[7], "text 5760,2806 \"Times New Roman\" 12 w700 i \"Home/Away: Home Games\"");
  EXPECT_EQ(log[11], "page 2 portrait 11520x15120");
  EXPECT_EQ(log.back(), "end");
}

TEST(AnalyzerReport, APrinterFailingOnTheSecondCopyAbandonsTheJob) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  // The device fails when the second page, and so the second copy, starts.
  device->FailOnPage(2, "The printer is out of paper");
  Printer printer(device);
  const AnalyzerReport report = SmallReport();
  const PrintOutcome outcome =
      PrintCopies(printer, 2, [&](Printer& p, int) { PrintAnalyzerCopy(p, report); });
  // PrintCopies reports the failure, and the job closes with "abort" instead of "end".
  EXPECT_FALSE(outcome.Ok);
  EXPECT_EQ(device->Lines().back(), "abort");
}

}  // namespace
}  // namespace quarvell
