#pragma once
// The writers every display's Print button shares, and the print path itself.
//
// A display says what its report holds for each destination it offers, and OutputReport
// shows the destination dialog and runs the writer chosen:
//
//   ReportOutputs outputs;
//   outputs.TextFile = [&] {
//     return TextFileOutput{"PStnd7.txt", lines, "Player Standings Text File"};
//   };
//   outputs.Clipboard = [&] {
//     return ClipboardOutput{text, "Player Standings are now on the Clipboard",
//                            "Player Standings"};
//   };
//   outputs.Printer = [&] { return PrinterOutput{PrintCopyOf(report)}; };
//   outputs.JobName = "Player Standings";
//   outputs.WebPage = [&] {
//     return WebPageOutput{page, "", "Zovira Raza Standings Web Page", boxText};
//   };
//   OutputReport(state, this, outputs);
//
// Text files go into "TxtFiles" and pages into "Webpages" (the program folder when missing),
// each written whole or not at all; a failure shows a box naming the file and the reason,
// and no "was created" box follows.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "output/report_printing.h"
#include "output/web_frame.h"

namespace quarvell {

struct TextFileOutput {
  std::string FileName{};
  std::vector<std::string> Lines{};  // each written with a CR LF line end
  std::string BoxTitle{};
  std::string BoxText{};  // empty: "A text file named <FileName> was created."
};

struct ClipboardOutput {
  std::string Text{};  // the whole text as it goes on the clipboard
  std::string BoxText{};
  std::string BoxTitle{};
  bool ShowBox = true;
};

struct PrinterOutput {
  PrintCopyFunction PrintCopy{};
  std::string FailureTitle = kPrintFailureTitle;
  std::string JobName{};  // the report's name: the print job is "Quarvell - <JobName>"
};

struct WebPageOutput {
  WebPage Page = WebPage();
  std::string FileName{};  // empty: the page's own name ("standing.htm", ...)
  std::string BoxTitle{};
  std::string BoxText{};  // empty: "A Web Page named <file> was created." and the reminder
};

// Each returns true when the output was made.
bool WriteReportFile(const ProgramState& state, const TextFileOutput& output);
bool WriteReportClipboard(const ClipboardOutput& output);
// Prints CopiesToPrint(OnePerPlayer, NumCopies, PoolSize) copies, or `copies` when given.
bool PrintReport(ProgramState& state, const PrinterOutput& output, int copies = -1);
bool WriteReportPage(const ProgramState& state, const WebPageOutput& output);

// The destinations a display offers; an empty one is never run.
struct ReportOutputs {
  std::function<TextFileOutput()> TextFile;
  std::function<ClipboardOutput()> Clipboard;
  std::function<PrinterOutput()> Printer;
  std::function<WebPageOutput()> WebPage;
  std::string JobName;  // the report's name on its print job
};

// The Print button of a display: the destination dialog, then the writer of the destination
// it chose; One Per Player and the copies stay in the state for the next printout.
void OutputReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs);

// The Print button of the player analyst: its three-way dialog, then the text file, the
// clipboard or the printer (one copy).
void OutputAnalystReport(ProgramState& state, QWidget* parent, const ReportOutputs& outputs);

}  // namespace quarvell
