/*
 * Sends each display's report to the destination the user picks. OutputReport and
 * OutputAnalystReport show the matching dialog and read its answer after exec returns. They pass
 * the answer to WriteReport, which calls that destination's builder only when the display set one,
 * then the matching writer. The writers build the bytes, write, copy or print them, and show a
 * confirmation or failure box. Printing takes its copy count from the state unless one is passed.
 */
#include "output/ui/report_writers.h"

#include "output/output_files.h"
#include "output/ui/analyst_destination_window.h"
#include "output/ui/output_destination_window.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {
namespace {

// ReportSave shows any failure box; the result only decides whether the caller goes on to its
// confirmation.
bool WriteOutputFile(const std::filesystem::path& path, const std::string& bytes) {
  return ReportSave(WriteWholeFile(path, bytes));
}

// The printer output a display's outputs give, named after its report.
PrinterOutput NamedPrinterOutput(const ReportOutputs& outputs) {
  PrinterOutput output = outputs.Printer();
  // The builder's own JobName wins; the shared ReportOutputs name fills it only when left empty.
  if (output.JobName.empty()) output.JobName = outputs.JobName;
  return output;
}

// The writer of the chosen destination, when the display offers it; `copies` as PrintReport's.
void WriteReport(ProgramState& state, OutputDestination destination, const ReportOutputs& outputs,
                 int copies) {
  // Only the chosen destination's builder is called; None and any destination the display left
  // unset do nothing.
  switch (destination) {
    case OutputDestination::TextFile:
      if (outputs.TextFile) WriteReportFile(state, outputs.TextFile());
      break;
    case OutputDestination::Clipboard:
      if (outputs.Clipboard) WriteReportClipboard(outputs.Clipboard());
      break;
    case OutputDestination::Printer:
      if (outputs.Printer) PrintReport(state, NamedPrinterOutput(outputs), copies);
      break;
    case OutputDestination::WebPage:
      if (outputs.WebPage) WriteReportPage(state, outputs.WebPage());
      break;
    case OutputDestination::None:
      break;
  }
}

}  // namespace

bool WriteReportFile(const ProgramState& state, const TextFileOutput& output) {
  const auto folder = TextFileFolder(state.ProgramFolder);
  if (!WriteOutputFile(folder / output.FileName, TextFileBytes(output.Lines))) return false;
  const std::string text =
      output.BoxText.empty() ? TextFileCreatedText(output.FileName) : output.BoxText;
  ShowMessage(ToQString(text), ToQString(output.BoxTitle), MsgIcon::Information);
  return true;
}

bool WriteReportClipboard(const ClipboardOutput& output) {
  SetClipboardText(ToQString(output.Text));
  if (output.ShowBox)
    ShowMessage(ToQString(output.BoxText), ToQString(output.BoxTitle), MsgIcon::Information);
  return true;
}

bool PrintReport(ProgramState& state, const PrinterOutput& output, int copies) {
  // A negative count means reading copies from OnePerPlayer, NumCopies and the pool size;
  // OutputReport passes -1, and OutputAnalystReport passes 1.
  if (copies < 0) copies = CopiesToPrint(state.OnePerPlayer, state.NumCopies, state.PoolSize());
  state.Printer.JobName = PrintJobName(output.JobName);
  const PrintOutcome outcome = PrintCopies(state.Printer, copies, output.PrintCopy);
  if (!outcome.Ok) {
    ShowMessage(ToQString(outcome.Error), ToQString(output.FailureTitle), MsgIcon::Exclamation);
    return false;
  }
  return true;
}

bool WriteReportPage(const ProgramState& state, const WebPageOutput& output) {
  std::string fileName = output.FileName;
  // A page with no file name of its own takes its frame's name; when neither gives one, nothing is
  // written and no box is shown.
  if (fileName.empty() && FrameOf(output.Page.Kind).FileName)
    fileName = FrameOf(output.Page.Kind).FileName;
  if (fileName.empty()) return false;
  const auto folder = WebPageFolder(state.ProgramFolder);
  const std::string bytes = BuildWebPage(output.Page, state.WebTitle, state.WebColor);
  if (!WriteOutputFile(folder / fileName, bytes)) return false;
  const std::string text = output.BoxText.empty() ? WebPageCreatedText(fileName) : output.BoxText;
  ShowMessage(ToQString(text), ToQString(output.BoxTitle), MsgIcon::Information);
  return true;
}

void OutputReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs) {
  OutputDestination destination = OutputDestination::None;
  {
    // The block ends the dialog's life before the writer runs; only its answer is kept.
    frmPNFLResults dialog(state, parent);
    dialog.exec();
    destination = dialog.Destination();
  }
  // -1 makes PrintReport use the One Per Player and copies the dialog left in the state.
  WriteReport(state, destination, outputs, -1);
}

void OutputAnalystReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs) {
  OutputDestination destination = OutputDestination::None;
  {
    frmAPrint dialog(parent);
    dialog.exec();
    destination = dialog.Destination();
  }
  // Always one copy, whatever the state's copies settings are.
  WriteReport(state, destination, outputs, 1);
}

}  // namespace quarvell
