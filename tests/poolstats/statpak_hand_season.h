#pragma once
// A small pool over three weeks, worked by hand in the statpak tests: a tie game, a push, an
// unplayed game, a pick naming neither team of its game, a pick byte naming no team, a player
// who missed a week, one who missed the first week, and a Monday game not yet played.
//
// Week 1: 1 beats 2 21-14 (a push at 7), 3 and 4 tie 10-10 (3 covers at +3), 5 v 6 unplayed,
//         Monday 7 beats 8 24-20 (7 covers at 3.5): 44 points.
// Week 2: 3 beats 1 20-17 (1 covers at +6), 2 beats 4 30-3 (2 covers at 10), Monday 5 beats
//         6 13-10 (6 covers at +7): 23 points.
// Week 3: 7 beats 1 28-7, Monday 9 v 10 not yet played.
//
// Ann picks in every week; Bob misses week 2 and picks a team not in the tied game of week 1;
// Cy misses week 1 and picks only the unplayed Monday game of week 3; Di's second pick of
// week 1 is the byte 31, which names no team.

#include "data/program_state.h"
#include "support/season_builder.h"

namespace quarvell::test {

inline ProgramState HandSeason() {
  ProgramState s;
  auto& g = s.SeasonGames;
  g[0][0] = PlayedGame(1, 2, 21, 14, 0, 7);
  g[0][1] = PlayedGame(3, 4, 10, 10, 3, 0);
  g[0][2] = ScheduledGame(5, 6, 0, 2);
  g[0][kMondaySlot] = PlayedGame(7, 8, 24, 20, 0, 3.5f);
  g[1][0] = PlayedGame(1, 3, 17, 20, 6, 0);
  g[1][1] = PlayedGame(2, 4, 30, 3, 0, 10);
  g[1][kMondaySlot] = PlayedGame(5, 6, 13, 10, 0, 7);
  g[2][0] = PlayedGame(7, 1, 28, 7);
  g[2][kMondaySlot] = ScheduledGame(9, 10);

  PlayerRecord ann = NamedPlayer("Ann"), bob = NamedPlayer("Bob"), cy = NamedPlayer("Cy"),
               di = NamedPlayer("Di");
  auto guess = [](PlayerRecord& p, int week, int value) {
    p.Tiebreaker[static_cast<std::size_t>(week)] = static_cast<std::uint8_t>(value);
  };
  Pick(ann, 0, 0, 1, 3), Pick(ann, 0, 1, 3, 2), Pick(ann, 0, 2, 5, 1),
      Pick(ann, 0, kMondaySlot, 7, 4);
  Pick(ann, 1, 0, 3, 2), Pick(ann, 1, 1, 2, 1), Pick(ann, 1, kMondaySlot, 5, 3);
  Pick(ann, 2, 0, 7, 1), Pick(ann, 2, kMondaySlot, 9, 2);
  guess(ann, 0, 40), guess(ann, 1, 20), guess(ann, 2, 35);
  Pick(bob, 0, 0, 2, 1), Pick(bob, 0, 1, 9, 4), Pick(bob, 0, kMondaySlot, 8, 2);
  Pick(bob, 2, 0, 1, 2), Pick(bob, 2, kMondaySlot, 10, 1);
  guess(bob, 0, 50), guess(bob, 1, 30), guess(bob, 2, 41);
  Pick(cy, 1, 0, 1, 3), Pick(cy, 1, 1, 4, 2), Pick(cy, 1, kMondaySlot, 6, 1);
  Pick(cy, 2, kMondaySlot, 9, 5);
  guess(cy, 1, 23), guess(cy, 2, 30);
  Pick(di, 0, 0, 1, 2), Pick(di, 0, 1, 31, 5);
  Pick(di, 1, 0, 3, 1), Pick(di, 1, 1, 2, 3), Pick(di, 1, kMondaySlot, 5, 2);
  Pick(di, 2, 0, 7, 4);
  guess(di, 0, 44), guess(di, 1, 25), guess(di, 2, 0);
  s.PoolPlayers = {ann, bob, cy, di};

  s.PointSpreads = "No";
  s.PoolSort = "Confidence";
  s.TBMethod = "MonGame";
  s.SecondaryTB = "Monday";
  s.MondayPts = "TotalPoints";
  s.CurrentWeek = 3;
  return s;
}

}  // namespace quarvell::test
