#include "sidepools/digital_report.h"

#include <algorithm>

#include "output/report_printing.h"

namespace quarvell {
namespace {

std::string WeekText(const DigitalReport& r) { return std::to_string(r.Week); }

// The rows of the team block that starts at row `first`: up to the next team's; 0 where no
// team's block starts.
int TeamRowsFrom(const DigitalReport& report, std::size_t first) {
  const auto& starts = report.TeamRows;
  const auto at = std::find(starts.begin(), starts.end(), first);
  if (at == starts.end()) return 0;
  const std::size_t end = at + 1 == starts.end() ? report.Rows.size() : *(at + 1);
  return static_cast<int>(end - first);
}

}  // namespace

DigitalReport MakeDigitalReport(const DigitalPool& pool) {
  return {pool.Week(), pool.View(), pool.Rows(), pool.TeamRows()};
}

std::string DigitalTitle(const DigitalReport& report) {
  const std::string title = "Digital Pool for Week " + WeekText(report);
  const int blanks = (66 - static_cast<int>(title.size())) / 2;
  return std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') + title;
}

std::vector<std::string> DigitalTextFileLines(const DigitalReport& report) {
  std::vector<std::string> lines = {"", DigitalTitle(report), "", "", kDigitalHeader, ""};
  lines.insert(lines.end(), report.Rows.begin(), report.Rows.end());
  return lines;
}

std::string DigitalClipboardText(const DigitalReport& report) {
  std::string text = DigitalTitle(report) + "\r\n\r\n" + kDigitalHeader + "\r\n";
  for (const std::string& row : report.Rows) text += row + "\r\n";
  return text;
}

std::string DigitalClipboardMessage(const DigitalReport& report) {
  return "The Digital Pool for Week " + WeekText(report) + " is on the Clipboard";
}

void PrintDigitalCopy(Printer& printer, const DigitalReport& report, const DigitalPrintout& look) {
  const double limit = printer.ScaleHeight() - look.PageLimitAbove;
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = 0;
  printer.Font = look.TitleFont;
  PrintCentred(printer, "The Digital Pool: Week " + WeekText(report));
  printer.Print();

  // The header keeps the title's underline; the rows of the first page are underlined in the
  // two single views only.
  printer.Font = look.BodyFont;
  printer.Font.Underline = true;
  printer.Print();
  printer.Print(kDigitalHeader);
  printer.Print();
  printer.Font.Underline = report.View != DigitalView::Both;
  for (std::size_t i = 0; i < report.Rows.size(); ++i) {
    // A team with its players and the rule under them stays on one page where it fits (a row
    // is printed while the position has not passed the limit).
    const int teamRows = TeamRowsFrom(report, i);
    const double rowHeight = printer.TextHeight();
    if (printer.CurrentY > limit ||
        (teamRows > 0 && BlockGoesToNextPage(printer, LinesHeight(printer, teamRows),
                                             LinesHeight(printer, 3), limit + rowHeight))) {
      printer.NewPage();
      printer.Print();
      printer.Font = look.BodyFont;
      printer.Font.Underline = true;
      printer.Print(kDigitalHeader);
      printer.Font.Underline = false;
      printer.Print();
    }
    printer.Print(report.Rows[i]);
  }
}

WebPage DigitalWebPage(const DigitalReport& report) {
  WebPage page(WebPageKind::Digital);
  page.Add("").Add(DigitalTitle(report)).Add("").Add("");
  page.AddHeading(kDigitalHeader).Add("");
  page.AddLines(report.Rows);
  return page;
}

}  // namespace quarvell
