#include "output/report_printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/recording_printer.h"

namespace quarvell {
namespace {

PrinterReport ThreeLineReport() {
  PrinterReport report;
  report.TitleFont = {"Arial", 16, 600, false, true};
  report.TitleLines = {"Standings"};
  report.BodyFont = {"Courier New", 12, 400};
  report.AddBodyLine("Adams      3  1");
  report.AddBodyLine("Baker      2  2");
  report.AddBodyLine("Clark      1  3");
  return report;
}

class ReportPrinting : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};
};

TEST_F(ReportPrinting, TwoCopiesGiveTwoPagesWithCentredTitleAndBody) {
  const PrintOutcome outcome = PrintCopies(printer, 2, PrintCopyOf(ThreeLineReport()));
  EXPECT_TRUE(outcome.Ok);
  // "Standings" in the sans face at 16 pt is 1,423 twips wide: its left edge at
  // 11,520 / 2 - 711.5. The body starts two title-font lines down (368 twips each).
  const std::string copy =
      "text 5048,0 \"Arial\" 16 w600 u \"Standings\"\n"
      "text 0,736 \"Courier New\" 12 w400 - \"Adams      3  1\"\n"
      "text 0,1012 \"Courier New\" 12 w400 - \"Baker      2  2\"\n"
      "text 0,1288 \"Courier New\" 12 w400 - \"Clark      1  3\"\n";
  EXPECT_EQ(device->Text(), "begin portrait 11520x15120\n" + copy +
                                "page 2 portrait 11520x15120\n" + copy + "end\n");
}

TEST_F(ReportPrinting, ZeroCopiesOpenNoJob) {
  EXPECT_TRUE(PrintCopies(printer, 0, PrintCopyOf(ThreeLineReport())).Ok);
  EXPECT_TRUE(device->Lines().empty());
}

TEST_F(ReportPrinting, PlacementLeftAndTop) {
  PrinterReport report = ThreeLineReport();
  report.Top = 720;
  report.Left = 720;
  report.CentreTitles = false;
  report.BodyLines[0].Font = PrinterFont{"Courier New", 12, 700, false, true};
  ASSERT_TRUE(PrintCopies(printer, 1, PrintCopyOf(report)).Ok);
  EXPECT_EQ(device->Lines()[1], "text 0,720 \"Arial\" 16 w600 u \"Standings\"");
  EXPECT_EQ(device->Lines()[2], "text 720,1456 \"Courier New\" 12 w700 u \"Adams      3  1\"");
  EXPECT_EQ(device->Lines()[3], "text 720,1732 \"Courier New\" 12 w400 - \"Baker      2  2\"");
}

TEST_F(ReportPrinting, AFailureAbandonsTheJobAndReportsItsText) {
  device->FailOnPage(2, "The printer did not accept the page");
  int copiesStarted = 0;
  const PrintOutcome outcome = PrintCopies(printer, 3, [&](Printer& p, int copy) {
    ++copiesStarted;
    PrintReportCopy(p, ThreeLineReport());
    (void)copy;
  });
  EXPECT_FALSE(outcome.Ok);
  EXPECT_EQ(outcome.Error, "The printer did not accept the page");
  EXPECT_EQ(copiesStarted, 2);
  EXPECT_EQ(device->Lines().back(), "abort");
  EXPECT_FALSE(printer.JobStarted());
}

// A fault of the program while printing is not the printer's: it is not turned into a print
// failure with the fault's text in the box.
TEST_F(ReportPrinting, AProgramFaultIsNotAPrintFailure) {
  const std::vector<int> rows;
  EXPECT_THROW(
      static_cast<void>(PrintCopies(
          printer, 1,
          [&](Printer&, int copy) { static_cast<void>(rows.at(static_cast<std::size_t>(copy))); })),
      std::out_of_range);
}

// A report's body on a Letter page: under the title and the empty lines around it, 52 lines of
// 12 points fit on the first page (body lines 0 to 51). A block that starts at a heading goes
// whole to the next page where it fits; a longer one takes its heading and first line along.
TEST_F(ReportPrinting, AHeadingKeepsItsBlockOnOnePage) {
  struct Case {
    const char* what;
    int linesBefore;  // body lines before the block
    int blockLines;   // lines under the block's heading
    int onPage2;      // body line (counted from 0) that starts page 2
  };
  const Case cases[] = {
      {"the block fits under the lines before it", 40, 5, -1},
      {"the heading would end the page", 50, 5, 50},
      {"the block would be split", 47, 5, 47},
      {"a block longer than a page", 51, 80, 51},
      {"a long block with room for its first line", 50, 80, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrinterReport report = ThreeLineReport();
    report.BodyLines.clear();
    for (int i = 0; i < c.linesBefore; ++i) report.AddBodyLine("line " + std::to_string(i));
    report.AddHeading("Heading", PrinterFont{"Courier New", 12, 700, false, true});
    for (int i = 0; i < c.blockLines; ++i)
      report.AddBodyLine("line " + std::to_string(c.linesBefore + 1 + i));
    device->Clear();
    ASSERT_TRUE(PrintCopies(printer, 1, PrintCopyOf(report)).Ok);
    const auto& log = device->Lines();
    const auto page2 = std::find(log.begin(), log.end(), "page 2 portrait 11520x15120");
    if (c.onPage2 < 0) {
      EXPECT_EQ(page2, log.end());
      continue;
    }
    ASSERT_NE(page2, log.end());
    const std::string first =
        c.onPage2 == c.linesBefore ? "Heading" : "line " + std::to_string(c.onPage2);
    EXPECT_NE(page2[1].find("\"" + first + "\""), std::string::npos) << page2[1];
  }
}

TEST(CopiesToPrint, OnePerPlayerPrintsPoolSize) {
  EXPECT_EQ(CopiesToPrint(true, 0, 12), 12);
  EXPECT_EQ(CopiesToPrint(true, 5, 0), 0);
  EXPECT_EQ(CopiesToPrint(false, 3, 12), 3);
}

}  // namespace
}  // namespace quarvell
