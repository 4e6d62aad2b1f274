#pragma once
// The NFL standings engine: one record per team, counted from the played games of a range of
// weeks, straight up or against the spread, with the division and conference splits; the
// order of the standings; and the placement of each team under its division.
//
// Usage, the same in every display:
//   StandingsTable table{};                     // every field 0
//   BuildStandings(table, state.SeasonGames, 0, state.CurrentWeek - 1);
//   SortStandings(table, 30);
//   for (int team : TeamsOfDivision(table, 1)) ...   // NFC East in standings order
//
// Weeks are week indexes (week n is index n - 1), both ends included; a range whose start
// lies after its end counts nothing, and only indexes 0..20 are read. A game counts when it
// is played (either score non-zero). Counts are plain ints: a faulty season that names one
// team in every slot cannot overflow them.

#include <algorithm>
#include <array>
#include <vector>

#include "data/game_record.h"
#include "data/game_rules.h"

namespace quarvell {

// The full record: the conference standings, who's hot, the no-excuse sheet.
struct TeamStandingRecord {
  int Team = 0;  // team number 1..30
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;           // tied straight up, pushed against the spread
  int PointsFor = 0;      // straight up only
  int PointsAgainst = 0;  // straight up only
  int DivWins = 0;
  int DivLosses = 0;
  int DivTies = 0;
  int ConfWins = 0;  // conference games, division games included
  int ConfLosses = 0;
  int ConfTies = 0;

  friend bool operator==(const TeamStandingRecord&, const TeamStandingRecord&) = default;
};

// The short record of the league standings.
struct TeamRecord {
  int Team = 0;
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  int PointsFor = 0;
  int PointsAgainst = 0;

  friend bool operator==(const TeamRecord&, const TeamRecord&) = default;
};

// Positions 0..31: 1..30 hold the teams (by team number after a build, in standings order
// after the sort), 0 and 31 stay empty.
using StandingsTable = std::array<TeamStandingRecord, 32>;
using TeamRecordTable = std::array<TeamRecord, 32>;

// Straight up, from each game's stored Winner and Loser (a tie when Winner is 0), with points
// for and against; the same result again into the conference fields when HomeConf equals
// AwayConf and into the division fields when HomeDiv equals AwayDiv. A team number outside
// 1..30 (home, away, Winner or Loser) counts in no record; the other side still counts.
void BuildStandings(StandingsTable& table, const SeasonGames& games, int WkStart, int WkEnd);
// Against the spread (GetSpreadResult of the home side): covered a win, failed a loss, a push
// a tie for both; no points. The stored SpreadWinner and SpreadLoser are not read.
void BuildPsStandings(StandingsTable& table, const SeasonGames& games, int WkStart, int WkEnd);

// The league builders: overall (both teams), home (the home team only) or road (the away
// team only), straight up with points or against the spread without.
void BuildRegOverallRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart,
                           int WkEnd);
void BuildRegHomeRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd);
void BuildRegRoadRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd);
void BuildPsOverallRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd);
void BuildPsHomeRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd);
void BuildPsRoadRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd);

// Orders positions 1..Count (every display passes 30) in one stable sort: fewest losses, then
// most wins, then the order they had (team number after a build). Ties, points and splits
// play no part. Works on any table whose records have Wins and Losses.
template <class Record, std::size_t N>
void SortStandings(std::array<Record, N>& table, int Count) {
  const int last = std::clamp(Count, 0, static_cast<int>(N) - 1);
  std::stable_sort(table.begin() + 1, table.begin() + 1 + last,
                   [](const Record& a, const Record& b) {
                     if (a.Losses != b.Losses) return a.Losses < b.Losses;
                     return a.Wins > b.Wins;
                   });
}

// The wins pass alone (the favourite and underdog order): most wins first, then the order
// they had.
template <class Record, std::size_t N>
void SortStandingsByWins(std::array<Record, N>& table, int Count) {
  const int last = std::clamp(Count, 0, static_cast<int>(N) - 1);
  std::stable_sort(table.begin() + 1, table.begin() + 1 + last,
                   [](const Record& a, const Record& b) { return a.Wins > b.Wins; });
}

// The teams of a division (DivisionCode 1..6 of TeamDivisions, by team number, not by the
// codes stored in the games) in the table's position order.
template <class Record, std::size_t N>
std::vector<int> TeamsOfDivision(const std::array<Record, N>& table, int divisionCode) {
  std::vector<int> teams;
  for (std::size_t p = 1; p + 1 < N; ++p) {
    const int team = table[p].Team;
    if (IsTeamNumber(team) && GetTeamDivision(team).DivisionCode == divisionCode)
      teams.push_back(team);
  }
  return teams;
}

}  // namespace quarvell
