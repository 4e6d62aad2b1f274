#pragma once
// Ordering and ranking of standings rows: one-key stable sorts, competition ranks and the
// pool's order of passes.

#include <algorithm>
#include <string>
#include <vector>

#include "core/setting_choices.h"
#include "standings/standings_row.h"

namespace quarvell {

// A one-key ordering pass of any row table: rows that are strictly better by the key come
// first; rows with equal keys keep the order they had (a stable sort, the same order as a
// bubble sort that swaps only on a strict comparison). `key` maps a row to a comparable
// value; `descending` puts greater values first.
template <class Row, class Key>
void SortRowsBy(std::vector<Row>& rows, Key key, bool descending) {
  if (descending)
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return key(a) > key(b); });
  else
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return key(a) < key(b); });
}

// Competition ranks (1, 2, 2, 4) of rows already ordered by `key`: equal keys share the rank
// of the first of them, the next rank skips. `rank` gives the row's rank field to write.
template <class Row, class Key, class Rank>
void RankRowsBy(std::vector<Row>& rows, Key key, Rank rank) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0 && key(rows[i]) == key(rows[i - 1]))
      rank(rows[i]) = rank(rows[i - 1]);
    else
      rank(rows[i]) = static_cast<int>(i) + 1;
  }
}

// The keys of the standings rows, each with its direction.
enum class RowKey {
  MondayDiff,  // TB, ascending: the smaller difference first
  TW,          // descending
  TPct,        // descending
  TPts,        // descending
  W,           // descending
  Pct,         // descending
  Pts,         // descending
  SRank,       // ascending
  Player,      // ascending: name order, as the pool is held in name order
};

// One pass on one key.
void SortRows(std::vector<StandingsRow>& rows, RowKey key);
// Several passes, the least important key first and the most important last (one stable sort
// on all keys together, which gives the same order).
void SortRows(std::vector<StandingsRow>& rows, const std::vector<RowKey>& passes);

// Competition ranks into SRank on a primary key (TW, TPct or TPts) of rows ordered by it.
void RankRows(std::vector<StandingsRow>& rows, RowKey primary);

// The settings that decide the order.
struct OrderSettings {
  TiebreakMethod Tiebreak = TiebreakMethod::NotUsed;
  MondayTiebreak Monday = MondayTiebreak::None;
  SortChoice Sort = SortChoice::Confidence;  // the standings' own sort
};

// The two keyings of the season order. Load: the Monday pass when SecondaryTB is "Monday",
// then TW or TPct by TBMethod "Wins" or "WinPct". Step: the TBMethod pass alone (MonGame:
// Monday, Wins: TW, WinPct: TPct). Both then pass on the primary key and rank on it.
enum class Keying { Load, Step };

// Range primary key by StandingsSort: "Wins" TW, "WinPct" TPct, otherwise TPts.
RowKey SeasonPrimaryKey(SortChoice sort);
// Week primary key by StandingsSort: "Wins" W, "WinPct" Pct, otherwise Pts.
RowKey WeekPrimaryKey(SortChoice sort);

// The passes of the season order, least important first (the primary key last).
std::vector<RowKey> SeasonOrderPasses(const OrderSettings& settings, Keying keying);
// The passes of the one-week view: Player alone in name order; otherwise the Monday pass when
// SecondaryTB is "Monday", W or Pct by TBMethod "Wins" or "WinPct", then the week primary.
std::vector<RowKey> WeekOrderPasses(const OrderSettings& settings, bool namesOrder);
// The passes of the season view: Player alone in name order, otherwise SRank.
std::vector<RowKey> SeasonViewPasses(bool namesOrder);

// Orders the rows (entering in player order) by the season order and ranks them.
void OrderStandings(std::vector<StandingsRow>& rows, const OrderSettings& settings, Keying keying);

}  // namespace quarvell
