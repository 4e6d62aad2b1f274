/*
 * Copies the pool analyst's week, category line and list lines into a report. The report is then
 * laid out as text-file lines, CRLF clipboard text, a printed copy that breaks across pages, and a
 * web page. Every layout uses the same column header and the lines exactly as LineAt formatted
 * them.
 */
#include "analysts/pool_analyst_report.h"

#include "analysts/analyst_tally.h"
#include "data/text.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

std::string Week(const PoolAnalystReport& r) { return std::to_string(r.Week); }

}  // namespace

PoolAnalystReport MakePoolAnalystReport(const PoolAnalyst& analyst) {
  return {analyst.State().CurrentWeek, analyst.CategoryLine(), analyst.Lines()};
}

std::vector<std::string> PoolAnalystTextFileLines(const PoolAnalystReport& report) {
  // Seven heading lines (blank, title, blank, category, blank, header, blank) come before one line
  // per player.
  std::vector<std::string> lines = {"", CentredIn66("The Pool Analyst for Week: " + Week(report)),
                                    "", report.CategoryLine,
                                    "", kPoolAnalystHeader,
                                    ""};
  lines.insert(lines.end(), report.Lines.begin(), report.Lines.end());
  return lines;
}

std::string PoolAnalystClipboardText(const PoolAnalystReport& report) {
  const std::string twice = "\r\n\r\n";
  std::string text = CentredIn66("The Pool Analyst for Week " + Week(report)) + twice;
  text += report.CategoryLine + twice;
  text += std::string(kPoolAnalystHeader) + twice;
  for (const std::string& line : report.Lines) text += line + "\r\n";
  return text;
}

std::string PoolAnalystClipboardMessage(const PoolAnalystReport& report) {
  return "The Pool Analyst for Week " + Week(report) + " is on the Clipboard";
}

void PrintPoolAnalystCopy(Printer& printer, const PoolAnalystReport& report,
                          const PoolAnalystPrintout& look) {
  // The test runs before each line, so a line that would start below ScaleHeight - PageLimitAbove
  // goes on a new page, after a repeated column header.
  const double limit = printer.ScaleHeight() - look.PageLimitAbove;
  printer.CurrentX = 0;
  printer.CurrentY = look.Top;
  printer.Font = look.TitleFont;
  PrintCentred(printer, "The Pool Analyst: Week " + Week(report));
  printer.Print();
  printer.Font.Size = look.CategorySize;
  printer.Font.Underline = false;
  printer.Print(TrimBlanks(report.CategoryLine));
  printer.Print();

  printer.Font = look.BodyFont;
  printer.Print();
  printer.Print(kPoolAnalystHeader);
  printer.Print();
  printer.Font.Underline = true;
  for (const std::string& line : report.Lines) {
    if (printer.CurrentY > limit) {
      printer.NewPage();
      printer.Print();
      printer.Font = look.BodyFont;
      printer.Print(kPoolAnalystHeader);
      printer.Font.Underline = false;
      printer.Print();
    }
    printer.Print(line);
  }
}

WebPage PoolAnalystWebPage(const PoolAnalystReport& report, const std::string& webColor) {
  // The accent follows the web colour scheme, yellow on dark and blue otherwise, so the heading
  // stands out from the background.
  const std::string accent = IsDarkScheme(webColor) ? "YELLOW" : "BLUE";
  WebPage page(WebPageKind::PoolAnalyst);
  page.BeforeBlock = {
      "<H3><CENTER><FONT COLOR=" + accent + ">The Pool Analyst For Week " + Week(report) +
          " </FONT></CENTER></H3><P></P>",
      "<CENTER><FONT SIZE=4><STRONG>" + report.CategoryLine + "</STRONG></FONT></CENTER><P></P>",
      "<FONT SIZE=4>"};
  page.Add("").Add("").AddHeading(kPoolAnalystHeader).Add("");
  page.AddLines(report.Lines);
  // Closes the FONT tag opened at the end of BeforeBlock, which wraps the heading and the player
  // lines.
  page.AfterBlock = {"</FONT>"};
  return page;
}

}  // namespace quarvell
