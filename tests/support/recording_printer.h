#pragma once
// A printer that prints nothing and writes down every operation as a line of text: the
// printer of the tests and of the scenario runner. Its page and its text measures are fixed
// (a Letter sheet, or an A4 sheet when set, with a quarter inch margin; fixed-pitch faces 0.6 em a
// character, other faces the widths of the common sans-serif face; a line 1.15 em high), so the log
// is the same on every machine.
//
// Log lines (numbers in whole twips):
//   begin portrait 11520x15120            the job opens on its first page
//   page 2 portrait 11520x15120           a later page
//   text X,Y "Font" SIZE wWEIGHT FLAGS "text"   FLAGS: i italic, u underline, - none; SIZE is
//                                               SIZE/LINE for a text drawn smaller than its
//                                               line's LINE points, on the line's baseline
//   line X1,Y1 X2,Y2 wWIDTH
//   box X1,Y1 X2,Y2 wWIDTH [filled]
//   picture X1,Y1 X2,Y2 WxH               a picture of W by H pixels scaled into the rectangle
//   end                                   the job is ended
//   abort                                 the job is abandoned
//   setup                                 Printer Setup was chosen (RecordSetup)

#include <string>
#include <vector>

#include "platform/paper.h"
#include "platform/printer.h"

namespace quarvell {

class RecordingPrinterDevice : public PrinterDevice {
 public:
  void SetPaper(Paper paper) { paper_ = paper; }
  // The name given to the last job (the log does not show it).
  const std::string& JobName() const { return jobName_; }

  PageExtent PrintableArea(PrinterOrientation orientation) const override;
  double TextWidth(const PrinterFont& font, std::string_view text) const override;
  double TextHeight(const PrinterFont& font) const override;

  void SetJobName(std::string_view name) override { jobName_ = name; }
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

  // Notes that Printer Setup was chosen: the scenario runner's stand-in for the dialog.
  void RecordSetup() { log_.push_back("setup"); }

  const std::vector<std::string>& Lines() const { return log_; }
  std::string Text() const;  // the lines, each ended by "\n"
  void Clear() { log_.clear(); }

  // Makes the device fail, for tests: the opening of a job, or the start of page `page`
  // (2 or more), throws a PrinterError with `description`.
  void FailOnBegin(std::string description);
  void FailOnPage(int page, std::string description);

 private:
  std::vector<std::string> log_;
  Paper paper_ = Paper::Letter;
  std::string jobName_;
  int page_ = 0;
  std::string beginFailure_;
  int failPage_ = 0;
  std::string pageFailure_;
};

}  // namespace quarvell
