#pragma once
// Picks entry's working copy of every player's picks for the whole season: the user moves
// freely between players and weeks, and only OK copies it back into the pool.

#include <array>
#include <cstdint>
#include <vector>

#include "data/player_record.h"

namespace quarvell {

struct PicksWorkRecord {
  WeekSlotBytes Picks{};                      // team picked per week index and slot index, 0 = none
  WeekSlotBytes ConfPts{};                    // confidence points, 0 = none
  std::array<std::int16_t, 22> Tiebreaker{};  // the Monday-night guess per week index
};

// One record per player, indexed like the pool: weeks 1..21 and slots 1..15 copied, the
// guesses widened.
using PicksWork = std::vector<PicksWorkRecord>;
PicksWork MakePicksWork(const std::vector<PlayerRecord>& pool);

// The pool with the working copy's weeks 1..21 and slots 1..15: the picks, the confidence
// points only when `withConfidence` (otherwise the stored points stay), and each week's
// guess narrowed to a byte. Names, identifiers and the unused bytes stay as they are.
// PoolWithPicks gives it player by player for a save, without a copy of the pool;
// ApplyPicks makes it of the pool in place.
PlayerAt PoolWithPicks(const std::vector<PlayerRecord>& pool, const PicksWork& work,
                       bool withConfidence);
void ApplyPicks(std::vector<PlayerRecord>& pool, const PicksWork& work, bool withConfidence);

}  // namespace quarvell
