/*
 * Copies each pool player's picks, confidence points and tiebreakers into a work table by index,
 * and back. PoolWithPicks starts from a copy of the pool, so every other player field is kept.
 */
#include "core/picks_work.h"

#include "core/game_record.h"

namespace quarvell {

PicksWork MakePicksWork(const std::vector<PlayerRecord>& pool) {
  PicksWork work(pool.size());
  for (std::size_t p = 0; p < pool.size(); ++p) {
    const PlayerRecord& from = pool[p];
    PicksWorkRecord& to = work[p];
    for (int w = 0; w < kWeeks; ++w) {
      for (int s = 0; s < kSlots; ++s) {
        to.Picks[w][s] = from.Picks[w][s];
        to.ConfPts[w][s] = from.ConfPts[w][s];
      }
      to.Tiebreaker[w] = from.Tiebreaker[w];
    }
  }
  return work;
}

std::vector<PlayerRecord> PoolWithPicks(const std::vector<PlayerRecord>& pool,
                                        const PicksWork& work, bool withConfidence) {
  std::vector<PlayerRecord> out = pool;
  // Only indexes present in both tables are written, so any extra players keep their stored picks.
  // Confidence points come back only when withConfidence is set.
  for (std::size_t p = 0; p < out.size() && p < work.size(); ++p) {
    PlayerRecord& to = out[p];
    const PicksWorkRecord& from = work[p];
    for (int w = 0; w < kWeeks; ++w) {
      for (int s = 0; s < kSlots; ++s) {
        to.Picks[w][s] = from.Picks[w][s];
        if (withConfidence) to.ConfPts[w][s] = from.ConfPts[w][s];
      }
      to.Tiebreaker[w] = static_cast<std::uint8_t>(from.Tiebreaker[w]);
    }
  }
  return out;
}

}  // namespace quarvell
