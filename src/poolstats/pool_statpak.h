#pragma once
// The pool statpak: the whole pool's results week by week for weeks 1 to the current week,
// with the season's running totals, the players who played and the per-player averages of
// the current week. The totals gain a week when the week moves up and lose one when it
// moves down.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "poolstats/pool_week_totals.h"

namespace quarvell {

inline constexpr const char* kPoolStatPointsHeader =
    "Week  Won   Lost Tied   CPts.      TW     TL   TT    TPts.  Played";
inline constexpr const char* kPoolStatPctHeader =
    "Week  Won   Lost Tied    Pct.      TW     TL   TT    Pct.   Played";

// The pool's totals of one week and of the season through it.
struct PoolStatWeek {
  int Wins = 0;  // Won, Lost, Tied, CPts.: all players' picks of the week
  int Losses = 0;
  int Ties = 0;
  std::int64_t HalfPoints = 0;
  int SeasonWins = 0;  // TW, TL, TT, TPts.: the running totals after this week
  int SeasonLosses = 0;
  int SeasonTies = 0;
  std::int64_t SeasonHalfPoints = 0;
  float Pct = 0;        // the pool's winning percentage of the week
  float SeasonPct = 0;  // of the running totals after this week
  int TiebreakSum = 0;  // the Monday differences of the players who played the week
  int PlayersPlayed = 0;

  double Points() const { return static_cast<double>(HalfPoints) / 2.0; }
  double SeasonPoints() const { return static_cast<double>(SeasonHalfPoints) / 2.0; }
  friend bool operator==(const PoolStatWeek&, const PoolStatWeek&) = default;
};

struct PoolStatTotals {
  std::array<PoolStatWeek, kWeeks> Weeks{};  // Weeks[w] is week w + 1
  int RunningWins = 0;                       // over the weeks added so far
  int RunningLosses = 0;
  int RunningTies = 0;
  std::int64_t RunningHalfPoints = 0;

  // Adds a week's totals to week index `weekIndex` and to the running totals, whose values the
  // week's season fields take.
  void AddWeek(int weekIndex, const PoolWeekTotals& totals);
  // The week's and the season's percentages of week index `weekIndex`.
  void CalcPoolStatPct(int weekIndex);
  // Takes week index `weekIndex` (the week just left by a step down) out again.
  void RemovePoolStatWeek(int weekIndex);
};

// The value labels: averages per player who played the current week (the percentage is the
// pool's own), "#0.00", the confidence points "##0.00".
struct PoolStatLabels {
  std::string Wins;
  std::string Losses;
  std::string Pct;
  std::string Tb;
  std::string Con;
};

// Week `week` (1-based) of the pool as its 64-character line.
std::string PoolStatLine(int week, const PoolStatWeek& entry, bool confidence);
// The labels of week entry `entry` (the current week's).
PoolStatLabels PoolStatLabelsOf(const PoolStatWeek& entry);

class PoolStatPak {
 public:
  // The load: settles the spread results of all 21 weeks when spreads are used, then adds
  // weeks 1..CurrentWeek and shows them.
  explicit PoolStatPak(ProgramState& state);

  const std::string& ColumnHeader() const { return header_; }
  bool Confidence() const { return confidence_; }

  // Adds week indexes ScoreFromWeek..CurrentWeek - 1 of every player, rising.
  void ComputePoolStatWeeks();
  int ScoreFromWeek = 0;

  // After the spinner moved CurrentWeek: the totals gain or lose the weeks between, and the
  // lines and labels are made again.
  void FollowCurrentWeek();

  int Week() const { return shown_; }  // the week shown, 0..21
  std::string PoolWeekLabel() const;   // "Week " and the week
  // The week lines (entry w is week w + 1) and the listed lines with the Post Season line.
  const std::vector<std::string>& PoolStatLines() const { return lines_; }
  int LineCount() const;
  std::string LineAt(int line) const;
  const PoolStatLabels& Labels() const { return labels_; }
  const PoolStatTotals& Totals() const { return totals_; }
  const ProgramState& State() const { return state_; }

 private:
  void BuildPoolStatLines();

  ProgramState& state_;
  MondayMeasure measure_;
  std::string header_;
  bool confidence_ = false;
  PoolStatTotals totals_;
  int shown_ = 0;  // weeks 1..shown_ are in the totals
  std::vector<std::string> lines_;
  PoolStatLabels labels_;
};

}  // namespace quarvell
