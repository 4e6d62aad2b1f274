#pragma once
// Ordering and ranking of standings rows: one-key stable sorts, competition ranks and the
// pool's order of passes.

#include <algorithm>
#include <string>
#include <vector>

#include "data/setting_choices.h"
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

// The pool's order of players, the one order of every table that ranks them (the standings,
// the pool room, the top-ten leaders, the all-picks tallies, the pool analyst): stable passes,
// least important first, on the Monday difference (the smaller first) when the Monday pass is
// on, then the tie-break key (wins or percentage; no pass for any other method), then the sort
// key (wins, percentage, otherwise points), the greater value first. The last pass decides;
// the earlier ones break its ties; rows still equal keep the order they came in.
enum class PoolKey { MondayDiff, Wins, Pct, Points };
struct PoolOrder {
  bool Monday = false;
  TiebreakMethod Tiebreak = TiebreakMethod::NotUsed;
  SortChoice Sort = SortChoice::Confidence;
};
// The sort key of a sort choice.
PoolKey SortKeyOf(SortChoice sort);
// The passes of the order, least important first (the sort key last).
std::vector<PoolKey> PoolOrderPasses(const PoolOrder& order);

// The pool order on rows of any type: `keyOf(row, key)` gives a row's value of a key as a
// number (only the keys of the order's passes are asked for).
template <class Row, class KeyOf>
void SortByPoolOrder(std::vector<Row>& rows, const PoolOrder& order, const KeyOf& keyOf) {
  for (const PoolKey key : PoolOrderPasses(order))
    SortRowsBy(
        rows, [&](const Row& row) { return keyOf(row, key); }, key != PoolKey::MondayDiff);
}

// The settings that decide the order.
struct OrderSettings {
  TiebreakMethod Tiebreak = TiebreakMethod::NotUsed;
  MondayTiebreak Monday = MondayTiebreak::None;
  SortChoice Sort = SortChoice::Confidence;  // the standings' own sort
};

// The two keyings of the season order, both the pool order on the range's keys. Load: the
// Monday pass when the Monday tiebreaker is on. Step: the Monday pass when the tie-break
// method is the Monday game. Both then rank on the primary key.
enum class Keying { Load, Step };

// The passes of the season order, least important first (the primary key last).
std::vector<RowKey> SeasonOrderPasses(const OrderSettings& settings, Keying keying);
// The passes of the one-week view: Player alone in name order; otherwise the pool order on
// the week's keys, with the Monday pass when the Monday tiebreaker is on.
std::vector<RowKey> WeekOrderPasses(const OrderSettings& settings, bool namesOrder);
// The passes of the season view: Player alone in name order, otherwise SRank.
std::vector<RowKey> SeasonViewPasses(bool namesOrder);

// Orders the rows (entering in player order) by the season order and ranks them.
void OrderStandings(std::vector<StandingsRow>& rows, const OrderSettings& settings, Keying keying);

}  // namespace quarvell
