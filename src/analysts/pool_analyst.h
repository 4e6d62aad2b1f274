#pragma once
// The pool analyst as its window shows it: every player's record in one NFL category or for
// one team over weeks 1 to the current week, in the pool's order. The window forwards its
// events to the members below and lists LineCount() lines through LineAt().

#include <string>
#include <vector>

#include "analysts/pool_tallies.h"
#include "data/program_state.h"

namespace quarvell {

// The caption of the list's frame, the column header of every output (46 characters).
inline constexpr const char* kPoolAnalystHeader = " Dovidovudora        W    L   T    Pct.   Pts.";

class PoolAnalyst {
 public:
  // Opens the analyst on the program's tables, loading: the spread results of all 21 weeks
  // are settled when PointSpreads is "Yes". Nothing is computed until a category is chosen.
  explicit PoolAnalyst(ProgramState& state);

  // The window's opening: team box `team` chosen and games involving it, the loading ended and
  // the first category computed.
  void Open(int team);

  // The events of the window. Each that computes creates the rows anew, tallies weeks 1 to
  // CurrentWeek, works out the percentages and orders the rows by PoolSort (read anew).
  // A category option (0..8): category mode, that category.
  void PickCategory(int category);
  // A which-games option: while loading it only ends the loading; otherwise the current mode
  // is computed again, counted the new way.
  void ChooseWhichGames(WhichGames which);
  // A team-box choice: while loading nothing; otherwise as UseTeam.
  void ChooseTeamBox(int team);
  // "Use NFL Team": team mode (no category selected), that team.
  void UseTeam(int team);
  // After a week step (CurrentWeek moved): the current mode computed again.
  void WeekStepped();

  bool Loading() const { return loading_; }
  bool CategoryMode() const { return categoryMode_; }
  // The selected category option, or -1 in team mode.
  int Category() const { return categoryMode_ ? category_ : -1; }
  WhichGames Which() const { return which_; }
  int Team() const { return team_; }

  const std::vector<PoolAnalystRow>& Rows() const { return rows_; }
  // The list's lines: one per player, in order, each 46 characters for names of 18.
  int LineCount() const { return static_cast<int>(rows_.size()); }
  std::string LineAt(int line) const;
  std::vector<std::string> Lines() const;
  // "Category: In Games Involving All Teams", centred in 66 columns.
  std::string CategoryLine() const;
  // How many computations ran since the window opened.
  int Computations() const { return computations_; }
  const ProgramState& State() const { return state_; }

 private:
  void Compute(bool weekStep = false);

  ProgramState& state_;
  bool loading_ = true;
  bool categoryMode_ = true;
  int category_ = 0;
  int team_ = 0;
  WhichGames which_ = WhichGames::Involving;
  bool pointsShown_ = false;
  std::vector<PoolAnalystRow> rows_;
  int computations_ = 0;
  // The counts of the last computation in player order, over week indexes 0..talliedThrough_,
  // and what they counted: a week step starts from them.
  std::vector<PoolAnalystRow> tallied_;
  int talliedThrough_ = -1;
  GradingMode talliedMode_ = GradingMode::StraightUp;
  PoolTally talliedTally_;
};

// One list line: the name as stored (18 columns) and a blank; wins in 3 columns, losses in 5,
// ties in 4; the percentage "#0.0" in 7; then the points "#0.0" in 8 when PoolSort is
// "Confidence", otherwise "    N/A ".
std::string PoolAnalystLine(const std::string& name, const PoolAnalystRow& row, bool showPoints);

}  // namespace quarvell
