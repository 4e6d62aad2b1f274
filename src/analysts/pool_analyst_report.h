#pragma once
// The pool analyst's report: the title, the category line, the column header and the listed
// lines sent to "Poolpros.txt", the clipboard, the printer and the web page "poolpros.htm".

#include <string>
#include <vector>

#include "analysts/pool_analyst.h"
#include "output/web_frame.h"
#include "platform/printer.h"

namespace quarvell {

struct PoolAnalystReport {
  int Week = 1;                    // the week shown
  std::string CategoryLine;        // centred in 66 columns
  std::vector<std::string> Lines;  // exactly the listed lines
};

PoolAnalystReport MakePoolAnalystReport(const PoolAnalyst& analyst);

inline constexpr const char* kPoolAnalystFile = "Poolpros.txt";
inline constexpr const char* kPoolAnalystBoxTitle = "The Pool Analyst";
inline constexpr const char* kPoolAnalystFileMessage =
    "A text file named Poolpros.txt has been created.";
// An empty line, the title centred, an empty line, the category line, an empty line, the
// header, an empty line, the listed lines.
std::vector<std::string> PoolAnalystTextFileLines(const PoolAnalystReport& report);

// The title centred, the category line and the header, each followed by two line ends, then
// each listed line with one.
std::string PoolAnalystClipboardText(const PoolAnalystReport& report);
// "The Pool Analyst for Week 5 is on the Clipboard"
std::string PoolAnalystClipboardMessage(const PoolAnalystReport& report);

// One copy, in twips: the title centred, the category line, the header and the lines; once
// the position passes the page's printable height less PageLimitAbove, a new page with the
// header again. The header and the lines of the copy's first page are underlined.
struct PoolAnalystPrintout {
  double Top = 200;
  PrinterFont TitleFont{"Sans Serif", 18, 600, false, true};
  double CategorySize = 15;
  PrinterFont BodyFont{"Courier New", 12, 500, false, true};
  double PageLimitAbove = 720;
};
// Prints one copy. Printer failures are thrown as PrinterError.
void PrintPoolAnalystCopy(Printer& printer, const PoolAnalystReport& report,
                          const PoolAnalystPrintout& look = {});

// "poolpros.htm": a heading block before the preformatted block, which holds two empty lines,
// the header in the accent colour, an empty line and the listed lines.
WebPage PoolAnalystWebPage(const PoolAnalystReport& report, const std::string& webColor);
inline constexpr const char* kPoolAnalystWebTitle = "The Pool Analyst Web Page";
inline constexpr const char* kPoolAnalystWebMessage =
    "A Web Page named poolpros.htm has been created.\r\n\r\n"
    "Don't forget to update your Zovira Raza Index Page.";

}  // namespace quarvell
