/*
 * Lays out the pool room report from strings already held in a PoolRoomTexts, in four forms:
 * text-file lines, clipboard text, a printed copy and a web page. Each form gives the same
 * sections in the same order: the centred title with "The Best & Worse", panel 1's heading and
 * lines, the hottest player under the week range, the best Monday night player, and the tiebreaker
 * average. The forms differ in blank lines, in which column heading stands over the hottest line,
 * and in markup: fonts and page breaks on the printer, FONT tags on the web page. All four share
 * the title, range and Monday heading helpers.
 */
#include "standings/pool_room_report.h"

#include <algorithm>

#include "output/output_files.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

constexpr const char* kBestAndWorse = "                      The Best & Worse";
constexpr const char* kHottestHeading = "                    THE POOLS HOTTEST PLAYER";
// The column heading over a range line: the text file and the web page write the first form
// over the hottest player, the clipboard and the printer the second, which also stands over
// the best Monday-night player everywhere.
constexpr const char* kHottestColumns = "                            W   L   T    Pts  TB Avg";
constexpr const char* kRangeColumns = "                             W   L  T    Pts  TB Avg";
constexpr const char* kTBHeading = "         THE BEST MONDAY NIGHT TIEBREAKER AVG.";

// This font is used only for the printed title. The body text switches to Courier New 12 right
// after it.
const PrinterFont kTitleFont{"Arial", 16, 700, false, true};

// Only the name and size change here, so bold and underline stay as they were set before. Callers
// switch those off themselves.
void SetCourier12(Printer& printer) {
  printer.Font.Name = "Courier New";
  printer.Font.Size = 12;
}

// A new page before a panel of `lines` lines when the position lies below the bottom limit, or
// when the panel would not end on this page (a panel's heading never ends a page).
void BreakBeforePanel(Printer& printer, int lines) {
  // The page is kept only when CurrentY is at or above the bottom limit and the block of `lines`
  // lines fits. Otherwise a new page starts with a blank line, and the font is set again.
  const double height = printer.ScaleHeight();
  if (printer.CurrentY <= height - kPoolRoomBottomMargin &&
      !BlockGoesToNextPage(printer, LinesHeight(printer, lines), printer.TextHeight(), height))
    return;
  printer.NewPage();
  printer.Print();
  SetCourier12(printer);
}

}  // namespace

std::string PoolRoomTitle(const PoolRoomTexts& texts) {
  return "PoolRoom Stats for Week " + texts.WeekLabel;
}

std::string PoolRoomPrinterTitle(const PoolRoomTexts& texts) {
  return "PoolRoom Stats For Week " + texts.WeekLabel;
}

std::string CentredPoolRoomTitle(const PoolRoomTexts& texts) {
  const std::string title = PoolRoomTitle(texts);
  const auto length = static_cast<long>(title.size());
  // The length is a signed long so that the subtraction can go below zero before max clamps it. A
  // 26-character title gets (66 - 26) / 2 = 20 blanks, and any title of 66 characters or more gets
  // none.
  return std::string(static_cast<std::size_t>(std::max(0L, (66 - length) / 2)), ' ') + title;
}

std::string PoolRoomRangeLine(const PoolRoomTexts& texts) {
  return "                    Between Week " + texts.StartLabel + " And Week " + texts.EndLabel;
}

std::string PoolRoomMondayHeading(const PoolRoomTexts& texts) {
  return "         THE BEST MONDAY NIGHT PLAYER AFTER " + std::to_string(texts.CurrentWeek) +
         " WEEKS";
}

std::vector<std::string> PoolRoomTextFileLines(const PoolRoomTexts& t) {
  // The text file opens with a blank line, the title, the subtitle, two blank lines, panel 1's
  // heading and a blank line, and then every panel 1 line.
  std::vector<std::string> lines{"", CentredPoolRoomTitle(t), kBestAndWorse, "", "", t.Stat, ""};
  lines.insert(lines.end(), t.FirstLast.begin(), t.FirstLast.end());
  // Every element is built as a std::string so the braced list has one type. In the file,
  // kHottestColumns stands over the hottest line, with blank lines before and after.
  for (const std::string& line :
       {std::string(), std::string(kHottestHeading), PoolRoomRangeLine(t), std::string(),
        std::string(kHottestColumns), std::string(), t.Hottest, std::string(),
        PoolRoomMondayHeading(t), std::string(), std::string(kRangeColumns), t.BestMN,
        std::string(), std::string(), std::string(kTBHeading), std::string(), t.BestTB})
    lines.push_back(line);
  return lines;
}

std::string PoolRoomClipboardText(const PoolRoomTexts& t) {
  // The clipboard form starts straight at the title, has fewer blank lines, and puts kRangeColumns
  // over the hottest line.
  std::vector<std::string> lines{CentredPoolRoomTitle(t), kBestAndWorse, "", t.Stat};
  lines.insert(lines.end(), t.FirstLast.begin(), t.FirstLast.end());
  for (const std::string& line :
       {std::string(), std::string(kHottestHeading), PoolRoomRangeLine(t), std::string(),
        std::string(kRangeColumns), t.Hottest, std::string(), PoolRoomMondayHeading(t),
        std::string(), std::string(kRangeColumns), t.BestMN, std::string(), std::string(kTBHeading),
        std::string(), t.BestTB})
    lines.push_back(line);
  return JoinLines(lines);
}

std::string PoolRoomClipboardMessage(const PoolRoomTexts& texts) {
  // The message uses the CurrentWeek number, not WeekLabel, which may start with a blank.
  return "The PoolRoom Stats for Week " + std::to_string(texts.CurrentWeek) +
         " is on the Clipboard";
}

void PrintPoolRoomCopy(Printer& printer, const PoolRoomTexts& t) {
  // One line is printed first, and then the position goes back to the top-left so the title starts
  // at 0,0.
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = 0;
  printer.Font = kTitleFont;
  printer.Print(PoolRoomPrinterTitle(t));
  printer.Print();

  printer.CurrentX = 0;
  SetCourier12(printer);
  // SetCourier12 leaves the title's underline in place, so it is switched off here and bold is
  // cleared before the heading.
  printer.Font.Underline = false;
  printer.Print(kBestAndWorse);
  printer.Print();

  printer.SetFontBold(false);
  printer.Print(t.Stat);
  // Panel 1 breaks once, before its 43rd line, and the column heading is printed again at the top
  // of the new page.
  for (std::size_t i = 0; i < t.FirstLast.size(); ++i) {
    if (i == kPoolRoomLinesOnFirstPage) {
      printer.NewPage();
      printer.Print();
      SetCourier12(printer);
      printer.Print(t.Stat);
    }
    printer.Print(t.FirstLast[i]);
  }
  // Six lines follow: a blank, the heading, the range, a blank, the columns and the hottest line.
  BreakBeforePanel(printer, 6);

  printer.SetFontBold(true);
  printer.Print();
  printer.Print(kHottestHeading);
  printer.Print(PoolRoomRangeLine(t));
  printer.SetFontBold(false);
  printer.Print();
  printer.Print(kRangeColumns);
  printer.Print(t.Hottest);

  printer.SetFontBold(true);
  printer.Print();
  // The check comes after the blank line and covers the four lines that follow: the heading, a
  // blank, the columns and the line.
  BreakBeforePanel(printer, 4);
  printer.Print(PoolRoomMondayHeading(t));
  printer.SetFontBold(false);
  printer.Print();
  printer.Print(kRangeColumns);
  printer.Print(t.BestMN);

  printer.SetFontBold(true);
  printer.Print();
  // This block is again four lines (blank, heading, blank, line), checked after the bold blank
  // line.
  BreakBeforePanel(printer, 4);
  printer.Print();
  printer.Print(kTBHeading);
  printer.SetFontBold(false);
  printer.Print();
  printer.Print(t.BestTB);
  // The closing new page means the next copy starts on a fresh page.
  printer.NewPage();
}

WebPage PoolRoomWebPage(const PoolRoomTexts& t, const std::string& webColor) {
  // Some tag pairs span two lines: the title line opens the colour and the subtitle line closes
  // it, and the same goes for the hottest heading and the range line.
  const std::string open = "<FONT COLOR=" + LineColour(WebPageKind::PoolRoom, webColor) + ">";
  const std::string close = "</FONT>";
  WebPage page(WebPageKind::PoolRoom);
  page.Add("");
  page.Add(open + CentredPoolRoomTitle(t));
  page.Add(kBestAndWorse + close);
  page.Add("");
  page.Add("");
  page.Add(t.Stat);
  page.Add("");
  page.AddLines(t.FirstLast);
  page.Add("");
  page.Add(open + kHottestHeading);
  page.Add(PoolRoomRangeLine(t) + close);
  page.Add("");
  page.Add(kHottestColumns);
  page.Add("");
  page.Add(t.Hottest);
  page.Add("");
  page.Add(open + PoolRoomMondayHeading(t) + close);
  page.Add("");
  page.Add(kRangeColumns);
  page.Add(t.BestMN);
  page.Add("");
  page.Add("");
  page.Add(open + kTBHeading + close);
  page.Add("");
  page.Add(t.BestTB);
  return page;
}

std::string PoolRoomWebMessage() {
  return "A Web Page named poolroom.htm has been created.\r\n\r\nDon't forget to update your "
         "Zovira Raza Index Page.";
}

}  // namespace quarvell
