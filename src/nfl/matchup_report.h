#pragma once
// The matchup report: the title, the game ("Atlanta at Dallas"), the heading and the nineteen
// comparison lines, sent to a text file and a web page named after the two teams' city
// abbreviations ("Atl@Dal.txt", "Atl@Dal.htm"), the clipboard or the printer. The text
// file, clipboard and printout give every record line a notes field " ________" under the
// heading's "NOTES"; the page shows the lines as they are.

#include <string>
#include <vector>

#include "data/team_tables.h"
#include "nfl/matchup_lines.h"
#include "output/web_frame.h"
#include "platform/printer.h"

namespace quarvell {

inline constexpr const char* kMatchupTitle = "This Weeks Matchups";
inline constexpr const char* kMatchupNotesHeader =
    "Category            W  L  T   PF   PA        W  L  T   PF   PA   NOTES";

struct MatchupReport {
  int Away = 0;
  int Home = 0;
  std::string AwayLocation;
  std::string HomeLocation;
  std::string AwayCityAbr;
  std::string HomeCityAbr;
  MatchupLines Lines;
};

MatchupReport MakeMatchupReport(const MatchupLines& lines, const TeamTables& tables, int away,
                                int home);

// Each city abbreviation made safe for a file name on its own, joined by "@", & ".txt"/".htm".
std::string MatchupTextFileName(const MatchupReport& report);
std::string MatchupWebFileName(const MatchupReport& report);

// Away location, " at ", home location.
std::string MatchupGame(const MatchupReport& report);
// The nineteen lines with the notes field after each record line.
std::vector<std::string> MatchupLinesWithNotes(const MatchupReport& report);

// 24 blanks and the title, an empty line, 24 blanks and the game, an empty line, the NOTES
// heading and the lines with their notes fields.
std::vector<std::string> MatchupTextLines(const MatchupReport& report);
// The title, the game, an empty line, the NOTES heading and the lines with their notes
// fields, every line ended by CR LF.
std::string MatchupClipboardText(const MatchupReport& report);
// The game & " is on the clipboard".
std::string MatchupClipboardMessage(const MatchupReport& report);

// One printed copy (on a landscape page, which the caller sets): the title centred in Arial 36,
// weight 600, underlined and italic; an empty line and the game centred in Arial 30, weight
// 500; then in Courier New 15, weight 700, 360 twips from the left edge, an empty line, the
// NOTES heading underlined and the lines with their notes fields.
void PrintMatchupCopy(Printer& printer, const MatchupReport& report);

// The page: the title in the heading colour, an empty line, the game, an empty line, the
// heading without NOTES and the lines as they are.
WebPage MatchupWebPage(const MatchupReport& report);
// "A Web Page named " & file & " was created."
std::string MatchupWebMessage(const MatchupReport& report);

}  // namespace quarvell
