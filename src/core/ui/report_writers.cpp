/*
 * Turns a display's report into the output the user picks. OutputReport and OutputAnalystReport
 * run a destination dialog that sets flags in ProgramState. They then call each destination's
 * callback, so the content is built only for a destination that is taken, and pass it to the
 * matching writer. Text files and web pages are written through WriteOutputFile, which shows the
 * failure box itself. Each writer returns whether its output was made, but the two entry points
 * ignore those results.
 */
#include "core/ui/report_writers.h"

#include "core/ui/analyst_destination_window.h"
#include "core/ui/output_destination_window.h"
#include "core/output_files.h"
#include "core/ui/window_helpers.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"

namespace quarvell {
namespace {

// The failure box is shown here, so callers only need to stop.
bool WriteOutputFile(const std::filesystem::path& path, const std::string& bytes) {
  const FileResult result = WriteWholeFile(path, bytes);
  if (!result) ShowWriteFailure(result);
  return result.ok;
}

}  // namespace

bool WriteReportFile(const ProgramState& state, const TextFileOutput& output) {
  const auto folder = TextFileFolder(state.ProgramFolder);
  // On failure the method returns before the "created" box, so no success message follows a failed
  // write.
  if (!WriteOutputFile(folder / output.fileName, TextFileBytes(output.lines)))
    return false;
  const std::string text =
      output.boxText.empty() ? TextFileCreatedText(output.fileName) : output.boxText;
  ShowMessage(ToQString(text), ToQString(output.boxTitle), MsgIcon::Information);
  return true;
}

bool WriteReportClipboard(const ClipboardOutput& output) {
  SetClipboardText(ToQString(output.text));
  if (output.showBox)
    ShowMessage(ToQString(output.boxText), ToQString(output.boxTitle), MsgIcon::Information);
  // Setting the clipboard has no failure path here, so the result is always true.
  return true;
}

bool PrintReport(ProgramState& state, const PrinterOutput& output, int copies) {
  // A negative count means the count comes from the state. OutputReport passes the default -1, and
  // the analyst path passes 1.
  if (copies < 0) copies = CopiesToPrint(state.OnePerPlayer, state.NumCopies, state.PoolSize());
  const PrintOutcome outcome = PrintCopies(state.Printer, copies, output.printCopy);
  if (!outcome.ok) {
    ShowMessage(ToQString(outcome.error), ToQString(output.failureTitle), MsgIcon::Exclamation);
    return false;
  }
  return true;
}

bool WriteReportPage(const ProgramState& state, const WebPageOutput& output) {
  std::string fileName = output.fileName;
  // An empty file name falls back to the page frame's name. If that is also missing or empty,
  // nothing is written, no box is shown and the result is false.
  if (fileName.empty() && FrameOf(output.page.kind).fileName)
    fileName = FrameOf(output.page.kind).fileName;
  if (fileName.empty()) return false;
  const auto folder = WebPageFolder(state.ProgramFolder);
  const std::string bytes = BuildWebPage(output.page, state.WebTitle, state.WebColor);
  if (!WriteOutputFile(folder / fileName, bytes)) return false;
  const std::string text = output.boxText.empty() ? WebPageCreatedText(fileName) : output.boxText;
  ShowMessage(ToQString(text), ToQString(output.boxTitle), MsgIcon::Information);
  return true;
}

void OutputReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs) {
  {
    frmPNFLResults dialog(state, parent);
    dialog.exec();
  }
  // A callback is called only when its flag is set and the callback is not empty.
  if (state.ToTextFile && outputs.textFile) WriteReportFile(state, outputs.textFile());
  if (state.ToClipboard && outputs.clipboard) WriteReportClipboard(outputs.clipboard());
  if (state.ToPrinter && outputs.printer) PrintReport(state, outputs.printer());
  if (state.ToWebPage && outputs.webPage) WriteReportPage(state, outputs.webPage());
  state.ClearDestination();
}

void OutputAnalystReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs) {
  {
    frmAPrint dialog(state, parent);
    dialog.exec();
  }
  // Clearing before writing turns the later flag tests off, so at most one writer runs.
  if (state.ToTextFile) {
    state.ClearDestination();
    if (outputs.textFile) WriteReportFile(state, outputs.textFile());
  }
  if (state.ToClipboard) {
    state.ClearDestination();
    if (outputs.clipboard) WriteReportClipboard(outputs.clipboard());
  }
  if (state.ToPrinter) {
    state.ClearDestination();
    // Exactly one copy is printed, whatever One Per Player and NumCopies hold.
    if (outputs.printer) PrintReport(state, outputs.printer(), 1);
  }
}

}  // namespace quarvell
