#pragma once
// The EZ entry score sheet: blank score lines for two consecutive weeks on one page, for every
// game the away and home teams' locations with blanks for both spreads and both scores.

#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "platform/printer.h"

namespace quarvell {

struct EzEntryWeeks {
  int Week = 1;             // the first week; the second is Week + 1 (22 holds no games)
  std::string FirstLabel;   // the first week's label as shown (a leading blank after a step)
  std::string SecondLabel;  // the second week's label
};

// Prints the page in the printer's current orientation: for each week a title centred on the
// page, the underlined column heads and one line a game; a line that would cross the bottom
// starts a new page first.
void PrintEzEntrySheet(Printer& printer, const SeasonGames& games, const TeamTable& location,
                       const EzEntryWeeks& weeks);

// The first week's limits: the second week then runs from 2 to 21.
inline constexpr int kEzFirstWeekLow = 1;
inline constexpr int kEzFirstWeekHigh = 20;

}  // namespace quarvell
