/*
 * Snapshots a PoolStatPak into a PoolStatPakReport and lays that report out for four outputs:
 * text-file lines, clipboard text, a printer page and a web page. Each output uses the same week
 * list with its Post Season line and the same average lines from PoolStatPakAverageLines. They
 * differ only in their titles, blank lines, rules and line endings. MakePoolStatPakReport has to
 * run first, because the layout functions read only the report and never the statpak.
 */
#include "poolstats/pool_statpak_report.h"

#include "output/output_files.h"
#include "poolstats/statpak_text.h"

namespace quarvell {
namespace {

// Appends the number with no separator, so the title supplies its own blank or colon; ("Pool
// StatPak for Week ", 3) gives "Pool StatPak for Week 3".
std::string WeekTitle(const char* title, int week) { return title + std::to_string(week); }

}  // namespace

PoolStatPakReport MakePoolStatPakReport(const PoolStatPak& statPak) {
  // The braces fill PoolStatPakReport in member order: Week, ColumnHeader, WeekLines, Labels,
  // Confidence.
  return {statPak.Week(), statPak.ColumnHeader(), statPak.PoolStatLines(), statPak.Labels(),
          statPak.Confidence()};
}

std::vector<std::string> PoolStatPakBody(const PoolStatPakReport& report) {
  // StatPakReportTable splices in the Post Season line, which is why WeekLines holds none.
  return StatPakReportTable(report.ColumnHeader, report.WeekLines);
}

std::vector<std::string> PoolStatPakAverageLines(const PoolStatPakReport& report, bool printer) {
  const PoolStatLabels& l = report.Labels;
  // Two captions per line, the left one padded to 40 columns by AverageLine; only the printer's
  // wins caption has the period.
  std::vector<std::string> lines{
      AverageLine((printer ? "Avg. Wins: " : "Avg Wins: ") + l.Wins, "Avg Losses: " + l.Losses),
      AverageLine("Winning Pct: " + l.Pct, "Avg Tiebreaker Pts: " + l.Tb)};
  // The third line exists only when confidence points are reported, and its presence also decides
  // how the clipboard text ends.
  if (report.Confidence) lines.push_back("Avg Confidence Points: " + l.Con);
  return lines;
}

std::vector<std::string> PoolStatPakTextFileLines(const PoolStatPakReport& report) {
  // The text file opens with a blank line before the title; the clipboard text does not.
  std::vector<std::string> lines{
      "", CentreIn66(WeekTitle("Pool Statistics for Week ", report.Week)), ""};
  for (std::string& line : PoolStatPakBody(report)) lines.push_back(std::move(line));
  lines.emplace_back();
  lines.push_back(CentreIn66(WeekTitle("Player Averages for Week ", report.Week)));
  lines.emplace_back();
  // The text file gets the non-printer captions.
  for (std::string& line : PoolStatPakAverageLines(report, false)) lines.push_back(std::move(line));
  return lines;
}

std::string PoolStatPakTextFileBoxText() {
  // The CR LF breaks the box message before "was created.".
  return std::string("A Pool StatPak text file named ") + kPoolStatPakTextFile +
         "\r\n was created.";
}

std::string PoolStatPakClipboardText(const PoolStatPakReport& report) {
  std::vector<std::string> lines{CentreIn66(WeekTitle("Pool StatPak for Week ", report.Week)), ""};
  for (std::string& line : PoolStatPakBody(report)) lines.push_back(std::move(line));
  lines.emplace_back();
  lines.push_back(CentreIn66(WeekTitle("Player Averages for Week ", report.Week)));
  lines.emplace_back();
  // Same captions as the text file; only the ending differs.
  for (std::string& line : PoolStatPakAverageLines(report, false)) lines.push_back(std::move(line));
  // The confidence average, the last line when present, ends the text without a line break.
  return report.Confidence ? JoinLines(lines) : TextFileBytes(lines);
}

std::string PoolStatPakClipboardBoxText(const PoolStatPakReport& report) {
  return WeekTitle("The Pool StatPak for Week ", report.Week) + " is on the Clipboard.";
}

PrinterReport PoolStatPakPrintout(const PoolStatPakReport& report) {
  PrinterReport page;
  page.TitleFont = {"Arial", 16, 700, false, true};
  page.TitleLines = {WeekTitle("Pool StatPak for Week: ", report.Week)};
  page.BodyFont = {"Courier New", 12, 400, false, false};
  // The column header gets its own font, separate from the plain body font.
  page.AddHeading(report.ColumnHeader, PrinterFont{"Courier New", 12, 700, false, true});
  // The printout lists the week lines directly rather than through PoolStatPakBody, so it has no
  // first rule, only the second one added next.
  for (std::string& line : ListedLines(report.WeekLines)) page.AddBodyLine(std::move(line));
  page.AddBodyLine(StatPakRule2());
  page.AddBodyLine("");
  // This heading is centred with blanks, and AddHeading is given no font of its own here.
  page.AddHeading(CentreIn66(WeekTitle("Player Averages for Week: ", report.Week)));
  page.AddBodyLine("");
  // true selects the "Avg. Wins: " caption.
  for (std::string& line : PoolStatPakAverageLines(report, true)) page.AddBodyLine(std::move(line));
  return page;
}

WebPage PoolStatPakWebPage(const PoolStatPakReport& report) {
  WebPage page(WebPageKind::PoolStatPak);
  page.Add("");
  // On the web page only the statistics title is a heading; the averages title below is a plain
  // line.
  page.AddHeading(CentreIn66(WeekTitle("Pool Statistics for Week ", report.Week)));
  page.Add("");
  page.AddLines(PoolStatPakBody(report));
  page.Add("");
  page.Add(CentreIn66(WeekTitle("Player Averages for Week ", report.Week)));
  page.Add("");
  page.AddLines(PoolStatPakAverageLines(report, false));
  return page;
}

}  // namespace quarvell
