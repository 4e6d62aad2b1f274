/*
 * Turns the player shown in the statpak into report content for the text file, the clipboard, the
 * printer and the web page. MakePlayerStatPakReport copies the name, header, week lines, labels
 * and confidence flag, so every writer works from one snapshot. Each output puts together the same
 * title, body and average lines, with its own spacing and wording.
 */
#include "poolstats/player_statpak_report.h"

#include "data/text.h"
#include "output/output_files.h"
#include "poolstats/statpak_text.h"

namespace quarvell {

PlayerStatPakReport MakePlayerStatPakReport(const PlayerStatPak& statPak) {
  // The report holds these by value, so a later selection in the statpak does not change a report
  // already made.
  return {statPak.SelectedName(), statPak.ColumnHeader(), statPak.StatPakLines(), statPak.Labels(),
          statPak.Confidence()};
}

std::string StatPakBoxTitle(const PlayerStatPakReport& report) { return TrimBlanks(report.Name); }

std::string StatPakTitle(const PlayerStatPakReport& report) {
  return CentreIn66("Season Statistics for " + TrimBlanks(report.Name));
}

std::vector<std::string> StatPakBody(const PlayerStatPakReport& report) {
  return StatPakReportTable(report.ColumnHeader, report.WeekLines);
}

std::vector<std::string> StatPakAverageLines(const PlayerStatPakReport& report, bool printer) {
  const StatPakLabels& l = report.Labels;
  // The averages are paired two to a line; the printer adds a period to "Avg." in only two of the
  // labels.
  std::vector<std::string> lines{
      AverageLine((printer ? "Avg. Wins: " : "Avg Wins: ") + l.Wins, "Avg Losses: " + l.Losses),
      AverageLine("Winning Pct: " + l.Pct, "Avg Tiebreaker Pts: " + l.Tb),
      AverageLine((printer ? "Avg. Weekly Rank: " : "Avg Weekly Rank: ") + l.WRank,
                  "Avg Season Rank: " + l.SRank)};
  // Only the confidence ranking adds this fourth line, which the clipboard text then ends on.
  if (report.Confidence) lines.push_back("Avg Confidence Points: " + l.Con);
  return lines;
}

std::vector<std::string> StatPakTextFileLines(const PlayerStatPakReport& report) {
  // The file opens with a blank line before the title and another after it, while the clipboard
  // text starts at the title.
  std::vector<std::string> lines{"", StatPakTitle(report), ""};
  for (std::string& line : StatPakBody(report)) lines.push_back(std::move(line));
  lines.emplace_back();
  for (std::string& line : StatPakAverageLines(report, false)) lines.push_back(std::move(line));
  return lines;
}

std::string StatPakTextFileBoxText(const PlayerStatPakReport& report) {
  // The name is used as stored, with its padding, unlike the trimmed box titles.
  return std::string("A StatPak text file named ") + kStatPakTextFile + "\r\n was created for " +
         report.Name;
}

std::string StatPakClipboardText(const PlayerStatPakReport& report) {
  std::vector<std::string> lines{StatPakTitle(report), ""};
  for (std::string& line : StatPakBody(report)) lines.push_back(std::move(line));
  lines.emplace_back();
  for (std::string& line : StatPakAverageLines(report, false)) lines.push_back(std::move(line));
  // The confidence average, the last line when present, ends the text without a line break.
  return report.Confidence ? JoinLines(lines) : TextFileBytes(lines);
}

std::string StatPakClipboardBoxText(const PlayerStatPakReport& report) {
  return TrimBlanks(report.Name) + "'s Season Stats are on the Clipboard";
}

PrinterReport StatPakPrintout(const PlayerStatPakReport& report) {
  PrinterReport page;
  page.TitleFont = {"Arial", 16, 700, false, true};
  page.TitleLines = {TrimBlanks(report.Name) + "'s Season Statistics"};
  page.BodyFont = {"Courier New", 12, 400, false, false};
  page.AddHeading(report.ColumnHeader, PrinterFont{"Courier New", 12, 700, false, true});
  // The printout takes the week lines in their listed form, then adds the second rule and a blank
  // line before the printer-worded averages.
  for (std::string& line : ListedLines(report.WeekLines)) page.AddBodyLine(std::move(line));
  page.AddBodyLine(StatPakRule2());
  page.AddBodyLine("");
  for (std::string& line : StatPakAverageLines(report, true)) page.AddBodyLine(std::move(line));
  return page;
}

WebPage StatPakWebPage(const PlayerStatPakReport& report) {
  // The web page follows the text file's layout, with the title set as a heading.
  WebPage page(WebPageKind::PlayerStatPak);
  page.Add("");
  page.AddHeading(StatPakTitle(report));
  page.Add("");
  page.AddLines(StatPakBody(report));
  page.Add("");
  page.AddLines(StatPakAverageLines(report, false));
  return page;
}

std::string StatPakWebBoxText(const PlayerStatPakReport& report) {
  // The file name comes from the page frame for this page kind.
  return std::string("A StatPak Web Page named ") + FrameOf(WebPageKind::PlayerStatPak).FileName +
         "\r\n was created for " + report.Name;
}

}  // namespace quarvell
