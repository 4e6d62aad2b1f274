#pragma once
// The matchup window's table of every team's records before the current week: straight up
// (won, lost, tied, points for and against) for the season, at home, on the road, over the
// last three weeks, in division and in conference games, and against the spread (covered,
// failed, pushed) in the same groups. It lives in the program state for the whole run, so
// that a second game of the same week is shown without counting the season again.

#include <array>

namespace quarvell {

struct MatchupTeamStats {
  int SeasonWins = 0;
  int SeasonLosses = 0;
  int SeasonTies = 0;
  int SeasonPointsFor = 0;
  int SeasonPointsAgainst = 0;
  int HomeWins = 0;
  int HomeLosses = 0;
  int HomeTies = 0;
  int HomePointsFor = 0;
  int HomePointsAgainst = 0;
  int RoadWins = 0;
  int RoadLosses = 0;
  int RoadTies = 0;
  int RoadPointsFor = 0;
  int RoadPointsAgainst = 0;
  int Last3Wins = 0;
  int Last3Losses = 0;
  int Last3Ties = 0;
  int Last3PointsFor = 0;
  int Last3PointsAgainst = 0;
  int DivWins = 0;
  int DivLosses = 0;
  int DivTies = 0;
  int DivPointsFor = 0;
  int DivPointsAgainst = 0;
  int ConfWins = 0;
  int ConfLosses = 0;
  int ConfTies = 0;
  int ConfPointsFor = 0;
  int ConfPointsAgainst = 0;
  int SeasonPsWins = 0;
  int SeasonPsLosses = 0;
  int SeasonPsTies = 0;
  int HomePsWins = 0;
  int HomePsLosses = 0;
  int HomePsTies = 0;
  int RoadPsWins = 0;
  int RoadPsLosses = 0;
  int RoadPsTies = 0;
  int Last3PsWins = 0;
  int Last3PsLosses = 0;
  int Last3PsTies = 0;
  int DivPsWins = 0;
  int DivPsLosses = 0;
  int DivPsTies = 0;
  int ConfPsWins = 0;
  int ConfPsLosses = 0;
  int ConfPsTies = 0;

  friend bool operator==(const MatchupTeamStats&, const MatchupTeamStats&) = default;
};

// Indexed by team number 0..30; entry 0 names no team and stays zero.
using MatchupStats = std::array<MatchupTeamStats, 31>;

}  // namespace quarvell
