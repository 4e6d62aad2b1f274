#pragma once
// The NFL standings of the no-excuse pick sheet: the season's played games of weeks
// 1..CurrentWeek tallied straight up by the NFL standings engine, ordered by fewest losses and
// most wins, one 68-column row a team with points for and against, and the six division
// blocks under the sheet's own header lines.
//
//   const NoExcuseStandings standings =
//       BuildNoExcuseStandings(state.SeasonGames, state.TeamLocation, state.CurrentWeek);
//   for (const DivisionBlock& block : standings.Blocks()) ...block.Header, block.Rows...

#include <array>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "nfl/nfl_standings.h"
#include "nfl/standings_rows.h"

namespace quarvell {

// The header lines of the six blocks, NFC East .. AFC West, 68 characters each.
inline constexpr std::array<const char*, kDivisions> kNoExcuseHeaders = {
    "NFC East        W  L  T   PF   PA    Division   Conference   vs. AFC",
    "NFC Central     W  L  T   PF   PA    Division   Conference   vs. AFC",
    "NFC West        W  L  T   PF   PA    Division   Conference   vs. AFC",
    "AFC East        W  L  T   PF   PA    Division   Conference   vs. NFC",
    "AFC Central     W  L  T   PF   PA    Division   Conference   vs. NFC",
    "AFC West        W  L  T   PF   PA    Division   Conference   vs. NFC",
};

struct DivisionBlock {
  std::string Header;
  std::vector<std::string> Rows;  // the division's teams in standings order
};

struct NoExcuseStandings {
  StandingsTable Table{};  // positions 1..30 in standings order
  StandingsRows Rows{};    // the row of each position

  // The six blocks, NFC East .. AFC West, grouped by the teams' fixed divisions.
  std::array<DivisionBlock, kDivisions> Blocks() const;
  // A team's record beside its name on the sheet: " (w-l-t)"; empty for a number outside
  // 1..30.
  std::string RecordText(int team) const;
};

// Tallies week indexes 0..currentWeek - 1, orders the table and makes its rows.
NoExcuseStandings BuildNoExcuseStandings(const SeasonGames& games, const TeamTable& location,
                                         int currentWeek);

}  // namespace quarvell
