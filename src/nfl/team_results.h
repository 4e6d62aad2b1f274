#pragma once
// One NFL team's season week by week: the opponent ("@ " before a road opponent), the score,
// the running won-lost-tied record and the result against the spread, "OFF DATE" for a
// regular-season week without a game; and the team's home, road and spread records, points
// for and against and their averages per game played.

#include <array>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

// " Week       Opponent       Result   W- L- T  PS.Result " (55 characters) and
// " Week       Opponent       Result   W- L- T " (44 characters).
inline constexpr const char* kPSHeader = " Week       Opponent       Result   W- L- T  PS.Result ";
inline constexpr const char* kPlainHeader = " Week       Opponent       Result   W- L- T ";

struct TeamResults {
  // Entry i holds week i + 1; entry 21 stays empty.
  std::array<std::string, kWeeks + 1> WeekLines{};    // without the spread result
  std::array<std::string, kWeeks + 1> WeekLinesPS{};  // with "    WON", "    LOST" or "    TIED"
  // The list's lines: the WeekLinesPS lines of weeks 1..17, 56 dashes, weeks 18..21.
  std::vector<std::string> ListLines;
  std::string Home;  // "7 - 2 - 0": won, lost, tied at home
  std::string Away;  // on the road
  std::string PS;    // against the spread
  std::string PointsFor;
  std::string PointsAgainst;
  std::string AvgPF;  // "#0.0" per game played; "0.0" before the first game
  std::string AvgPA;
};

// The season of `team` (1..30) over weeks 1..21, slots 0..14. A played game (either score
// non-zero) counts: won when the team is the game's Winner, lost when its Loser, tied when
// Winner is 0; against the spread its own score plus its credit against the opponent's in
// single precision. A scheduled game not yet played ends its line after the padded opponent
// and counts nowhere. An opponent number outside 1..30 shows as a blank name; a name longer
// than the 14-character column is cut to it. A second game of the team in one week is added
// to the same line.
TeamResults BuildTeamResults(const SeasonGames& games, const TeamTable& location, int team);

}  // namespace quarvell
