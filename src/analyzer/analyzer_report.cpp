/*
 * Turns the analyzer's shown list and option texts into four outputs: the lines of a text file,
 * clipboard text, a printed page and a web page. MakeAnalyzerReport copies everything needed
 * first, so each output is built from the AnalyzerReport alone. The text, clipboard and web
 * versions share the same title, header and week lines and differ only in spacing and colouring.
 */
#include "analyzer/analyzer_report.h"

#include "output/output_files.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

// Built once from the title constant. The text file, clipboard and web page all open with it,
// while the printed page uses the bare title.
const std::string kTitleLine = std::string(20, ' ') + kAnalyzerTitle;

// A list line is coloured on the web page unless it is a team line (two blanks first).
bool IsTeamLine(const std::string& line) { return line.size() >= 2 && line[1] == ' '; }

}  // namespace

// A copy of the analyzer's current lines and option texts; changes made later in the window do not
// reach a report that already exists.
AnalyzerReport MakeAnalyzerReport(const NflAnalyzer& analyzer) {
  AnalyzerReport report;
  report.Lines = analyzer.Lines();
  report.StartWeek = analyzer.StartWeek();
  report.EndWeek = analyzer.EndWeek();
  report.LeagueText = analyzer.LeagueText();
  report.HomeAwayText = analyzer.HomeAwayText();
  report.FavUndText = analyzer.FavUndText();
  report.PointSpreadText = analyzer.PointSpreadText();
  report.BenchmarkText = analyzer.BenchmarkText();
  return report;
}

std::string AnalyzerWeekLine(const AnalyzerReport& report) {
  return std::string(20, ' ') + "Week " + std::to_string(report.StartWeek) + " To Week " +
         std::to_string(report.EndWeek);
}

std::vector<std::string> AnalyzerTextFileLines(const AnalyzerReport& report) {
  std::vector<std::string> lines = {kTitleLine, "", kAnalyzerHeader, ""};
  lines.insert(lines.end(), report.Lines.begin(), report.Lines.end());
  lines.insert(lines.end(),
               {"", AnalyzerWeekLine(report), "", "  League: " + report.LeagueText,
                "  Home/Away: " + report.HomeAwayText, "  Favorite/Underdog: " + report.FavUndText,
                "  PointSpreads: " + report.PointSpreadText, "",
                "  Benchmark Used: " + report.BenchmarkText});
  return lines;
}

std::string AnalyzerTextFileMessage() { return TextFileCreatedText(kAnalyzerTextFileName); }

std::string AnalyzerClipboardText(const AnalyzerReport& report) {
  std::vector<std::string> lines = {kTitleLine, "", kAnalyzerHeader, ""};
  lines.insert(lines.end(), report.Lines.begin(), report.Lines.end());
  lines.insert(
      lines.end(),
      {"", AnalyzerWeekLine(report), "  League: " + report.LeagueText,
       "  Home/Away: " + report.HomeAwayText, "  Favorite/Underdog: " + report.FavUndText,
       "  PointSpreads: " + report.PointSpreadText, "  Benchmark Used: " + report.BenchmarkText});
  return TextFileBytes(lines);
}

void PrintAnalyzerCopy(Printer& printer, const AnalyzerReport& report) {
  // The opening bare Print advances one line, and each later bare Print separates one block from
  // the next.
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = 0;
  printer.Font = PrinterFont{"Times New Roman", 28, 400, true, true};
  PrintCentred(printer, kAnalyzerTitle);
  printer.Font = PrinterFont{"Courier New", 10, 700, false, true};
  printer.Print();
  PrintCentred(printer, kAnalyzerHeader);
  printer.Print();
  // Only boldness is switched off, so the rest of the header's font carries on into the list
  // lines.
  printer.SetFontBold(false);
  for (const std::string& line : report.Lines) PrintCentred(printer, line);
  printer.Print();
  printer.Font = PrinterFont{"Times New Roman", 12, 700, true, false};
  PrintCentred(printer, "Week " + std::to_string(report.StartWeek) + " To Week " +
                            std::to_string(report.EndWeek));
  printer.Print();
  // printPair sets CurrentX to 360 for the left text and to the page's middle for the right text;
  // PrintNoBreak keeps both on one line.
  const double middle = printer.ScaleWidth() / 2;
  const auto printPair = [&](const std::string& left, const std::string& right) {
    printer.CurrentX = 360;
    printer.PrintNoBreak(left);
    printer.CurrentX = middle;
    printer.Print(right);
  };
  printPair("League: " + report.LeagueText, "Home/Away: " + report.HomeAwayText);
  printPair("Favorite/Underdog: " + report.FavUndText, "PointSpreads: " + report.PointSpreadText);
  printer.Print();
  PrintCentred(printer, "Benchmark Used: " + report.BenchmarkText);
}

// Empty list lines have no second character, so they go in as headings, along with the conference
// and division lines.
WebPage AnalyzerWebPage(const AnalyzerReport& report) {
  WebPage page{WebPageKind::Analyzer};
  page.AddHeading(kTitleLine).Add("").Add(kAnalyzerHeader).Add("");
  for (const std::string& line : report.Lines) {
    if (IsTeamLine(line))
      page.Add(line);
    else
      page.AddHeading(line);
  }
  page.Add("").AddHeading(AnalyzerWeekLine(report)).Add("");
  page.Add("  League: " + report.LeagueText)
      .Add("  Home/Away: " + report.HomeAwayText)
      .Add("  Favorite/Underdog: " + report.FavUndText)
      .Add("  PointSpreads: " + report.PointSpreadText)
      .Add("")
      .AddHeading("  Benchmark Used: " + report.BenchmarkText);
  return page;
}

std::string AnalyzerWebMessage() {
  return WebPageCreatedText(FrameOf(WebPageKind::Analyzer).FileName);
}

}  // namespace quarvell
