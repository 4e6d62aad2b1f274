#pragma once
// The pool room's report, made only from what the window shows: its list lines, the first
// line of each drop-down list, the column heading and the week labels. The same sections go
// to the text file "PoolRoom.txt", the clipboard, the printer and the web page
// "poolroom.htm"; the writers' common frame lies outside.

#include <string>
#include <vector>

#include "output/web_frame.h"
#include "platform/printer.h"

namespace quarvell {

struct PoolRoomTexts {
  std::string WeekLabel;               // lblWeek as shown ("5", or " 5" after a step)
  std::string StartLabel;              // lblStartWeek
  std::string EndLabel;                // lblEndWeek
  std::string Stat;                    // lblStat, panel 1's column heading
  std::vector<std::string> FirstLast;  // every line of panel 1
  std::string Hottest;                 // the first line of each drop-down list ("" when empty)
  std::string BestMN;
  std::string BestTB;
  int CurrentWeek = 1;  // the Monday heading and the clipboard box use it as a number
};

// "PoolRoom Stats for Week " and the week label; the printer's title has "For".
std::string PoolRoomTitle(const PoolRoomTexts& texts);
std::string PoolRoomPrinterTitle(const PoolRoomTexts& texts);
// The title after (66 - its length) / 2 blanks.
std::string CentredPoolRoomTitle(const PoolRoomTexts& texts);
// "                    Between Week " start " And Week " end, from the range labels.
std::string PoolRoomRangeLine(const PoolRoomTexts& texts);
// "         THE BEST MONDAY NIGHT PLAYER AFTER " n " WEEKS".
std::string PoolRoomMondayHeading(const PoolRoomTexts& texts);

inline constexpr const char* kPoolRoomFileName = "PoolRoom.txt";
inline constexpr const char* kPoolRoomBoxTitle = "The PoolRoom";
std::vector<std::string> PoolRoomTextFileLines(const PoolRoomTexts& texts);
inline constexpr const char* kPoolRoomTextFileMessage =
    "A text file named PoolRoom.txt has been created.";

// The clipboard text: lines joined by CR LF, nothing after the last.
std::string PoolRoomClipboardText(const PoolRoomTexts& texts);
std::string PoolRoomClipboardMessage(const PoolRoomTexts& texts);

// One printed copy: the title at the left edge in Arial 16 bold underlined, the sections in
// Courier New 12; a new page before the 43rd line of panel 1 (with the column heading
// again), and before a later section whose start lies below the bottom limit (the printable
// height less 720 twips) or that would not end on the page. Failures are thrown as
// PrinterError.
inline constexpr double kPoolRoomBottomMargin = 720;
inline constexpr std::size_t kPoolRoomLinesOnFirstPage = 42;
void PrintPoolRoomCopy(Printer& printer, const PoolRoomTexts& texts);

// "poolroom.htm": the sections in the block, headings opened and closed in the line colour
// on the lines where the report puts them.
WebPage PoolRoomWebPage(const PoolRoomTexts& texts, const std::string& webColor);
std::string PoolRoomWebMessage();

}  // namespace quarvell
