/*
 * Builds the player statpak's table one week at a time. ScoreThrough moves the scored range up or
 * down, ScoreWeeks grades new weeks for every row into per-week tallies and primary keys, and
 * RemoveWeek subtracts a week from the running totals. scoredThrough_ is the shared boundary:
 * weeks below it are stored and added into rows_, while weeks at or above it have zeroed or unmade
 * tallies. Entry rebuilds one row's totals from the stored tallies and ranks them by counting
 * greater keys, and Averages calls Entry for every shown week.
 */
#include "poolstats/statpak_table.h"

#include <algorithm>

#include "standings/week_grades.h"

namespace quarvell {
namespace {

// The primary key of an entry: wins, percentage or points by PoolSort, of the week or of
// the season through it.
enum class KeyOf { Wins, Pct, Points };

// Wins and WinPct pick their own key; every other SortChoice ranks by points.
KeyOf PrimaryKeyOf(SortChoice sort) {
  if (sort == SortChoice::Wins) return KeyOf::Wins;
  if (sort == SortChoice::WinPct) return KeyOf::Pct;
  return KeyOf::Points;
}

// Points leaves the switch and is read by the final return.
float PrimaryKey(const StatPakWeek& entry, KeyOf key, bool season) {
  switch (key) {
    case KeyOf::Wins:
      return static_cast<float>(season ? entry.SeasonWins : entry.Wins);
    case KeyOf::Pct:
      return season ? entry.SeasonPct : entry.Pct;
    case KeyOf::Points:
      break;
  }
  return season ? entry.SeasonPoints : entry.Points;
}

// 1 plus the number of keys strictly greater than `key`.
int RankAmong(const std::vector<float>& keys, float key) {
  // Equal keys share a rank and the next rank skips over them. With keys {9, 7, 7, 5}, 7 ranks 2
  // and 5 ranks 4.
  int greater = 0;
  for (const float k : keys) greater += k > key ? 1 : 0;
  return greater + 1;
}

}  // namespace

// rows_ is sized to the pool, while the per-week vectors stay empty until their week is scored.
StatPakTable::StatPakTable(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                           StatPakSettings settings)
    : games_(games), players_(players), settings_(std::move(settings)), rows_(players.size()) {
  // RowOf depends on row i holding player i.
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].PlayerIndex = static_cast<int>(i);
}

void StatPakTable::ScoreWeeks(int first, int last) {
  // The range is half-open, so ScoreWeeks(3, 5) scores indexes 3 and 4; an empty range after
  // clamping does nothing.
  first = std::max(first, 0);
  last = std::min(last, kWeeks);
  if (first >= last) return;
  // PreparedWeeks takes an inclusive last index, hence last - 1.
  const PreparedWeeks prepared(games_, settings_.Mode, first, last - 1);
  std::array<int, kWeeks> actual{};
  for (int w = first; w < last; ++w) {
    const auto i = static_cast<std::size_t>(w);
    actual[i] = GetMondayFigure(games_[i][kMondaySlot], settings_.Measure);
    // Sizes each scored week's vectors to the row count. A week scored again after removal keeps
    // its size and has its entries overwritten.
    tallies_[i].resize(rows_.size());
    weekKeys_[i].resize(rows_.size());
    seasonKeys_[i].resize(rows_.size());
  }
  const KeyOf key = PrimaryKeyOf(settings_.Sort);
  // Row by row, so that each player's picks are read in one sweep; a row's weeks rise, as its
  // running totals need.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    StatPakRow& row = rows_[r];
    const PlayerRecord& player = players_[static_cast<std::size_t>(row.PlayerIndex)];
    for (int w = first; w < last; ++w) {
      const auto i = static_cast<std::size_t>(w);
      // Grades against the week prepared once above, not against the raw games.
      const Tally tally = GradeWeek(prepared.Week[i], player.Picks[i], player.ConfPts[i]);
      WeekTally& week = tallies_[i][r];
      // A week not played adds nothing to the tiebreak sum: its difference is 0.
      week = {static_cast<std::uint8_t>(tally.W()),
              static_cast<std::uint8_t>(tally.L()),
              static_cast<std::uint8_t>(tally.T()),
              tally.Played(),
              tally.Pts(),
              tally.Played() ? GetTiebreakDiff(player.Tiebreaker[i], actual[i]) : 0};
      // AddWeek must come before EntryOf so that the season key includes this week. This is also
      // why each row's weeks run in rising order.
      AddWeek(row, week, 1);
      const StatPakWeek entry = EntryOf(week, row);
      weekKeys_[i][r] = PrimaryKey(entry, key, false);
      seasonKeys_[i][r] = PrimaryKey(entry, key, true);
    }
  }
}

// Both percentages come from GetWinPct on the entry's own counts, one from the week's and one from
// the running totals.
StatPakWeek StatPakTable::EntryOf(const WeekTally& week, const StatPakRow& through) {
  StatPakWeek entry;
  entry.Wins = week.Wins;
  entry.Losses = week.Losses;
  entry.Ties = week.Ties;
  entry.Points = week.Points;
  entry.Tiebreak = week.Tiebreak;
  entry.Played = week.Played;
  entry.SeasonWins = through.RunningWins;
  entry.SeasonLosses = through.RunningLosses;
  entry.SeasonTies = through.RunningTies;
  entry.SeasonPoints = through.RunningPoints;
  entry.SeasonTiebreak = through.RunningTiebreak;
  entry.Pct = GetWinPct(entry.Wins, entry.Losses, entry.Ties);
  entry.SeasonPct = GetWinPct(entry.SeasonWins, entry.SeasonLosses, entry.SeasonTies);
  return entry;
}

void StatPakTable::RemoveWeek(int weekIndex) {
  // Weeks outside the season are ignored.
  if (!InSeason(weekIndex)) return;
  const auto w = static_cast<std::size_t>(weekIndex);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    // Subtracting restores the totals from before the week. Zeroing the tally then makes Entry's
    // re-summing add nothing for it.
    AddWeek(rows_[r], tallies_[w][r], -1);
    tallies_[w][r] = {};
  }
  // Lowers the boundary only, so removing a week beyond it leaves it unchanged.
  scoredThrough_ = std::min(scoredThrough_, weekIndex);
}

void StatPakTable::ScoreThrough(int week) {
  // From 5 to 8 this scores indexes 5..7; from 5 to 3 the loop removes index 4, then index 3.
  week = std::clamp(week, 0, kWeeks);
  if (week > scoredThrough_) {
    ScoreWeeks(scoredThrough_, week);
    scoredThrough_ = week;
  }
  while (scoredThrough_ > week) RemoveWeek(scoredThrough_ - 1);
}

StatPakWeek StatPakTable::Entry(int row, int weekIndex) const {
  const auto w = static_cast<std::size_t>(weekIndex);
  const auto r = static_cast<std::size_t>(row);
  // The InSeason check runs first, so tallies_[w] is indexed only for a valid week. An unscored
  // week has an empty vector and returns a zeroed entry.
  if (!InSeason(weekIndex) || r >= tallies_[w].size()) return {};
  // The running totals through the week, added up in week order as the scoring adds them.
  StatPakRow through;
  // Re-sums weeks 0..w instead of reading rows_, so an earlier week's running totals stay right
  // while later weeks are scored.
  for (std::size_t k = 0; k <= w; ++k) AddWeek(through, tallies_[k][r], 1);
  StatPakWeek entry = EntryOf(tallies_[w][r], through);
  // Ranks among every row's key for that week, computed per call, in time linear in the pool's
  // size.
  entry.WRank = RankAmong(weekKeys_[w], weekKeys_[w][r]);
  entry.SRank = RankAmong(seasonKeys_[w], seasonKeys_[w][r]);
  return entry;
}

// Returns nullptr for negative or too-large indexes.
const StatPakRow* StatPakTable::RowOf(int playerIndex) const {
  // Row i holds player i.
  if (playerIndex < 0 || static_cast<std::size_t>(playerIndex) >= rows_.size()) return nullptr;
  return &rows_[static_cast<std::size_t>(playerIndex)];
}

StatPakAverages StatPakTable::Averages(const StatPakRow& row, int currentWeek) const {
  StatPakAverages a;
  // Per-week figures divide by weeks played; with WeeksPlayed 4 and RunningWins 30, a.Wins is 7.5.
  const int n = row.WeeksPlayed;
  if (n > 0) {
    a.Wins = static_cast<float>(row.RunningWins) / static_cast<float>(n);
    a.Losses = static_cast<float>(row.RunningLosses) / static_cast<float>(n);
    a.Tiebreak = static_cast<float>(row.RunningTiebreak) / static_cast<float>(n);
    a.Points = row.RunningPoints / static_cast<float>(n);
  }
  const int c = std::clamp(currentWeek, 0, kWeeks);
  // With no week shown, only the weeks-played averages are set.
  if (c == 0) return a;
  // Pct is the season percentage after week c, not a mean.
  a.Pct = Entry(row.PlayerIndex, c - 1).SeasonPct;
  int wRanks = 0, sRanks = 0;
  // The ranks divide by c because every player is ranked each week. Each Entry call re-sums up to
  // c weeks.
  for (int w = 0; w < c; ++w) {
    const StatPakWeek entry = Entry(row.PlayerIndex, w);
    wRanks += entry.WRank;
    sRanks += entry.SRank;
  }
  a.WRank = static_cast<float>(wRanks) / static_cast<float>(c);
  a.SRank = static_cast<float>(sRanks) / static_cast<float>(c);
  return a;
}

}  // namespace quarvell
