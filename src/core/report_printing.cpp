/*
 * Prints a report a given number of times and lays out one copy: titles, centred if asked, then
 * body lines at the left margin.
 */
#include "core/report_printing.h"

namespace quarvell {

int CopiesToPrint(bool onePerPlayer, int numCopies, int poolSize) {
  // With one per player, the pool size is the count and numCopies is ignored.
  return onePerPlayer ? poolSize : numCopies;
}

PrintOutcome PrintCopies(Printer& printer, int copies, const PrintCopyFunction& printCopy) {
  try {
    for (int copy = 0; copy < copies; ++copy) {
      printCopy(printer, copy);
      // Each copy ends with a new page. An exception from any copy cancels the whole document, and
      // its message is returned.
      printer.NewPage();
    }
    printer.EndDoc();
  } catch (const std::exception& failure) {
    printer.KillDoc();
    return {false, failure.what()};
  }
  return {};
}

void PrintCentred(Printer& printer, std::string_view text) {
  // For example, a width of 8000 and a text width of 2000 start the text at 3000.
  printer.CurrentX = printer.ScaleWidth() / 2 - printer.TextWidth(text) / 2;
  printer.Print(text);
}

void PrintReportCopy(Printer& printer, const PrinterReport& report) {
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = report.top;
  printer.Font = report.titleFont;
  for (const std::string& title : report.titleLines) {
    if (report.centreTitles)
      PrintCentred(printer, title);
    else
      printer.Print(title);
  }
  printer.Print();
  for (const PrintedLine& line : report.bodyLines) {
    printer.Font = line.font ? *line.font : report.bodyFont;
    printer.CurrentX = report.left;
    printer.Print(line.text);
  }
}

PrintCopyFunction PrintCopyOf(PrinterReport report) {
  return [report = std::move(report)](Printer& printer, int) { PrintReportCopy(printer, report); };
}

}  // namespace quarvell
