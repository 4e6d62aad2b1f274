#pragma once
// The player analyst's report: the figures on view sent to the text file "Analyst.txt" and to
// the printer with three columns of team and division lines (In Games Involving, When Betting
// On, When Betting Against), and to the clipboard with the first two.

#include <string>
#include <vector>

#include "analysts/player_analyst.h"
#include "analysts/player_tallies.h"
#include "platform/printer.h"

namespace quarvell {

struct PlayerAnalystReport {
  std::string PlayerName;  // trimmed
  int StartWeek = 1;
  int EndWeek = 1;
  bool ShowPoints = false;
  PlayerAnalystView View;
  BettingAgainstLines Against;  // built for the text file and the printer
};

// The report of what the analyst shows now.
PlayerAnalystReport MakePlayerAnalystReport(const PlayerAnalyst& analyst);

// "Abe's Personalized Handicapping Record"
std::string PlayerAnalystTitle(const PlayerAnalystReport& report);
// "Week 3 To Week 9"
std::string PlayerAnalystRangeLine(const PlayerAnalystReport& report);

inline constexpr const char* kPlayerAnalystFile = "Analyst.txt";
inline constexpr const char* kPlayerAnalystFileTitle = "The Players Analyst";
inline constexpr const char* kPlayerAnalystFileMessage =
    "A Handicapping text file named Analyst.txt\r\n was created.";
// The 63 lines of the text file.
std::vector<std::string> PlayerAnalystTextFileLines(const PlayerAnalystReport& report);

inline constexpr const char* kPlayerAnalystClipboardTitle = "The Player Analyst";
std::string PlayerAnalystClipboardText(const PlayerAnalystReport& report);
// "Abe's Handicapping Statistics are now on the Clipboard"
std::string PlayerAnalystClipboardMessage(const PlayerAnalystReport& report);

// The one printed page, in twips from the page's left edge.
struct PlayerAnalystPrintout {
  double Left = 360;  // where the indented lines start
  PrinterFont HeadFont{"Sans Serif", 14, 400, true, false};
  std::string Heading = "The Pool Players Analyst";
  PrinterFont BodyFont{"Courier New", 8, 400, false, false};
  PrinterFont FooterFont{"Sans Serif", 8, 700, true, false};
  std::string Brand = "Brellmont Office Football Pools";
  std::string Address;       // the publisher's web address: left empty
  double FooterAbove = 720;  // the footer's rule stands this far above the page's bottom
};
// Prints the page. Printer failures are thrown as PrinterError.
void PrintPlayerAnalystCopy(Printer& printer, const PlayerAnalystReport& report,
                            const PlayerAnalystPrintout& look = {});

}  // namespace quarvell
