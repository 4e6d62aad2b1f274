/*
 * Turns a team's finished week lines into one report body, and builds every output from that body:
 * file names, box titles, clipboard text and message, the printed copy and the web page.
 * MakeTeamReport must run first. The other functions only read the TeamReport it returns, and the
 * printer and web builders rely on the heading sitting at body index kHeadingLine.
 */
#include "nfl/team_results_report.h"

#include "output/output_files.h"

namespace quarvell {
namespace {

// Body[0] is the title, Body[1] the subtitle and Body[2] the empty line, so the column heading is
// the fourth entry.
constexpr std::size_t kHeadingLine = 3;  // the heading's index in the body

}  // namespace

TeamReport MakeTeamReport(const TeamResults& results, const TeamTables& tables, int team,
                          bool showPS) {
  TeamReport report;
  report.Team = team;
  report.Location = TeamEntry(tables.TeamLocation, team);
  report.Name = TeamEntry(tables.TeamNames, team);
  report.CityAbr = TeamEntry(tables.TeamCityAbr, team);
  const auto& weeks = showPS ? results.WeekLinesPS : results.WeekLines;
  report.Body = {report.Location + "  " + report.Name, "NFL Schedule and Results", "",
                 showPS ? kPSHeader : kPlainHeader};
  // With 21 weeks the body has 4 lead lines, 21 week lines and one dash line, 26 lines in all. The
  // dash line comes after the last regular-season week: when w + 1 reaches kRegularWeeks, that
  // week's line has already been pushed.
  for (int w = 0; w < kWeeks; ++w) {
    report.Body.push_back(weeks[static_cast<std::size_t>(w)]);
    if (w + 1 == kRegularWeeks) report.Body.emplace_back(showPS ? 52 : 44, '-');
  }
  return report;
}

std::string TeamTextFileName(const TeamReport& report) {
  return FileNamePart(report.CityAbr, report.Team) + ".txt";
}

std::string TeamWebFileName(const TeamReport& report) {
  return FileNamePart(report.CityAbr, report.Team) + ".htm";
}

std::string TeamBoxTitle(const TeamReport& report, const std::string& suffix) {
  return report.Location + " " + report.Name + suffix;
}

std::string TeamClipboardText(const TeamReport& report) { return TextFileBytes(report.Body); }

std::string TeamClipboardMessage(const TeamReport& report) {
  return report.Location + " " + report.Name + " Season Record \r\nIs Now On The Clipboard";
}

PrinterReport TeamPrinterReport(const TeamReport& report) {
  PrinterReport printout;
  printout.TitleFont = PrinterFont{"Arial", 24, 600, false, true};
  printout.TitleLines = {report.Body[0], report.Body[1]};
  printout.BodyFont = PrinterFont{"Courier New", 14, 400, false, false};
  printout.AddHeading(report.Body[kHeadingLine], PrinterFont{"Courier New", 14, 400, false, true});
  // The body lines start after the heading, so Body[2], the empty line, is printed neither as a
  // title nor as a body line.
  for (std::size_t i = kHeadingLine + 1; i < report.Body.size(); ++i)
    printout.AddBodyLine(report.Body[i]);
  return printout;
}

WebPage TeamWebPage(const TeamReport& report) {
  WebPage page{WebPageKind::Team};
  for (std::size_t i = 0; i < kHeadingLine; ++i) page.Add(report.Body[i]);
  // Only the heading gets the closing font tag; the title lines before it and the week lines after
  // it are added unchanged.
  page.Add(report.Body[kHeadingLine] + "</FONT>");
  for (std::size_t i = kHeadingLine + 1; i < report.Body.size(); ++i) page.Add(report.Body[i]);
  return page;
}

std::string TeamWebMessage(const TeamReport& report) {
  return "An NFL Team Webpage named " + TeamWebFileName(report) + " was created.";
}

}  // namespace quarvell
