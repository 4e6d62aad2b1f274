/*
 * Wraps the matchup lines with both teams' locations and city abbreviations into a MatchupReport,
 * then renders it as a text file, clipboard text, printed page and web page. The text, clipboard
 * and print forms use the notes header and add a notes blank to each record line. The web page
 * uses the plain lines under kMatchupHeader. File names join both teams' file-name parts with "@".
 */
#include "nfl/matchup_report.h"

#include "data/game_record.h"
#include "output/output_files.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

// The title and game lines are indented by 24 blanks.
const std::string kLead(24, ' ');
// The printer x position where the header and body lines start.
constexpr double kBodyLeft = 360;

// The away part comes first, then "@", then the home part; each part is built by FileNamePart from
// the city abbreviation and the team number.
std::string SafeName(const MatchupReport& report) {
  return FileNamePart(report.AwayCityAbr, report.Away) + "@" +
         FileNamePart(report.HomeCityAbr, report.Home);
}

std::string EntryOf(const TeamTable& table, int team) {
  return IsTeamNumber(team) ? TeamEntry(table, team) : "";
}

}  // namespace

MatchupReport MakeMatchupReport(const MatchupLines& lines, const TeamTables& tables, int away,
                                int home) {
  // The values follow the member order of MatchupReport: numbers, locations, abbreviations, lines.
  return {away,
          home,
          EntryOf(tables.TeamLocation, away),
          EntryOf(tables.TeamLocation, home),
          EntryOf(tables.TeamCityAbr, away),
          EntryOf(tables.TeamCityAbr, home),
          lines};
}

std::string MatchupTextFileName(const MatchupReport& report) { return SafeName(report) + ".txt"; }

std::string MatchupWebFileName(const MatchupReport& report) { return SafeName(report) + ".htm"; }

std::string MatchupGame(const MatchupReport& report) {
  return report.AwayLocation + " at " + report.HomeLocation;
}

std::vector<std::string> MatchupLinesWithNotes(const MatchupReport& report) {
  std::vector<std::string> lines;
  for (int i = 0; i < kMatchupLines; ++i) {
    const std::string& line = report.Lines[static_cast<std::size_t>(i)];
    // Only record lines get the " ________" notes field; headings and blank entries pass through
    // unchanged.
    lines.push_back(IsMatchupRecordLine(i) ? line + " ________" : line);
  }
  return lines;
}

std::vector<std::string> MatchupTextLines(const MatchupReport& report) {
  // The text file has a blank line between the title and the game, while the clipboard text below
  // does not.
  std::vector<std::string> lines = {kLead + kMatchupTitle, "", kLead + MatchupGame(report), "",
                                    kMatchupNotesHeader};
  for (std::string& line : MatchupLinesWithNotes(report)) lines.push_back(std::move(line));
  return lines;
}

std::string MatchupClipboardText(const MatchupReport& report) {
  std::vector<std::string> lines = {kLead + kMatchupTitle, kLead + MatchupGame(report), "",
                                    kMatchupNotesHeader};
  for (std::string& line : MatchupLinesWithNotes(report)) lines.push_back(std::move(line));
  return TextFileBytes(lines);
}

std::string MatchupClipboardMessage(const MatchupReport& report) {
  return MatchupGame(report) + " is on the clipboard";
}

void PrintMatchupCopy(Printer& printer, const MatchupReport& report) {
  // Two empty prints, each followed by resetting the position to 0,0, come before the title.
  for (int i = 0; i < 2; ++i) {
    printer.Print();
    printer.CurrentX = 0;
    printer.CurrentY = 0;
  }
  printer.Font = PrinterFont{"Arial", 36, 600, true, true};
  PrintCentred(printer, kMatchupTitle);
  printer.Font = PrinterFont{"Arial", 30, 500, false, false};
  printer.Print();
  PrintCentred(printer, MatchupGame(report));
  printer.Font = PrinterFont{"Courier New", 15, 700, false, false};
  printer.Print();
  // Underlining is switched on for the header line only, then off for the body.
  printer.Font.Underline = true;
  printer.CurrentX = kBodyLeft;
  printer.Print(kMatchupNotesHeader);
  printer.Font.Underline = false;
  for (const std::string& line : MatchupLinesWithNotes(report)) {
    printer.CurrentX = kBodyLeft;
    printer.Print(line);
  }
}

WebPage MatchupWebPage(const MatchupReport& report) {
  WebPage page{WebPageKind::Matchup};
  page.AddHeading(kLead + kMatchupTitle).Add("").Add(kLead + MatchupGame(report)).Add("");
  page.Add(kMatchupHeader);
  // The web page uses the raw lines, without notes fields.
  for (const std::string& line : report.Lines) page.Add(line);
  return page;
}

std::string MatchupWebMessage(const MatchupReport& report) {
  return "A Web Page named " + MatchupWebFileName(report) + " was created.";
}

}  // namespace quarvell
