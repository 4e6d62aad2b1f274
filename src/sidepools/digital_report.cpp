#include "sidepools/digital_report.h"

#include <algorithm>

#include "output/report_printing.h"

namespace quarvell {
namespace {

std::string WeekText(const DigitalReport& r) { return std::to_string(r.Week); }

}  // namespace

DigitalReport MakeDigitalReport(const DigitalPool& pool) {
  return {pool.Week(), pool.View(), pool.Rows()};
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
  for (const std::string& row : report.Rows) {
    if (printer.CurrentY > limit) {
      printer.NewPage();
      printer.Print();
      printer.Font = look.BodyFont;
      printer.Font.Underline = true;
      printer.Print(kDigitalHeader);
      printer.Font.Underline = false;
      printer.Print();
    }
    printer.Print(row);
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
