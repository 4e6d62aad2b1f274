#pragma once
// The pool room's first panel worked out the long way, the reference its computation is held
// to: every week of every member graded pick by pick, the whole pool ordered week by week from
// the order the week before left, each member ranked by his place; the panel's lines read from
// those ranks.

#include <algorithm>
#include <string>
#include <vector>

#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/pool_room.h"

namespace quarvell::test {

// Fresh rows with weeks 1..currentWeek graded, each week's Rank its member's place in the
// week's order (week 1 ordered from member order).
inline std::vector<RoomRow> RankPoolWeeks(const SeasonGames& games,
                                          const std::vector<PlayerRecord>& players,
                                          const RoomSettings& settings, int currentWeek) {
  std::vector<RoomRow> rows = FreshRoomRows(players.size());
  std::vector<int> order = MemberOrder(players.size());
  const PoolOrder poolOrder{settings.Monday == MondayTiebreak::Monday, settings.Tiebreak,
                            settings.Sort};
  const int last = std::min(currentWeek - 1, kWeeks - 1);
  for (int w = 0; w <= last; ++w) {
    const auto i = static_cast<std::size_t>(w);
    const int actual = GetMondayFigure(games[i][kMondaySlot], settings.Measure);
    for (RoomRow& row : rows) {
      const PlayerRecord& player = players[static_cast<std::size_t>(row.Player)];
      PickTally tally;
      for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s)
        tally.Add(GradePick(games[i][s], player.Picks[i][s], settings.Mode), player.ConfPts[i][s]);
      RoomWeek& week = row.Weeks[i];
      week.W = tally.W;
      week.L = tally.L;
      week.T = tally.T;
      week.Pts = tally.Pts;
      week.Played = tally.Played;
      week.Pct = GetWinPct(week.W, week.L, week.T, week.Pct);
      if (week.Played) week.TBDiff = GetTiebreakDiff(player.Tiebreaker[i], actual);
    }
    SortByPoolOrder(order, poolOrder, [&](int m, PoolKey key) -> float {
      const RoomWeek& week = rows[static_cast<std::size_t>(m)].Weeks[i];
      switch (key) {
        case PoolKey::MondayDiff:
          return static_cast<float>(week.TBDiff);
        case PoolKey::Wins:
          return static_cast<float>(week.W);
        case PoolKey::Pct:
          return week.Pct;
        case PoolKey::Points:
          break;
      }
      return week.Pts;
    });
    for (std::size_t p = 0; p < order.size(); ++p)
      rows[static_cast<std::size_t>(order[p])].Weeks[i].Rank = static_cast<int>(p) + 1;
  }
  return rows;
}

// Panel 1's lines for week indexes 0..last from ranked rows: each week's best is the member
// ranked 1, its worst the lowest-ranked member who played.
inline std::vector<std::string> FillFirstLast(const std::vector<RoomRow>& rows,
                                              const std::vector<PlayerRecord>& players, int last,
                                              const RoomSettings& settings) {
  last = std::min(last, kWeeks - 1);
  if (last < 0) return {};
  const auto weeks = static_cast<std::size_t>(last + 1);
  std::vector<int> best(weeks, -1), worst(weeks, -1), worstRank(weeks, 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t w = 0; w < weeks; ++w) {
      const RoomWeek& week = rows[r].Weeks[w];
      if (week.Rank == 1) best[w] = static_cast<int>(r);
      if (week.Played && week.Rank > worstRank[w]) {
        worstRank[w] = week.Rank;
        worst[w] = static_cast<int>(r);
      }
    }
  }
  return FirstLastLines(rows, players, best, worst, settings);
}

}  // namespace quarvell::test
