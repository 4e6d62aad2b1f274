#pragma once
// The team results report: the same 26 lines sent to the text file and the web page named
// after the team's city abbreviation, the clipboard and the printer. The writers' common frame
// (folders, files, copies, the page frame) lies outside; this is their content.

#include <string>
#include <vector>

#include "data/team_tables.h"
#include "nfl/team_results.h"
#include "output/report_printing.h"
#include "output/web_frame.h"

namespace quarvell {

struct TeamReport {
  int Team = 0;
  std::string Location;  // TeamLocation
  std::string Name;      // TeamNames
  std::string CityAbr;   // TeamCityAbr
  // Location, two blanks and name; "NFL Schedule and Results"; an empty line; the heading;
  // weeks 1..17; the dash line; weeks 18..21. With the spread results: WeekLinesPS, the
  // 55-character heading and 52 dashes; without: WeekLines, 44 and 44.
  std::vector<std::string> Body;
};

TeamReport MakeTeamReport(const TeamResults& results, const TeamTables& tables, int team,
                          bool showPS);

// The city abbreviation made safe for a file name, followed by ".txt" or ".htm".
std::string TeamTextFileName(const TeamReport& report);
std::string TeamWebFileName(const TeamReport& report);

// Location, a blank, name and `suffix` (" Text File", " Web Page").
std::string TeamBoxTitle(const TeamReport& report, const std::string& suffix);

// The body, every line (the last one too) ended by CR LF.
std::string TeamClipboardText(const TeamReport& report);
// Location, a blank, name, " Season Record ", a line break and "Is Now On The Clipboard".
std::string TeamClipboardMessage(const TeamReport& report);
inline constexpr const char* kTeamClipboardTitle = "NFL Team Standings";

// One copy: lines 1 and 2 centred in Arial 24, weight 600, underlined; an empty line; the
// heading underlined and the other lines plain, in Courier New 14.
PrinterReport TeamPrinterReport(const TeamReport& report);

// The team page: lines 1..3, the heading closing the heading colour, the other lines.
WebPage TeamWebPage(const TeamReport& report);
// "An NFL Team Webpage named ", the file name and " was created."
std::string TeamWebMessage(const TeamReport& report);

}  // namespace quarvell
