#pragma once
// The writers every display's Print button shares, and the print path itself.
//
// A display says what its report holds for each destination it offers, and OutputReport
// shows the destination dialog and runs the writer chosen:
//
//   ReportOutputs outputs;
//   outputs.textFile = [&] { return TextFileOutput{"PStnd7.txt", lines, "Player Standings Text File"}; };
//   outputs.clipboard = [&] { return ClipboardOutput{text, "Player Standings are now on the Clipboard",
//                                                   "Player Standings"}; };
//   outputs.printer = [&] { return PrinterOutput{PrintCopyOf(report)}; };
//   outputs.webPage = [&] { return WebPageOutput{page, "", "Zovira Raza Standings Web Page", boxText}; };
//   OutputReport(state, this, outputs);
//
// Text files go into "TxtFiles" and pages into "Webpages" (the program folder when missing),
// each written whole or not at all; a failure shows a box naming the file and the reason,
// and no "was created" box follows.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/report_printing.h"
#include "core/web_frame.h"

namespace quarvell {

struct TextFileOutput {
  std::string fileName{};
  std::vector<std::string> lines{};  // each written with a CR LF line end
  std::string boxTitle{};
  std::string boxText{};  // empty: "A text file named " & fileName & " was created."
};

struct ClipboardOutput {
  std::string text{};  // the whole text as it goes on the clipboard
  std::string boxText{};
  std::string boxTitle{};
  bool showBox = true;
};

struct PrinterOutput {
  PrintCopyFunction printCopy{};
  std::string failureTitle = kPrintFailureTitle;
};

struct WebPageOutput {
  WebPage page = WebPage();
  std::string fileName{};  // empty: the page's own name ("standing.htm", ...)
  std::string boxTitle{};
  std::string boxText{};  // empty: "A Web Page named " & file & " was created." & the reminder
};

// Each returns true when the output was made.
bool WriteReportFile(const ProgramState& state, const TextFileOutput& output);
bool WriteReportClipboard(const ClipboardOutput& output);
// Prints CopiesToPrint(OnePerPlayer, NumCopies, PoolSize) copies, or `copies` when given.
bool PrintReport(ProgramState& state, const PrinterOutput& output, int copies = -1);
bool WriteReportPage(const ProgramState& state, const WebPageOutput& output);

// The destinations a display offers; an empty one is never run.
struct ReportOutputs {
  std::function<TextFileOutput()> textFile;
  std::function<ClipboardOutput()> clipboard;
  std::function<PrinterOutput()> printer;
  std::function<WebPageOutput()> webPage;
};

// The Print button of a display: the destination dialog, then the writer of the flag that is
// set (text file, clipboard, printer, web page, tested in that order), then the four
// destination flags cleared; One Per Player and the copies stay.
void OutputReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs);

// The Print button of the player analyst: its three-way dialog, then the text file, the
// clipboard or the printer (one copy); each writer clears the three flags first.
void OutputAnalystReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs);

}  // namespace quarvell
