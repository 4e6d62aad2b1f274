#pragma once
// The pool's totals of one week: every player's graded picks of that week summed for the
// whole pool. The pool statpak adds them up week by week; the pool experts take their wins,
// losses and ties. (The player graphs count all 21 weeks in one pass of their own.)

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

// Counters are 32-bit and the points are counted in halves in 64 bits, so that a pool of
// tens of thousands of players sums exactly.
struct PoolWeekTotals {
  int Wins = 0;                 // won picks of every player
  int Losses = 0;               // lost picks
  int Ties = 0;                 // tied picks: on a tied game, a push, or a team not in the game
  std::int64_t HalfPoints = 0;  // confidence points earned, in halves (a tie earns half)
  int PlayersPlayed = 0;        // players with at least one pick in the week, decided or not
  // The Monday distances (guess against the actual figure) of the players who played.
  int TiebreakSum = 0;

  double Points() const { return static_cast<double>(HalfPoints) / 2.0; }
  friend bool operator==(const PoolWeekTotals&, const PoolWeekTotals&) = default;
};

// Grades week index `weekIndex` (0..20; any other index sums nothing) of every player in `players`
// by the pool's rule in `mode`: straight up a game is decided once it has a score, against
// the spread once its spread result is settled. `measure` chooses the Monday figure (the
// total points: the two scores added, otherwise the winning margin), which counts whether or
// not the Monday game has been played.
PoolWeekTotals GetPoolWeekTotals(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                                 int weekIndex, GradingMode mode, MondayMeasure measure);

}  // namespace quarvell
