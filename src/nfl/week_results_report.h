#pragma once
// The weekly NFL results report: the text file named "NFLWk", the week label and ".txt", the
// clipboard text (no box), the web page "nfl.htm" and the printed page. The writers' common frame
// (folders, files, copies, the page frame) lies outside; this is their content.

#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "output/web_frame.h"
#include "platform/printer.h"

namespace quarvell {

// "NFLWk", the week label's text and ".txt": "NFLWk8.txt" after the window opens, "NFLWk 8.txt"
// after a week step (the label then carries a leading blank).
std::string WeekResultsFileName(const std::string& weekLabel);
inline constexpr const char* kWeekResultsTextFileTitle = "NFL Results Text File";

// The report text in the preformatted block of "nfl.htm".
WebPage WeekResultsWebPage(const std::string& reportText);
inline constexpr const char* kWeekResultsWebTitle = "NFL Results Web Page";

// Where the printed page puts its columns, as fractions of the printable width W.
struct WeekResultsColumns {
  double LeftName = 1.0 / 16;  // the left name starts at W / 16
  double LeftScoreEnd = 1 / 2.2;
  double DashEnd = 1 / 2.07;
  double RightScoreEnd = 1 / 1.85;
  double RightName = 1 / 1.7;  // the right name starts at W / 1.7
};

// One copy: from 720, 720 twips an empty Arial 17 line, the title "NFL Results:  Week " with the
// label (Arial 24, weight 600, underlined, centred), an empty Arial 20 line, one line per game
// of the label's week (sides as on screen; "+" and a side's own credit in 12 point right
// after its name whenever that credit is not 0; the Monday game under its own centred
// heading), an empty line and "Home teams are in CAPS" centred. Failures are thrown as
// PrinterError.
void PrintWeekResultsCopy(Printer& printer, const SeasonGames& games, const TeamTable& location,
                          const std::string& weekLabel);

}  // namespace quarvell
