#pragma once
// The player analyst as its window shows it: one player's record over a range of weeks,
// broken down by category, in nine summary lines and four lists of team and division lines.
// The window hands each player choice and week step to Recompute and shows View().

#include <array>
#include <string>
#include <vector>

#include "analysts/player_tallies.h"
#include "data/program_state.h"

namespace quarvell {

// The caption labels beside the summary lines, in summary order (A, B, C, F, G, D, E, H, J).
inline constexpr std::array<const char*, kSummaryRecords> kSummaryCaptions = {
    " Overall Record ", " AFC Home Teams ", " AFC Road Teams ",
    " NFC Home Teams ", " NFC Road Teams ", " AFC Favorites ",
    " AFC Underdogs ",  " NFC Favorites ",  " NFC Underdogs "};

// The column headers: the summary lines' and the frames' of the team and division lists,
// naming the value shown.
std::string WonLossHeader(bool showPoints);    // "Gms     W   L T    Pct."
std::string TeamsHeader(bool showPoints);      // " Teams         W  L T   Pct. "
std::string DivisionsHeader(bool showPoints);  // " Divisions     W  L T   Pct. "

// What the window shows for the player and weeks on view.
struct PlayerAnalystView {
  std::array<std::string, kSummaryRecords> SummaryLines{};
  std::array<std::string, kTeams> TeamInvolvingLines{};  // team numbers 1..30
  std::array<std::string, kAnalystDivisions> DivInvolvingLines{};
  std::array<std::string, kTeams> TeamBettingOnLines{};
  std::array<std::string, kAnalystDivisions> DivBettingOnLines{};
};

// A player of the window's player list.
struct AnalystPlayerEntry {
  std::string Name;  // as stored, 18 blank-padded characters
  int PoolIndex = 0;
};

class PlayerAnalyst {
 public:
  // Opens the analyst on the program's tables: the spread results of all 21 weeks are settled
  // when PointSpreads is "Yes".
  explicit PlayerAnalyst(ProgramState& state);

  // The pool's players in the shared name order, each with its index in the pool.
  std::vector<AnalystPlayerEntry> PlayerList() const;

  // Tallies player `poolIndex` over week indexes startWeekIndex..CurrentWeek - 1 and makes the
  // lines (a player not in the pool shows zero records).
  void Recompute(int poolIndex, int startWeekIndex);

  bool ShowPoints() const;
  int Player() const { return player_; }
  int StartWeekIndex() const { return startWeekIndex_; }
  int EndWeek() const { return endWeek_; }
  const PlayerAnalystTallies& Tallies() const { return tallies_; }
  const PlayerAnalystView& View() const { return view_; }
  const ProgramState& State() const { return state_; }

 private:
  ProgramState& state_;
  int player_ = -1;
  int startWeekIndex_ = 0;
  int endWeek_ = 1;
  PlayerAnalystTallies tallies_;
  PlayerAnalystView view_;
};

}  // namespace quarvell
