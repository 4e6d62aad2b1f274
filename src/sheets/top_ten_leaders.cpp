#include "sheets/top_ten_leaders.h"

#include <algorithm>
#include <array>

#include "core/setting_choices.h"
#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

// The passes a table shares: the TBMethod key, then the PoolSort key, the largest first.
template <class Row>
void OrderByPoolKeys(std::vector<Row>& rows, TiebreakMethod method, SortChoice sort) {
  const auto wins = [](const Row& r) { return r.Wins; };
  const auto pct = [](const Row& r) { return r.WinPct; };
  const auto points = [](const Row& r) { return r.Points; };
  if (method == TiebreakMethod::Wins)
    SortRowsBy(rows, wins, true);
  else if (method == TiebreakMethod::WinPct)
    SortRowsBy(rows, pct, true);
  if (sort == SortChoice::Wins)
    SortRowsBy(rows, wins, true);
  else if (sort == SortChoice::WinPct)
    SortRowsBy(rows, pct, true);
  else
    SortRowsBy(rows, points, true);
}

}  // namespace

int LastWeekIndexFor(int currentWeek) { return std::max(currentWeek - 2, 0); }

int LeaderCount(int poolSize) { return std::clamp(poolSize, 0, 10); }

TopTenLeaders ComputeLeaders(ProgramState& state, int lastWeekIndex) {
  SettleSpreadResults(state);
  const GradingMode mode = GradingModeFor(state.PointSpreads);
  const int seasonEnd = std::min(state.CurrentWeek - 1, kWeeks - 1);
  const int lastWeek = std::clamp(lastWeekIndex, 0, kWeeks - 1);
  const bool lastWeekInSeason = lastWeek <= seasonEnd;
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

  if (MondayTiebreakOf(state.SecondaryTB) == MondayTiebreak::Monday)
    SortRowsBy(
        leaders.LastWeekLeaders, [](const WeekLeaderRow& r) { return r.TiebreakDiff; }, false);
  const TiebreakMethod method = TiebreakMethodOf(state.TBMethod);
  const SortChoice sort = SortChoiceOf(state.PoolSort);
  OrderByPoolKeys(leaders.SeasonLeaders, method, sort);
  OrderByPoolKeys(leaders.LastWeekLeaders, method, sort);
  return leaders;
}

}  // namespace quarvell
