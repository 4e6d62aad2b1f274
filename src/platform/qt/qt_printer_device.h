#pragma once
// The printer of a real run: the system printer (the one chosen in Printer Setup, else the
// system's default), or, when the system has no printer, a PDF file for each printout in
// the folder "Printouts" of the program folder, on the paper of the system's locale. A PDF file
// is named after its job's report with the lowest free number ("Pool Standings 1.pdf", "Pool
// Standings 2.pdf", ...), and the first one of a run tells the user, once, in an information
// box where it went. Each job carries the name the printer gives it.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/printer.h"

class QPainter;
class QPrinter;
class QWidget;

namespace quarvell {

inline constexpr const char* kPrintoutsFolder = "Printouts";
inline constexpr const char* kPdfPrintoutTitle = "Printout Saved As A File";

// The text of the box that tells where the first PDF printout of a run went.
QString PdfPrintoutText(const std::filesystem::path& folder, const std::string& fileName);

class QtPrinterDevice : public PrinterDevice {
 public:
  // `printoutsFolder` receives the PDF files when the system has no printer.
  explicit QtPrinterDevice(std::filesystem::path printoutsFolder);
  ~QtPrinterDevice() override;

  // Forces PDF output even when the system has printers (tests).
  void UsePdfOutput();
  // Counts the box of the first PDF printout as shown (the scenario runner's scripts that do
  // not check it).
  void SkipWhereBox() { toldWhere_ = true; }
  bool PrintsToPdf() const { return toPdf_; }
  // The PDF file of the last printout, when printing to PDF.
  const std::filesystem::path& LastPdfFile() const { return lastPdf_; }

  QPrinter& SystemPrinter() { return *printer_; }

  PageExtent PrintableArea(PrinterOrientation orientation) const override;
  double TextWidth(const PrinterFont& font, std::string_view text) const override;
  double TextHeight(const PrinterFont& font) const override;

  void SetJobName(std::string_view name) override;
  void BeginDocument(PrinterOrientation orientation) override;
  void BeginPage(PrinterOrientation orientation) override;
  void DrawText(double x, double y, const PrinterFont& font, std::string_view text,
                double lineSize) override;
  void DrawLine(double x1, double y1, double x2, double y2, int width) override;
  void DrawBox(double x1, double y1, double x2, double y2, int width, bool filled) override;
  void DrawPicture(double x1, double y1, double x2, double y2,
                   const PrinterPicture& picture) override;
  void EndDocument() override;
  void AbortDocument() noexcept override;

 private:
  void ApplyOrientation(PrinterOrientation orientation) const;
  double ToDevice(double twips) const;
  std::filesystem::path NextPdfFile() const;
  void TellWhereItWent();

  std::filesystem::path printoutsFolder_;
  std::filesystem::path lastPdf_;
  std::string jobName_;
  bool toldWhere_ = false;  // the box of the first PDF printout was shown
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool toPdf_ = false;
};

// Options > Printer Setup: the printer dialog of the system on the program's printer (its
// confirm button reads "OK": it chooses the printer and prints nothing); with no system
// printer, the page setup of the PDF printouts. The orientation chosen there is the one every
// later job starts in. Returns false when cancelled.
bool ShowPrinterSetup(Printer& printer, QWidget* parent);

// Tests and the scenario runner may replace the dialog with a handler of their own, given the
// program's printer; it returns whether the setup was confirmed.
using PrinterSetupHandler = std::function<bool(Printer& printer)>;
// Replaces the dialog (nullptr restores it). Returns the previous handler.
PrinterSetupHandler SetPrinterSetupHandler(PrinterSetupHandler handler);

}  // namespace quarvell
