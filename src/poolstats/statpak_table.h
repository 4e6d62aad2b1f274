#pragma once
// The player statpak's work table: one row per pool player with one entry per week, with the
// player's rank among all players in each week and in the season through each week. The
// table gains a week when the statpak's week moves up and loses one when it moves down, so
// that a step scores or subtracts a single week.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

// One week of one player. Counters are 32-bit and Monday differences are held whole.
struct StatPakWeek {
  int Wins = 0;  // W, L, T: the week's won, lost and tied picks
  int Losses = 0;
  int Ties = 0;
  float Points = 0;    // the week's confidence points: full for a win, half for a tie
  int SeasonWins = 0;  // TW, TL, TT, TPts: the running totals after this week
  int SeasonLosses = 0;
  int SeasonTies = 0;
  float SeasonPoints = 0;
  float Pct = 0;           // the week's winning percentage
  float SeasonPct = 0;     // the winning percentage of the running totals after this week
  int SRank = 0;           // rank in the season through this week
  int WRank = 0;           // rank within this week
  int SeasonTiebreak = 0;  // TTB: the running sum of Monday differences after this week
  int Tiebreak = 0;        // T/B: the week's Monday difference (0 when not played)
  bool Played = false;     // at least one pick this week, decided or not

  friend bool operator==(const StatPakWeek&, const StatPakWeek&) = default;
};

// A player's totals over the weeks scored so far; the weeks themselves are the table's
// entries (StatPakTable::Entry).
struct StatPakRow {
  int PlayerIndex = 0;  // the row's player in the pool
  int RunningWins = 0;  // over the weeks scored so far
  int RunningLosses = 0;
  int RunningTies = 0;
  float RunningPoints = 0;
  int RunningTiebreak = 0;
  int WeeksPlayed = 0;  // scored weeks in which the player made a pick
};

// The pool options the table reads.
struct StatPakSettings {
  GradingMode Mode = GradingMode::StraightUp;
  SortChoice Sort = SortChoice::Confidence;
  MondayTiebreak Monday = MondayTiebreak::None;  // Monday shows and averages the tiebreaker
  MondayMeasure Measure = MondayMeasure::TotalPoints;
};

// A row's averages over the weeks 1..c shown (c = the current week).
struct StatPakAverages {
  float Wins = 0;  // over the weeks played (0 when none)
  float Losses = 0;
  float Tiebreak = 0;  // read only with the Monday tiebreaker
  float Points = 0;
  float Pct = 0;    // the season percentage of week c (not an average)
  float WRank = 0;  // over all c weeks: every player is ranked every week
  float SRank = 0;
};

class StatPakTable {
 public:
  // Zeroed rows, row i holding player i, and no week scored. The games and players must
  // outlive the table and stay as they are while it lives (its window is modal).
  StatPakTable(const SeasonGames& games, const std::vector<PlayerRecord>& players,
               StatPakSettings settings);

  // Makes weeks 1..week the scored weeks: the first call scores them all, a later one scores
  // only the weeks added or removes only the weeks taken away. `week` is clamped to 0..21.
  void ScoreThrough(int week);
  int ScoredThrough() const { return scoredThrough_; }

  const std::vector<StatPakRow>& Rows() const { return rows_; }
  // The row of pool player `playerIndex`, or nullptr when the pool has no such player.
  const StatPakRow* RowOf(int playerIndex) const;
  const StatPakSettings& Settings() const { return settings_; }

  // Week index `weekIndex` (a scored week) of row `row`, with its ranks: SRank and WRank are 1
  // plus the number of players whose primary key (by PoolSort) is strictly greater, over the
  // season through the week and within the week. The tie-break passes of the pool's order
  // decide only the order of players with equal keys, which the statpak never shows, so the
  // ranks need only the primary key; they are counted for the row asked for, as only one
  // player is shown at a time.
  StatPakWeek Entry(int row, int weekIndex) const;

  // The averages of a row over weeks 1..currentWeek.
  StatPakAverages Averages(const StatPakRow& row, int currentWeek) const;

 private:
  // Scores week indexes first..last - 1 of every player, player by player, each week's
  // entry with its percentages and primary keys.
  void ScoreWeeks(int first, int last);
  // Takes week index `weekIndex` (the week just left by a step down) out of every row.
  void RemoveWeek(int weekIndex);

  // What one week adds to a row. It is kept for every player, as a step down takes the week
  // out of every row; the rest of an entry (running totals, percentages, ranks) is made for
  // the one row asked for. A week has at most 16 games.
  struct WeekTally {
    std::uint8_t Wins = 0;
    std::uint8_t Losses = 0;
    std::uint8_t Ties = 0;
    bool Played = false;
    float Points = 0;
    int Tiebreak = 0;
  };

  // Adds the week to a row's running totals (sign 1) or takes it away again (sign -1). Defined
  // here, so that the scoring's loop over every player and week has it inline.
  static void AddWeek(StatPakRow& row, const WeekTally& week, int sign) {
    row.RunningWins += sign * week.Wins;
    row.RunningLosses += sign * week.Losses;
    row.RunningTies += sign * week.Ties;
    row.RunningPoints += static_cast<float>(sign) * week.Points;
    row.RunningTiebreak += sign * week.Tiebreak;
    row.WeeksPlayed += sign * (week.Played ? 1 : 0);
  }
  // The week's entry, `through` holding the running totals through it (ranks not set).
  static StatPakWeek EntryOf(const WeekTally& week, const StatPakRow& through);

  const SeasonGames& games_;
  const std::vector<PlayerRecord>& players_;
  StatPakSettings settings_;
  std::vector<StatPakRow> rows_;
  // Each week's tallies together, row by row (made when the week is first scored), and the
  // primary keys of the week and of the season through it, which the ranks count.
  std::array<std::vector<WeekTally>, kWeeks> tallies_;
  std::array<std::vector<float>, kWeeks> weekKeys_;
  std::array<std::vector<float>, kWeeks> seasonKeys_;
  int scoredThrough_ = 0;
};

}  // namespace quarvell
