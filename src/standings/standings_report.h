#pragma once
// The standings reports: the same header lines, column heading and listed lines sent to a
// text file, the clipboard, the printer and the web page "standing.htm". The writers' common
// frame (folders, files, copies, the web page frame) lies outside; this is their content.

#include <array>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "output/report_printing.h"
#include "output/web_frame.h"
#include "platform/printer.h"
#include "standings/pool_standings.h"

namespace quarvell {

struct StandingsReport {
  // Title, tiebreak method, ranking key, point spreads.
  std::array<std::string, 4> Header;
  std::string ColumnHeading;       // the shown view's heading
  std::vector<std::string> Lines;  // exactly the listed lines
  std::string EndLabel;            // the end week as its label shows it
};

// The four header lines for the shown view, the range startWeek..endWeek (1-based) and the
// settings TBMethod, MondayPts, StandingsSort and PointSpreads of `state`.
std::array<std::string, 4> StandingsHeaderLines(StandingsView view, int startWeek, int endWeek,
                                                const ProgramState& state);

// The report of the standings as they are listed now.
StandingsReport MakeStandingsReport(const StandingsListing& listing, const ProgramState& state);

// Text file: "PStnd", the end label and ".txt"; the four header lines, an empty line, the
// heading, an empty line, the listed lines.
std::string StandingsTextFileName(const StandingsReport& report);
std::vector<std::string> StandingsTextFileLines(const StandingsReport& report);
inline constexpr const char* kStandingsTextFileTitle = "Player Standings Text File";

// Clipboard: the header lines, an empty line, the heading and the listed lines, each line
// ended by CR LF (no empty line between the heading and the first player).
std::string StandingsClipboardText(const StandingsReport& report);
inline constexpr const char* kStandingsClipboardMessage =
    "Player Standings are now on the Clipboard";
inline constexpr const char* kStandingsClipboardTitle = "Player Standings";

// Printer: what one copy prints, in twips from the page's left edge.
struct StandingsPrintout {
  // 1. The page head with the four header lines as its titles.
  PageHead Head;
  // 2. An empty line; BodyFont; an empty line; the heading; an empty line.
  PrinterFont BodyFont{"Courier New", 12, 500, false, true};
  std::string ColumnHeading;
  // 3. Each line, after a new page when the position is below page height - BottomMargin;
  //    a new page starts with an empty line, the heading in BodyFont and an empty line.
  std::vector<std::string> Lines;
  double BottomMargin = 720;
  // 4. A new page after the last line.
};
StandingsPrintout MakeStandingsPrintout(const StandingsReport& report);
// Prints one copy. Printer failures are thrown as PrinterError.
void PrintStandingsCopy(Printer& printer, const StandingsPrintout& printout);

// Web page "standing.htm": its preformatted block holds the four header lines, an empty line,
// the heading in the page's heading colour, an empty line and the listed lines.
WebPage StandingsWebPage(const StandingsReport& report);
inline constexpr const char* kStandingsWebMessageTitle = "Zovira Raza Standings Web Page";
std::string StandingsWebMessage();

}  // namespace quarvell
