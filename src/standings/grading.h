#pragma once
// The pool's scoring rules: one pick, one week and a range of weeks for every player, the
// Monday-night tiebreaker difference and the winning percentage.

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "data/setting_choices.h"
#include "standings/standings_row.h"

namespace quarvell {

enum class PickGrade {
  NoPick,     // nothing picked (or a byte that names no team): counts nothing
  Undecided,  // a pick on a game without a result: the player has played, nothing more
  Win,        // the winner: one win and the pick's confidence points
  Loss,       // the loser: one loss, no points
  Tie,        // a tied game, a push, or a team not in the game: one tie and half the points
};

// One pick on one game slot. Against the spread only the settled results SpreadWinner and
// SpreadLoser are read (55 = not played, 0 and 0 = push); straight up a game is undecided
// while both scores are 0.
PickGrade GradePick(const GameRecord& game, std::uint8_t pick, GradingMode mode);

// Counts of graded picks and whether any pick was made.
struct PickTally {
  int W = 0;
  int L = 0;
  int T = 0;
  float Pts = 0;
  bool Played = false;

  void Add(PickGrade grade, std::uint8_t confidence);
};

// The actual Monday figure of a week: the total points add the two scores of the Monday-night
// game; any other measure takes WinScore - LoseScore. 0 before the game is scored.
int GetMondayFigure(const GameRecord& mondayGame, MondayMeasure measure);

// The distance between a player's Monday guess and the actual figure.
int GetTiebreakDiff(std::uint8_t guess, int actualFigure);

// (wins + ties / 2) / (wins + losses + ties) x 100 in single precision; `unchanged` when no
// game counts.
float GetWinPct(int wins, int losses, int ties, float unchanged = 0);

// The grading of one recompute of the standings: rows built fresh, one per player, row r
// holding player r.
struct StandingsGrading {
  std::vector<StandingsRow> Rows;
  int PlayedWeekCount = 0;   // players with a pick in the shown week
  int PlayedRangeCount = 0;  // players with a pick in the range
};

// Sets Pct and TPct of every row from its counts.
void GetWinPct(std::vector<StandingsRow>& rows);

class RangeGrades;

// The same rows from the tallies of a graded range, into `grading` (its storage is reused):
// row r holds player r; the range's tallies go into the range counts and the end week's into
// the week counts and TB, then the percentages.
void ComposeStandings(const RangeGrades& grades, const SeasonGames& games,
                      const std::vector<PlayerRecord>& players, MondayMeasure measure,
                      StandingsGrading& grading);

}  // namespace quarvell
