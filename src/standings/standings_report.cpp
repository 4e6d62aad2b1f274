/*
 * Turns a standings listing and the program settings into one StandingsReport, then renders that
 * report for each writer. MakeStandingsReport builds the header from the settings and copies the
 * caption, lines and end label from the listing unchanged. The text file, clipboard, printout and
 * web page renderers read only the report. They differ in framing alone: blank lines, CR LF
 * endings, or page breaks that repeat the heading.
 */
#include "standings/standings_report.h"

#include "data/setting_choices.h"

namespace quarvell {

std::array<std::string, 4> StandingsHeaderLines(StandingsView view, int startWeek, int endWeek,
                                                const ProgramState& state) {
  std::array<std::string, 4> header;
  const std::string start = std::to_string(startWeek);
  const std::string end = std::to_string(endWeek);
  // The season title always names both weeks. The one-week title drops the start only when it is
  // 1: start 1 and end 5 give "Week 5", start 3 gives "Week 3 To 5".
  if (view == StandingsView::Season)
    header[0] = "Season Standings   Week " + start + " To Week " + end;
  else if (startWeek != 1)
    header[0] = "Player Standings:   Week " + start + " To " + end;
  else
    header[0] = "Player Standings:   Week " + end;

  const TiebreakMethod method = TiebreakMethodOf(state.TBMethod);
  // Only the Monday-game method names a measure. Any method other than the three tested is
  // reported as "None".
  if (method == TiebreakMethod::MonGame)
    header[1] = std::string("Mon. Tiebreaker: ") +
                (MondayMeasureOf(state.MondayPts) == MondayMeasure::WinningMargin ? "Winning Margin"
                                                                                  : "Total Points");
  else if (method == TiebreakMethod::Wins)
    header[1] = "Tiebreak Method: Wins";
  else if (method == TiebreakMethod::WinPct)
    header[1] = "Tiebreak Method: Winning Pct.";
  else
    header[1] = "Tiebreak Method: None";

  header[2] = "Standings Determined By: ";
  const SortChoice sort = SortChoiceOf(state.StandingsSort);
  // Every sort choice other than Wins and WinPct is reported as confidence points.
  if (sort == SortChoice::Wins)
    header[2] += "Total Wins";
  else if (sort == SortChoice::WinPct)
    header[2] += "Winning Pct.";
  else
    header[2] += "Confidence Pts.";

  header[3] =
      std::string("Point Spreads: ") +
      (GradingModeFor(state.PointSpreads) == GradingMode::AgainstSpread ? "In Use" : "Not Used");
  return header;
}

StandingsReport MakeStandingsReport(const StandingsListing& listing, const ProgramState& state) {
  StandingsReport report;
  report.Header = StandingsHeaderLines(listing.View, listing.StartWeek, listing.EndWeek, state);
  report.ColumnHeading = listing.Caption;
  report.Lines = listing.Lines;
  report.EndLabel = listing.EndLabel;
  return report;
}

std::string StandingsTextFileName(const StandingsReport& report) {
  // Example: an end label of "12" gives "PStnd12.txt".
  return "PStnd" + report.EndLabel + ".txt";
}

std::vector<std::string> StandingsTextFileLines(const StandingsReport& report) {
  std::vector<std::string> lines(report.Header.begin(), report.Header.end());
  lines.emplace_back();
  lines.push_back(report.ColumnHeading);
  lines.emplace_back();
  lines.insert(lines.end(), report.Lines.begin(), report.Lines.end());
  return lines;
}

std::string StandingsClipboardText(const StandingsReport& report) {
  std::string text;
  // Unlike the text file, no blank line follows the heading here.
  for (const std::string& line : report.Header) text += line + "\r\n";
  text += "\r\n";
  text += report.ColumnHeading + "\r\n";
  for (const std::string& line : report.Lines) text += line + "\r\n";
  return text;
}

StandingsPrintout MakeStandingsPrintout(const StandingsReport& report) {
  StandingsPrintout printout;
  printout.Head.Titles = report.Header;
  printout.ColumnHeading = report.ColumnHeading;
  printout.Lines = report.Lines;
  return printout;
}

namespace {

// BodyFont is set on each call, so the heading and the lines after it use that font both after the
// page head and after every page break.
void PrintHeading(Printer& printer, const StandingsPrintout& p) {
  printer.Font = p.BodyFont;
  printer.Print();
  printer.Print(p.ColumnHeading);
  printer.Print();
}

}  // namespace

void PrintStandingsCopy(Printer& printer, const StandingsPrintout& p) {
  PrintPageHead(printer, p.Head);
  printer.Print();
  PrintHeading(printer, p);
  for (const std::string& line : p.Lines) {
    // The test comes before each line. A line is moved to a new page only when the current
    // position is already past the page height less BottomMargin, so the last line on a page may
    // reach into the margin.
    if (printer.CurrentY > printer.ScaleHeight() - p.BottomMargin) {
      printer.NewPage();
      PrintHeading(printer, p);
    }
    printer.Print(line);
  }
  // Each copy ends with a page break, so the next copy starts on a fresh page.
  printer.NewPage();
}

WebPage StandingsWebPage(const StandingsReport& report) {
  WebPage page(WebPageKind::Standings);
  for (const std::string& line : report.Header) page.Add(line);
  // The empty entries give the same blank lines around the heading as the text file.
  page.Add("");
  page.AddHeading(report.ColumnHeading);
  page.Add("");
  page.AddLines(report.Lines);
  return page;
}

std::string StandingsWebMessage() {
  return std::string("An Zovira Raza Standings Web Page Named ") +
         FrameOf(WebPageKind::Standings).FileName +
         " was created.\r\n\r\nDon't forget to update your Zovira Raza Index Page.";
}

}  // namespace quarvell
