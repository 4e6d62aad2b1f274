#pragma once
// The pool experts of one week: for every game of the week, the pool player with the best
// record on the earlier games of either of its two teams is that game's expert; the expert's
// own pick for the game is graded, and the experts' record for the week is set beside the
// whole pool's. Only counts of wins, losses and ties: no points, no ranking settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "data/program_state.h"
#include "poolstats/expert_records.h"
#include "standings/grading.h"

namespace quarvell {

// One player's record on the games that decide one game's expert.
struct ExpertRow {
  int Player = 0;  // index in the pool
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  float Pct = 0;  // 0 without games

  friend bool operator==(const ExpertRow&, const ExpertRow&) = default;
};

// Wins, losses and ties with their percentage (0 without games). 32-bit counts: a pool of
// tens of thousands of players sums exactly.
struct ExpertRecord {
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  float Pct = 0;

  friend bool operator==(const ExpertRecord&, const ExpertRecord&) = default;
};

// One game slot of the shown week.
struct GameExpert {
  bool IsGame = false;              // both teams set; nothing else is filled otherwise
  std::optional<ExpertRow> Expert;  // none only in a pool without players
  std::uint8_t Pick = 0;            // the expert's pick for the game, as stored
  PickGrade Grade = PickGrade::NoPick;
};

struct ExpertsWeek {
  int Week = 0;  // the shown week's index; the records cover week indexes 0..Week - 1
  std::array<GameExpert, kSlots> Games{};
  ExpertRecord Experts;  // the experts' own picks of the week
  ExpertRecord Pool;     // every player's picks of the week
};

// Whether row `a` outranks row `b` as an expert: more wins, or equal wins and a higher
// percentage. Rows equal on both keep their pool order, so the earlier player stays first.
bool OutranksAsExpert(const ExpertRow& a, const ExpertRow& b);

// The experts of week index `weekIndex` (0..20; any other index holds no game) from the
// records of week indexes 0..weekIndex - 1 counted anew, graded straight up or against the
// spread as settled in `games`. A record game between the shown game's two teams counts
// twice, as it counts once for each team; a team number outside 1..30 has no record.
ExpertsWeek FindExperts(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                        int weekIndex, GradingMode mode);

// The captions of one row of the game table.
struct ExpertGameLine {
  std::string Game;  // "away at home" by city abbreviations
  std::string Player;
  std::string Record;  // wins in 2 columns, "-", losses
  std::string Pick;
  std::string Won;  // "Yes", "No", "Tie" or "***"
  std::string Winner;
  std::string WonScore;
  std::string Loser;
  std::string LossScore;

  friend bool operator==(const ExpertGameLine&, const ExpertGameLine&) = default;
};

// Everything the window shows that depends on the week.
struct ExpertsView {
  int CurrentWeek = 0;
  std::array<ExpertGameLine, kSlots> Lines{};
  std::string ExpertWLT;  // "W - L - T"
  std::string ExpertPct;  // "#0.00"
  std::string PoolWLT;
  std::string PoolPct;
  std::string CurrentWeekLabel;  // "Week N Stats"
  std::string RecordWeek;        // "Expert Records are From Week 1 to Week N-1"
};

// The captions of a computed week; `currentWeek` is the shown week (1-based).
ExpertsView MakeExpertsView(const ExpertsWeek& experts, const SeasonGames& games,
                            const std::vector<PlayerRecord>& players, const TeamTables& teams,
                            int currentWeek);

// The window's model: opens on CurrentWeek and follows it as the spinner moves it.
class PoolExperts {
 public:
  // Settles the spread results of all 21 weeks when spreads are used, then computes the
  // current week.
  explicit PoolExperts(ProgramState& state);

  // Computes the view of CurrentWeek: the records are moved from the week shown before, so a
  // week step grades only the week it adds or takes away.
  void RecomputeExperts();

  const ExpertsWeek& Week() const { return week_; }
  const ExpertsView& View() const { return view_; }

 private:
  ProgramState& state_;
  ExpertRecords records_;
  ExpertsWeek week_;
  ExpertsView view_;
};

// The week spinner's limits.
inline constexpr int kFirstExpertsWeek = 4;
inline constexpr int kLastExpertsWeek = 21;

}  // namespace quarvell
