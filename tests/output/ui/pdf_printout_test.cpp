// Printouts on a machine without a printer: PDF files in "Printouts", each named after its
// report, and one box a run that says where they go.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "output/report_printing.h"
#include "output/ui/chart_output.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_printer_device.h"
#include "support/temp_folder.h"
#include "widgets/ui/chart_widget.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

// Runs the command through the shell and returns its standard output, read in 4096-byte chunks to
// end of file; if popen fails the result is empty, so the later find() checks simply fail.
std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      out.append(buffer.data(), n);
    ::pclose(pipe);
  }
  return out;
}

// The text with every run of blanks made one blank (the PDF's text keeps no blank runs).
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

// Single quotes keep a path with spaces, such as "Printout 1.pdf", as one shell word.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

PrinterReport ThreeLineReport() {
  PrinterReport report;
  report.TitleFont = {"Arial", 16, 600, false, true};
  report.TitleLines = {"Pool Standings"};
  report.BodyFont = {"Courier New", 12, 400};
  report.AddBodyLine("Adams          3  1");
  report.AddBodyLine("Baker          2  2");
  report.AddBodyLine("Clark          1  3");
  return report;
}

class PdfPrintout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests spell the expected folder as "Printouts", so they rely on kPrintoutsFolder naming
    // that same folder.
    device = std::make_shared<QtPrinterDevice>(folder.path() / kPrintoutsFolder);
    device->UsePdfOutput();
    printer.SetDevice(device);
    // Boxes are recorded and answered OK instead of being shown; the old handler is kept for
    // TearDown to restore.
    previousHandler = SetMessageHandler([this](const MessageRequest& box) {
      boxes.push_back(box);
      return MsgResult::OK;
    });
  }
  void TearDown() override { SetMessageHandler(previousHandler); }

  // Prints the three-line report as the report named `report`.
  bool PrintAs(const std::string& report) {
    printer.JobName = PrintJobName(report);
    return PrintCopies(printer, 1, PrintCopyOf(ThreeLineReport())).Ok;
  }

  test::TempFolder folder;
  std::shared_ptr<QtPrinterDevice> device;
  Printer printer;
  std::vector<MessageRequest> boxes;
  MessageHandler previousHandler;
};

TEST_F(PdfPrintout, EachFileIsNamedAfterItsReportWithTheLowestFreeNumber) {
  const fs::path out = folder / "Printouts";
  const std::pair<const char*, const char*> cases[] = {
      {"Pool Standings", "Pool Standings 1.pdf"},
      {"Pool Standings", "Pool Standings 2.pdf"},
      {"Who's Hot Who's Not", "Who's Hot Who's Not 1.pdf"},
      {"Favorite/Underdog", "Favorite_Underdog 1.pdf"},
      {"", "Printout 1.pdf"},
      {"..", "Printout 2.pdf"},
  };
  for (const auto& [report, file] : cases) {
    // Rows run in order, so each number depends on the earlier rows: the second "Pool Standings"
    // gets 2, "/" becomes "_", and the empty name and ".." both fall back to "Printout", taking 1
    // then 2.
    ASSERT_TRUE(PrintAs(report)) << report;
    EXPECT_EQ(device->LastPdfFile(), out / file);
    EXPECT_TRUE(fs::exists(out / file)) << file;
  }
  // With 1 removed and 2 still there, the next file takes 1 again: the lowest free number, not one
  // past the highest.
  fs::remove(out / "Pool Standings 1.pdf");
  ASSERT_TRUE(PrintAs("Pool Standings"));
  EXPECT_EQ(device->LastPdfFile(), out / "Pool Standings 1.pdf");
}

// The first printout of a run that goes to a file says where it went, once; a job that failed
// went nowhere and says nothing.
TEST_F(PdfPrintout, TheFirstFileOfARunIsToldInOneBox) {
  fs::create_directory(folder / "Printouts");
  // Read and execute without write, so the PDF cannot be created and the job fails.
  fs::permissions(folder / "Printouts", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(PrintAs("Pool Room"));
  // The failed job must not use up the run's one box.
  EXPECT_TRUE(boxes.empty());
  fs::permissions(folder / "Printouts", fs::perms::owner_all);
  ASSERT_TRUE(PrintAs("Pool Room"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Title, QString::fromLatin1(kPdfPrintoutTitle));
  EXPECT_EQ(boxes[0].Icon, MsgIcon::Information);
  const QString text = boxes[0].Text;
  EXPECT_TRUE(text.contains(QStringLiteral("\nPool Room 1.pdf\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString((folder / "Printouts").string())))
      << text.toStdString();
  ASSERT_TRUE(PrintAs("Pool Standings"));
  // A second success in the same run adds no box.
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PdfPrintout, TwoCopiesGiveATwoPagePdfHoldingTheLines) {
  ASSERT_TRUE(PrintCopies(printer, 2, PrintCopyOf(ThreeLineReport())).Ok);
  const fs::path pdf = device->LastPdfFile();
  EXPECT_EQ(pdf, folder / "Printouts" / "Printout 1.pdf");  // a job that names no report
  ASSERT_TRUE(fs::exists(pdf));
  // pdfinfo pads its labels, so the match uses its exact spacing.
  EXPECT_NE(CommandOutput("pdfinfo " + Quoted(pdf)).find("Pages:           2"), std::string::npos);
  for (int page : {1, 2}) {
    // -f and -l limit extraction to one page and the trailing "-" sends it to standard output, so
    // each copy is checked on its own.
    const std::string text =
        Squeezed(CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                               std::to_string(page) + " " + Quoted(pdf) + " -"));
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("Pool Standings"), std::string::npos);
    EXPECT_NE(text.find("Adams 3 1"), std::string::npos);
    EXPECT_NE(text.find("Clark 1 3"), std::string::npos);
  }
  // The next printout gets a file of its own; none for 0 copies.
  ASSERT_TRUE(PrintCopies(printer, 0, PrintCopyOf(ThreeLineReport())).Ok);
  // Zero copies reports success yet writes nothing, so this job takes number 2.
  ASSERT_TRUE(PrintCopies(printer, 1, PrintCopyOf(ThreeLineReport())).Ok);
  EXPECT_EQ(device->LastPdfFile(), folder / "Printouts" / "Printout 2.pdf");
  EXPECT_FALSE(fs::exists(folder / "Printouts" / "Printout 3.pdf"));
}

TEST_F(PdfPrintout, TheBodyFaceHasAFixedPitchAndTheTitleIsCentred) {
  printer.Font = {"Courier New", 12};
  EXPECT_NEAR(printer.TextWidth("iiiiiiiiii"), printer.TextWidth("MMMMMMMMMM"), 1.0);
  // That is 7.2 pt; expecting 144 means 20 width units a point, with 3 units of slack.
  EXPECT_NEAR(printer.TextWidth("M"), 144, 3);  // 0.6 em of 12 pt
  printer.Font = {"Arial", 16, 600, false, true};
  // The title face is proportional: ten i's take under half the width of ten M's.
  EXPECT_LT(printer.TextWidth("iiiiiiiiii"), printer.TextWidth("MMMMMMMMMM") / 2);
  EXPECT_GT(printer.ScaleWidth(), 10000);
  printer.SetOrientation(PrinterOrientation::Landscape);
  EXPECT_GT(printer.ScaleWidth(), printer.ScaleHeight());
}

TEST_F(PdfPrintout, AnUnwritableFolderFailsTheJobWithADescription) {
  fs::create_directory(folder / "Printouts");
  fs::permissions(folder / "Printouts", fs::perms::owner_read | fs::perms::owner_exec);
  const PrintOutcome outcome = PrintCopies(printer, 1, PrintCopyOf(ThreeLineReport()));
  EXPECT_FALSE(outcome.Ok);
  // The description names the file the job tried to write.
  EXPECT_NE(outcome.Error.find("Printout 1.pdf"), std::string::npos);
}

// A chart lands in the PDF page as one picture of 200 dots an inch.
TEST_F(PdfPrintout, AChartIsOnePictureOnThePage) {
  ChartWidget chart;
  chart.resize(640, 320);
  chart.AutoAdvance(1);
  for (int i = 0; i < 42; ++i) chart.PointValue(i % 15);
  chart.Draw();
  ASSERT_TRUE(PrintChart(chart, printer, "Chart"));
  const std::string images = CommandOutput("pdfimages -list " + Quoted(device->LastPdfFile()));
  // In pdfimages -list output the two 200s are the horizontal and vertical resolution columns.
  EXPECT_NE(images.find("  200   200 "), std::string::npos) << images;
  EXPECT_NE(CommandOutput("pdfinfo " + Quoted(device->LastPdfFile())).find("Pages:           1"),
            std::string::npos);
}

}  // namespace
}  // namespace quarvell
