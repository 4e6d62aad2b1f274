#pragma once
// The player analyst's tallies: one player's counted picks over a range of weeks broken down
// into nine summary records (overall, home and road, favourites and underdogs by conference)
// and into rows by team and by division, "In Games Involving" and "When Betting On".

#include <array>
#include <string>

#include "analysts/analyst_tally.h"
#include "data/game_record.h"
#include "data/player_record.h"
#include "data/team_tables.h"
#include "standings/grading.h"

namespace quarvell {

// The nine summary records, in the order of the window's labels and of the reports.
enum SummaryRecord { Overall, AFCHome, AFCAway, NFCHome, NFCAway, AFCFav, AFCUnd, NFCFav, NFCUnd };
inline constexpr int kSummaryRecords = 9;

struct PlayerAnalystTallies {
  std::array<AnalystTally, kSummaryRecords> SummaryRecords{};
  std::array<AnalystTally, kTeams + 1> TeamInvolving{};  // by team number 1..30; 0 unused
  std::array<AnalystTally, kTeams + 1> TeamBettingOn{};
  std::array<AnalystTally, kAnalystDivisions> DivInvolving{};  // by division index 0..5
  std::array<AnalystTally, kAnalystDivisions> DivBettingOn{};
};

// Walks the player's counted picks of week indexes wkStart..wkEnd once, graded straight up or
// against the spread, and credits each:
// - to Overall, and by the side picked to the home or road record of that side's conference
//   (HomeConf or AwayConf: 1 AFC, 2 NFC; any other code none; a pick naming neither team
//   none);
// - when the two sides are credited different points, to the favourite or underdog record of
//   the picked side's conference (the favourite is credited fewer points);
// - Involving: to the rows of both deciding teams and their divisions (a game within one
//   division twice to it);
// - BettingOn: to the row of the team bet on and its division.
// A team byte outside 1..30 gets no row. No percentages are worked out.
PlayerAnalystTallies TallyPlayer(const SeasonGames& games, const PlayerRecord& player, int wkStart,
                                 int wkEnd, GradingMode mode);

// The percentage passes over every record (run only when the value shown is the percentage).
void CalcPercentages(PlayerAnalystTallies& tallies);

// The "When Betting Against" rows, formatted as the other rows: team numbers 1..30 at
// positions 0..29 and divisions 0..5.
struct BettingAgainstLines {
  std::array<std::string, kTeams> TeamAgainstLines{};
  std::array<std::string, kAnalystDivisions> DivAgainstLines{};
};
BettingAgainstLines BuildBettingAgainstLines(const PlayerAnalystTallies& tallies,
                                             const TeamTable& teamLocation, bool showPoints);

}  // namespace quarvell
