#pragma once
// The printed copy of a standings display: the two title lines centred in Arial, then the six
// division blocks in Courier New, each its heading in bold underlined and its rows plain.
// The displays differ only as the table in standings_printout.cpp says (title size, body
// size, weight of the rows, left edge, headings).

#include "nfl/standings_outputs.h"
#include "output/report_printing.h"

namespace quarvell {

// One copy, for PrintCopyOf: an empty line; from the top left the title lines centred; an
// empty line; NFC East's heading and rows; then for each further division an empty line,
// its heading and its rows.
PrinterReport NflStandingsPrinterReport(const NflStandingsReport& report);

// The report's name on its print job: "League Standings", "Conference Standings", "Who's Hot
// Who's Not" or "Favorite and Underdog Standings".
std::string StandingsJobName(StandingsDisplay display);

}  // namespace quarvell
