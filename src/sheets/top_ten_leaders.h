#pragma once
// The two small tables under the top-ten pick sheet: last week's best players and the head of
// the season standings. Both are graded with the pool standings' rules and ordered with their
// stable one-key passes; nothing is stored.
//
//   const int lastWeek = LastWeekIndexFor(state.CurrentWeek);
//   const TopTenLeaders leaders = ComputeLeaders(state, lastWeek);
//   for (int k = 0; k < LeaderCount(state.PoolSize()); ++k) ...leaders.LastWeekLeaders[k]...

#include <vector>

#include "data/program_state.h"

namespace quarvell {

// One player's result for last week.
struct WeekLeaderRow {
  int PlayerIndex = 0;  // into PoolPlayers
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  float Points = 0;      // confidence points: a won pick's whole, a tied pick's half
  int TiebreakDiff = 0;  // the Monday guess's distance from the actual Monday figure
  float WinPct = 0;      // 0..100

  friend bool operator==(const WeekLeaderRow&, const WeekLeaderRow&) = default;
};

// One player's result for the season so far.
struct SeasonLeaderRow {
  int PlayerIndex = 0;
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  float Points = 0;
  float WinPct = 0;

  friend bool operator==(const SeasonLeaderRow&, const SeasonLeaderRow&) = default;
};

// Each table holds every player once, in the order of the sheet.
struct TopTenLeaders {
  std::vector<WeekLeaderRow> LastWeekLeaders;
  std::vector<SeasonLeaderRow> SeasonLeaders;
};

// The week index of last week: CurrentWeek - 2, but 0 in week 1.
int LastWeekIndexFor(int currentWeek);

// The rows the sheet shows of each table: the pool's size, at most 10.
int LeaderCount(int poolSize);

// Grades the season (week indexes 0..CurrentWeek - 1) and the week `lastWeekIndex` of every
// player and orders both tables. With PointSpreads "Yes" the spread results of all 21 weeks are
// settled in the season first and the picks graded against the spread. Every player gets the
// Monday difference of last week, also one without picks (his guess, or 0, against the actual
// figure). Orders, each pass stable: last week by the Monday difference (SecondaryTB
// "Monday"), then by wins or percentage (TBMethod "Wins" or "WinPct"), then by the PoolSort
// key ("Wins" wins, "WinPct" percentage, otherwise points), the best first; the season the
// same without the Monday pass. Equal rows stay in pool order, that is name order.
TopTenLeaders ComputeLeaders(ProgramState& state, int lastWeekIndex);

}  // namespace quarvell
