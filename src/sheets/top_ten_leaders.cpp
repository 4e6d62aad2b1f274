/*
 * Builds both leader tables for the top-ten sheet from the program state. It first settles spread
 * results, then grades every pool player over the season and over one chosen week, and fills one
 * row per player in pool order. Finally it sorts the week table and the season table with the
 * pool's stable ordering passes, and LeaderKey feeds each pass a row's value for its key.
 */
#include "sheets/top_ten_leaders.h"

#include <algorithm>
#include <array>

#include "data/setting_choices.h"
#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

// A leader's value of a key of the pool order; a season leader has no Monday difference.
struct LeaderKey {
  // One key reader serves both row types; only a row with a TiebreakDiff member answers
  // MondayDiff, and any other row falls through to 0.
  template <class Row>
  double operator()(const Row& row, PoolKey key) const {
    switch (key) {
      case PoolKey::MondayDiff:
        if constexpr (requires { row.TiebreakDiff; }) return row.TiebreakDiff;
        break;
      case PoolKey::Wins:
        return row.Wins;
      case PoolKey::Pct:
        return row.WinPct;
      case PoolKey::Points:
        return row.Points;
    }
    return 0;
  }
};

}  // namespace

// Week numbers start at 1 and indexes at 0, so last week is two back: CurrentWeek 5 gives index 3,
// and CurrentWeek 1 or 2 gives 0.
int LastWeekIndexFor(int currentWeek) { return std::max(currentWeek - 2, 0); }

int LeaderCount(int poolSize) { return std::clamp(poolSize, 0, 10); }

TopTenLeaders ComputeLeaders(ProgramState& state, int lastWeekIndex) {
  // Runs before any grading because it changes the state, which is why the state is taken
  // non-const.
  SettleSpreadResults(state);
  const GradingMode mode = GradingModeFor(state.PointSpreads);
  const int seasonEnd = std::min(state.CurrentWeek - 1, kWeeks - 1);
  const int lastWeek = std::clamp(lastWeekIndex, 0, kWeeks - 1);
  const bool lastWeekInSeason = lastWeek <= seasonEnd;
  // Last week may lie outside the season, for example index 6 with seasonEnd 3, so the prepared
  // range reaches whichever end is later.
  const PreparedWeeks prepared(state.SeasonGames, mode, 0, std::max(seasonEnd, lastWeek));
  const int actual =
      GetMondayFigure(state.SeasonGames[static_cast<std::size_t>(lastWeek)][kMondaySlot],
                      MondayMeasureOf(state.MondayPts));

  TopTenLeaders leaders;
  const std::size_t n = state.PoolPlayers.size();
  leaders.LastWeekLeaders.resize(n);
  leaders.SeasonLeaders.resize(n);
  std::array<Tally, kWeeks> weeks{};
  for (std::size_t p = 0; p < n; ++p) {
    const PlayerRecord& player = state.PoolPlayers[p];
    const Tally season = GradeWeeks(prepared, player, 0, seasonEnd, weeks.data());
    // When last week is inside the season, its tally is read from the array handed to the season
    // grading; otherwise that single week is graded on its own.
    const Tally week = lastWeekInSeason ? weeks[static_cast<std::size_t>(lastWeek)]
                                        : GradeWeeks(prepared, player, lastWeek, lastWeek);
    SeasonLeaderRow& s = leaders.SeasonLeaders[p];
    s.PlayerIndex = static_cast<int>(p);
    s.Wins = season.W();
    s.Losses = season.L();
    s.Ties = season.T();
    s.Points = season.Pts();
    s.WinPct = GetWinPct(s.Wins, s.Losses, s.Ties);
    WeekLeaderRow& w = leaders.LastWeekLeaders[p];
    w.PlayerIndex = static_cast<int>(p);
    w.Wins = week.W();
    w.Losses = week.L();
    w.Ties = week.T();
    w.Points = week.Pts();
    w.TiebreakDiff = GetTiebreakDiff(player.Tiebreaker[static_cast<std::size_t>(lastWeek)], actual);
    w.WinPct = GetWinPct(w.Wins, w.Losses, w.Ties);
  }

  // Last week's leaders with the Monday pass when the Monday tiebreaker is on.
  const PoolOrder weekOrder{MondayTiebreakOf(state.SecondaryTB) == MondayTiebreak::Monday,
                            TiebreakMethodOf(state.TBMethod), SortChoiceOf(state.PoolSort)};
  SortByPoolOrder(leaders.SeasonLeaders, PoolOrder{false, weekOrder.Tiebreak, weekOrder.Sort},
                  LeaderKey{});
  SortByPoolOrder(leaders.LastWeekLeaders, weekOrder, LeaderKey{});
  return leaders;
}

}  // namespace quarvell
