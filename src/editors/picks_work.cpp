/*
 * Copies picks between pool records and working records. MakePicksWork copies every week and slot
 * and widens each guess to 16 bits. CopyPicks goes back the other way: it narrows each guess to a
 * byte and copies the points only on request. PoolWithPicks merges one player per call for a save,
 * and ApplyPicks merges into the pool in place.
 */
#include "editors/picks_work.h"

#include "data/game_record.h"

namespace quarvell {
namespace {

void CopyPicks(const PicksWorkRecord& from, bool withConfidence, PlayerRecord& to) {
  for (int w = 0; w < kWeeks; ++w) {
    for (int s = 0; s < kSlots; ++s) {
      to.Picks[w][s] = from.Picks[w][s];
      if (withConfidence) to.ConfPts[w][s] = from.ConfPts[w][s];
    }
    // The cast keeps the low byte, so a guess of 300 would be stored as 44.
    to.Tiebreaker[w] = static_cast<std::uint8_t>(from.Tiebreaker[w]);
  }
}

}  // namespace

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

PlayerAt PoolWithPicks(const std::vector<PlayerRecord>& pool, const PicksWork& work,
                       bool withConfidence) {
  // The single captured record is overwritten on each call, so a returned reference holds only
  // until the next call. The pool and work are captured by reference and must outlive the
  // callable.
  return [&pool, &work, withConfidence,
          player = PlayerRecord{}](std::size_t index) mutable -> const PlayerRecord& {
    player = pool[index];
    // A player with no working record is given exactly as stored.
    if (index < work.size()) CopyPicks(work[index], withConfidence, player);
    return player;
  };
}

void ApplyPicks(std::vector<PlayerRecord>& pool, const PicksWork& work, bool withConfidence) {
  for (std::size_t p = 0; p < pool.size() && p < work.size(); ++p)
    CopyPicks(work[p], withConfidence, pool[p]);
}

}  // namespace quarvell
