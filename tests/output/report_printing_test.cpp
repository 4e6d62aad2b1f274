#include "output/report_printing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

TEST(CopiesToPrint, OnePerPlayerPrintsPoolSize) {
  EXPECT_EQ(CopiesToPrint(true, 0, 12), 12);
  EXPECT_EQ(CopiesToPrint(true, 5, 0), 0);
  EXPECT_EQ(CopiesToPrint(false, 3, 12), 3);
}

}  // namespace
}  // namespace quarvell
