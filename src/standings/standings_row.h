#pragma once
// One player's line of the pool standings: the shown week's record and the range's record.

namespace quarvell {

// Counters are plain ints: a range of 21 weeks holds at most 315 games and a pool may hold
// tens of thousands of players, so nothing here is narrowed to the widths of the files.
struct StandingsRow {
  int Player = 0;  // index into the pool's players
  int W = 0;       // shown week: wins, losses, ties
  int L = 0;
  int T = 0;
  int TW = 0;  // range of weeks: wins, losses, ties
  int TL = 0;
  int TT = 0;
  float Pts = 0;             // confidence points earned in the shown week
  float TPts = 0;            // confidence points earned over the range
  int TB = 0;                // Monday tiebreaker difference of the shown week
  float Pct = 0;             // winning percentage of the shown week
  float TPct = 0;            // winning percentage over the range
  int SRank = 0;             // season rank: competition rank on the primary key over the range
  bool PlayedWeek = false;   // at least one pick in the shown week
  bool PlayedRange = false;  // at least one pick in the range

  friend bool operator==(const StandingsRow&, const StandingsRow&) = default;
};

}  // namespace quarvell
