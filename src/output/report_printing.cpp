/*
 * Carries out print jobs. PrintCopies runs a copy function once per copy, with a new page after
 * each, then ends or kills the document. PrintReportCopy prints a PrinterReport, using BlockHeight
 * and BlockGoesToNextPage to keep each heading with its lines. The fitting helpers shrink text
 * that would overrun its room, and PrintPageHead draws the page head with PrintPair and PrintRule.
 * Every helper moves the shared CurrentX, CurrentY and Font, so the order of calls sets the
 * layout.
 */
#include "output/report_printing.h"

namespace quarvell {

int CopiesToPrint(bool onePerPlayer, int numCopies, int poolSize) {
  return onePerPlayer ? poolSize : numCopies;
}

PrintOutcome PrintCopies(Printer& printer, int copies, const PrintCopyFunction& printCopy) {
  try {
    for (int copy = 0; copy < copies; ++copy) {
      // A new page follows every copy, the last one included, before EndDoc.
      printCopy(printer, copy);
      printer.NewPage();
    }
    printer.EndDoc();
  } catch (const PrinterError& failure) {
    // A printer failure kills the document and comes back as the outcome instead of an exception.
    printer.KillDoc();
    return {false, failure.what()};
  } catch (...) {
    printer.KillDoc();  // the job ends here too, and its orientation with it
    throw;
  }
  return {};
}

// Points times 20 twips per point, divided by 4, gives a quarter em; 12 points gives 60 twips.
double ClearGap(const Printer& printer) { return printer.Font.Size * 20 / 4; }

double FittingSize(const Printer& printer, std::string_view text, double room) {
  // For text of blanks only, npos + 1 wraps to 0, leaving empty text. For example, "AB  " is
  // measured as "AB".
  text = text.substr(0, text.find_last_not_of(' ') + 1);  // trailing blanks leave no ink
  PrinterFont font = printer.Font;
  // The size drops by half a point until the text fits or reaches 4. A text still too wide at 4
  // points returns 4, and a font already at or below 4 is left unchanged.
  while (font.Size > kFitLeastSize && printer.TextWidth(font, text) > room)
    font.Size -= kFitSizeStep;
  return font.Size;
}

void PrintFittedAt(Printer& printer, double x, std::string_view text, double end) {
  printer.CurrentX = x;
  printer.PrintNoBreakFitted(text, FittingSize(printer, text, end - x));
}

bool BlockGoesToNextPage(const Printer& printer, double height, double top, double bottom) {
  // A new page is taken only when all three hold: the position is below `top`, the block would
  // cross `bottom`, and it fits on a page by itself. For example, with top 0 and bottom 15000 at
  // CurrentY 14000, a block of 2000 moves to a new page but one of 16000 does not.
  return printer.CurrentY > top && printer.CurrentY + height > bottom && top + height <= bottom;
}

double LinesHeight(const Printer& printer, int lines) { return lines * printer.TextHeight(); }

namespace {

// The height of the block that starts at body line `first` (a heading): its headings and the
// empty lines among them, then its lines up to the next empty line or heading. A block taller
// than `pageHeight` counts its headings and its first line only.
double BlockHeight(Printer& printer, const PrinterReport& report, std::size_t first,
                   double pageHeight) {
  // Saved because measuring switches to each line's own font.
  const PrinterFont font = printer.Font;
  double whole = 0;
  double kept = 0;
  bool lineSeen = false;
  for (std::size_t i = first; i < report.BodyLines.size(); ++i) {
    const PrintedLine& line = report.BodyLines[i];
    // Stops at the first heading or empty line after a content line. Headings and empty lines
    // before the first content line are counted.
    if (lineSeen && (line.Heading || line.Text.empty())) break;
    printer.Font = line.Font ? *line.Font : report.BodyFont;
    whole += printer.TextHeight();
    // `kept` is updated up to and including the first content line, so it ends at that line's
    // height.
    if (!lineSeen) kept = whole;
    lineSeen = lineSeen || (!line.Heading && !line.Text.empty());
  }
  printer.Font = font;
  // For a block taller than the page, only the headings and first line count, so the block moves
  // only when that part would not fit.
  return whole <= pageHeight ? whole : kept;
}

}  // namespace

void PrintCentred(Printer& printer, std::string_view text) {
  printer.CurrentX = printer.ScaleWidth() / 2 - printer.TextWidth(text) / 2;
  printer.Print(text);
}

void PrintReportCopy(Printer& printer, const PrinterReport& report) {
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = report.Top;
  printer.Font = report.TitleFont;
  for (const std::string& title : report.TitleLines) {
    if (report.CentreTitles)
      PrintCentred(printer, title);
    else
      printer.Print(title);
  }
  printer.Print();
  for (std::size_t i = 0; i < report.BodyLines.size(); ++i) {
    const PrintedLine& line = report.BodyLines[i];
    // Consecutive headings form one block; only the first of them triggers measuring.
    const bool startsBlock = line.Heading && (i == 0 || !report.BodyLines[i - 1].Heading);
    if (startsBlock) {
      // The page's printable height serves as the bottom, with 0 as the top.
      const double height = printer.ScaleHeight();
      if (BlockGoesToNextPage(printer, BlockHeight(printer, report, i, height), 0, height))
        printer.NewPage();
    }
    printer.Font = line.Font ? *line.Font : report.BodyFont;
    printer.CurrentX = report.Left;
    printer.Print(line.Text);
  }
}

PrintCopyFunction PrintCopyOf(PrinterReport report) {
  // The report is moved into the lambda, so the copy function owns its report; the copy index is
  // ignored.
  return [report = std::move(report)](Printer& printer, int) { PrintReportCopy(printer, report); };
}

void PrintRule(Printer& printer, int width) {
  printer.DrawWidth = width;
  printer.Line(0, printer.CurrentY, printer.ScaleWidth(), printer.CurrentY);
}

void PrintPair(Printer& printer, double left, std::string_view first, double rightAt,
               std::string_view second) {
  printer.CurrentX = left;
  printer.PrintNoBreak(first);
  // `rightAt` is a fraction of the printable width; for example, 0.4 of 11000 twips is 4400.
  printer.CurrentX = rightAt * printer.ScaleWidth();
  printer.Print(second);
}

void PrintPageHead(Printer& printer, const PageHead& head) {
  // An empty line first, then the position is reset to the top-left corner, so the head always
  // starts at 0, 0.
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = 0;
  printer.Font = head.HeadFont;
  PrintPair(printer, head.BrandLeft, head.Brand, head.AddressAt, head.Address);
  printer.Print();
  PrintRule(printer, head.RuleWidth);
  printer.CurrentY += head.RuleGap;
  printer.Font = head.TitleFont;
  PrintPair(printer, head.TitleLeft, head.Titles[0], head.TitleRightAt, head.Titles[1]);
  PrintPair(printer, head.TitleLeft, head.Titles[2], head.TitleRightAt, head.Titles[3]);
  printer.CurrentY += head.RuleGap;
  PrintRule(printer, head.RuleWidth);
}

}  // namespace quarvell
