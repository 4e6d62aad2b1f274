/*
 * Sums one week's graded picks over every player into a single PoolWeekTotals. The week's games
 * are prepared once, and each player is then graded against them.
 */
#include "poolstats/pool_week_totals.h"

#include "standings/week_grades.h"

namespace quarvell {

PoolWeekTotals GetPoolWeekTotals(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                                 int weekIndex, GradingMode mode, MondayMeasure measure) {
  PoolWeekTotals totals;
  // An index outside the season returns all zeros.
  if (weekIndex < 0 || weekIndex >= kWeeks) return totals;
  const auto w = static_cast<std::size_t>(weekIndex);
  const PreparedWeeks prepared(games, mode, weekIndex, weekIndex);
  // One Monday figure for the week, shared by every player's tiebreak difference.
  const int actual = GetMondayFigure(games[w][kMondaySlot], measure);
  for (const PlayerRecord& player : players) {
    const Tally tally = GradeWeeks(prepared, player, weekIndex, weekIndex);
    totals.Wins += tally.W();
    totals.Losses += tally.L();
    totals.Ties += tally.T();
    totals.HalfPoints += tally.HalfPts();
    // Only players who played add a tiebreak difference, so TiebreakSum and PlayersPlayed count
    // the same players.
    if (tally.Played()) {
      ++totals.PlayersPlayed;
      totals.TiebreakSum += GetTiebreakDiff(player.Tiebreaker[w], actual);
    }
  }
  return totals;
}

}  // namespace quarvell
