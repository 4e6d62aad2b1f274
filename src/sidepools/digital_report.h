#pragma once
// The digital pool's report: the rows of the display as they stand (view, sort and week),
// sent to "Digital.txt", the clipboard, the printer and the web page "digital.htm".

#include <string>
#include <vector>

#include "output/web_frame.h"
#include "platform/printer.h"
#include "sidepools/digital_pool.h"

namespace quarvell {

struct DigitalReport {
  int Week = 1;
  DigitalView View = DigitalView::TeamsOnly;
  std::vector<std::string> Rows;
  std::vector<std::size_t> TeamRows;  // "Show Both": where each team's block starts
};

DigitalReport MakeDigitalReport(const DigitalPool& pool);

// "Digital Pool for Week n" after (66 - its length) / 2 blanks.
std::string DigitalTitle(const DigitalReport& report);

inline constexpr const char* kDigitalTextFile = "Digital.txt";
inline constexpr const char* kDigitalBoxTitle = "The Digital Pool";
inline constexpr const char* kDigitalFileMessage =
    "A text file named Digital.txt has been created.";
// An empty line, the title, two empty lines, the header, an empty line, the rows.
std::vector<std::string> DigitalTextFileLines(const DigitalReport& report);

// The title, two line ends, the header, a line end, then each row with a line end.
std::string DigitalClipboardText(const DigitalReport& report);
// "The Digital Pool for Week n is on the Clipboard"
std::string DigitalClipboardMessage(const DigitalReport& report);

// One copy, in twips: the underlined title centred, the header, then the rows; once the
// position passes the printable height less PageLimitAbove, a new page with the header
// again. The rows of the first page are underlined except in "Show Both", where a team with
// its players goes whole to the next page when its last row would pass that limit.
struct DigitalPrintout {
  PrinterFont TitleFont{"Sans Serif", 18, 600, false, true};
  PrinterFont BodyFont{"Courier New", 12, 500, false, true};
  double PageLimitAbove = 720;
};
// Prints one copy. Printer failures are thrown as PrinterError.
void PrintDigitalCopy(Printer& printer, const DigitalReport& report,
                      const DigitalPrintout& look = {});

// "digital.htm": an empty line, the title, two empty lines, the header in the line colour,
// an empty line and the rows.
WebPage DigitalWebPage(const DigitalReport& report);
inline constexpr const char* kDigitalWebTitle = "The Digital Pool Web Page";
inline constexpr const char* kDigitalWebMessage =
    "A Web Page named digital.htm has been created.\r\n\r\n"
    "Don't forget to update your Zovira Raza Index Page.";

}  // namespace quarvell
