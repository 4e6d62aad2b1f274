#pragma once
// The printouts' common frame: the copies, a new page after each copy, the end of the
// document, and the failure that abandons the job. A display supplies how one copy looks,
// either as a PrinterReport (title lines centred in their font, then the body lines in a
// fixed-pitch font) or as its own function on the Printer.
//
// Usage:
//   PrinterReport report;
//   report.TitleFont = {"Arial", 20, 700, false, true};
//   report.TitleLines = {"NFL Standings: Week 3", "Overall   Regular Standings"};
//   report.BodyFont = {"Courier New", 12, 500};
//   report.AddBodyLine(header, PrinterFont{"Courier New", 12, 700, false, true});
//   for (auto& l : lines) report.AddBodyLine(l);
//   PrintOutcome outcome = PrintCopies(printer, copies, PrintCopyOf(report));

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace quarvell {

inline constexpr const char* kPrintFailureTitle = "Unable To Print, Please Check Your Printer";
// The pick sheets, the EZ entry sheet and the weekly NFL results.
inline constexpr const char* kPrintFailureTitleSheets =
    "Unable to Print, Please check your Printer";

// PoolSize copies with One Per Player, else NumCopies.
int CopiesToPrint(bool onePerPlayer, int numCopies, int poolSize);

// Prints one copy; `copy` counts from 0. The frame starts a new page after it.
using PrintCopyFunction = std::function<void(Printer& printer, int copy)>;

struct [[nodiscard]] PrintOutcome {
  bool Ok = true;
  std::string Error;  // the failure's description when not ok
};

// Prints `copies` copies, a new page after each, then ends the document (0 copies: no job).
// A printer failure abandons the job at once; its description comes back in the outcome. Any
// other exception (a fault of the program, not of the printer) abandons the job and goes on to
// the caller. Either way the printer is back in the orientation chosen in Printer Setup.
PrintOutcome PrintCopies(Printer& printer, int copies, const PrintCopyFunction& printCopy);

// Texts that would run into the next one are drawn smaller until they fit their room, half a
// point at a time and never below 4 points; their places stay and they keep their line's
// baseline. The room ends a clear gap (a quarter of an em of the font in force) before the
// next text.
inline constexpr double kFitSizeStep = 0.5;  // points
inline constexpr double kFitLeastSize = 4;
double ClearGap(const Printer& printer);
// The size, at most the font's, in which `text` (less its trailing blanks) ends within `room`.
double FittingSize(const Printer& printer, std::string_view text, double room);
// Prints `text` at x on the current line, smaller where it would run past `end`, and stays on
// the line after it; the font keeps its size.
void PrintFittedAt(Printer& printer, double x, std::string_view text, double end);

// Keeping a heading with its lines: whether a block `height` twips tall, printed from the
// current position, would run past `bottom` (twips from the page's top) although it fits between
// `top` and `bottom` on a page of its own. A report starts a new page before such a block, so
// that no heading (with the column heads under it) ends a page and no block that fits on one
// page is split; a block taller than a page flows on as its lines come.
bool BlockGoesToNextPage(const Printer& printer, double height, double top, double bottom);
// The height of `lines` lines in the current font.
double LinesHeight(const Printer& printer, int lines);

// Prints a line centred on the page: its left edge at half the printable width less half
// its printed width in the current font.
void PrintCentred(Printer& printer, std::string_view text);

struct PrintedLine {
  std::string Text{};
  std::optional<PrinterFont> Font{};  // this line's own font; the body font when empty
  // A heading starts a block: the headings after it and the empty lines among them, then the
  // lines up to the next empty line or heading. The block goes whole to a new page when it
  // would cross the page's bottom and fits on a page; a longer one takes its first line along.
  bool Heading = false;
};

// One copy of a common report.
struct PrinterReport {
  double Top = 0;  // where the title starts, twips from the top
  PrinterFont TitleFont{"Arial", 16, 600, false, true};
  std::vector<std::string> TitleLines;  // each centred
  bool CentreTitles = true;             // false: titles start at the left edge
  double Left = 0;                      // where the body lines start
  PrinterFont BodyFont{"Courier New", 12, 400, false, false};
  std::vector<PrintedLine> BodyLines;

  PrinterReport& AddBodyLine(std::string text, std::optional<PrinterFont> font = {}) {
    BodyLines.push_back({std::move(text), std::move(font)});
    return *this;
  }
  PrinterReport& AddHeading(std::string text, std::optional<PrinterFont> font = {}) {
    BodyLines.push_back({std::move(text), std::move(font), true});
    return *this;
  }
};

// Prints one copy of the report: an empty line; the title lines from `top`, in the title
// font; an empty line; the body lines from `left`, each in its font, a block that starts at a
// heading kept on one page where it fits.
void PrintReportCopy(Printer& printer, const PrinterReport& report);
PrintCopyFunction PrintCopyOf(PrinterReport report);

// The head of a printed page of the pool's reports, in twips from the page's left edge or as
// a fraction of the printable width:
// 1. An empty line, then the position set to the page's top left corner.
// 2. In HeadFont: Brand at BrandLeft without ending the line, then Address at AddressAt x the
//    page width, ending the line.
// 3. An empty line, a rule RuleWidth printer pixels wide across the page, down RuleGap.
// 4. In TitleFont: Titles[0] at TitleLeft and Titles[1] at TitleRightAt x the page width on
//    one line, then Titles[2] and Titles[3] likewise.
// 5. Down RuleGap, a rule across the page.
struct PageHead {
  PrinterFont HeadFont{"Sans Serif", 12, 500, true, false};
  std::string Brand = "Brellmont Office Football Pools";
  double BrandLeft = 360;
  std::string Address;  // the publisher's web address: left empty
  double AddressAt = 0.4;
  int RuleWidth = 2;
  double RuleGap = 50;
  PrinterFont TitleFont{"Sans Serif", 14, 500, false, false};
  std::array<std::string, 4> Titles;
  double TitleLeft = 360;
  double TitleRightAt = 0.6;
};
void PrintPageHead(Printer& printer, const PageHead& head);

// A rule `width` printer pixels wide across the whole page at the current height.
void PrintRule(Printer& printer, int width);

// Two texts on one line: the first at `left`, the second at `rightAt` x the page width.
void PrintPair(Printer& printer, double left, std::string_view first, double rightAt,
               std::string_view second);

}  // namespace quarvell
