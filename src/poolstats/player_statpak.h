#pragma once
// The player statpak as its window shows it: one player's week-by-week record for weeks 1 to
// the current week with the averages beside it, chosen from the list of players, stepped
// week by week. Opened from the pool standings it ranks by the standings' key until it
// closes. The window forwards each event to one member and shows what the members hold.

#include <string>
#include <vector>

#include "data/program_state.h"
#include "poolstats/statpak_table.h"

namespace quarvell {

// The column headers of the statpak, ranked by confidence points or by wins or percentage.
inline constexpr const char* kStatPakPointsHeader =
    "Week  W  L  T   Pts.  T/B   TW   TL   TT   TPts.  TTB  WRank  SRank";
inline constexpr const char* kStatPakPctHeader =
    "Week  W  L  T   Pct.  T/B   TW   TL  TT    Pct.   TTB  WRank  SRank";

// The value labels beside the table, as they read ("#0.00"; the tiebreaker " N/A" without
// the Monday tiebreaker).
struct StatPakLabels {
  std::string Wins;
  std::string Losses;
  std::string Pct;
  std::string Tb;
  std::string WRank;
  std::string SRank;
  std::string Con;
};

// A line of the player list: the name as stored (18 characters) and the player's index.
struct StatPakListItem {
  std::string Name;
  int PlayerIndex = 0;
};

// Week `week` (1-based) of a player as its 65-character line.
std::string StatPakLine(int week, const StatPakWeek& entry, bool confidence, bool monday);

// The labels of a row's averages.
StatPakLabels StatPakLabelsOf(const StatPakAverages& averages, bool monday);

class PlayerStatPak {
 public:
  // The load: keeps PoolSort and, when opened from the standings, puts StandingsSort in its
  // place; settles the spread results of all 21 weeks when spreads are used; scores, orders
  // and ranks weeks 1..CurrentWeek. No player is shown until one is selected.
  explicit PlayerStatPak(ProgramState& state);
  // Unloads, as the window does on every way of closing.
  ~PlayerStatPak();
  PlayerStatPak(const PlayerStatPak&) = delete;
  PlayerStatPak& operator=(const PlayerStatPak&) = delete;

  // The unload: SelectedPlayer 0, StatPakFromStandings false, PoolSort as it was before the
  // load. Only the first call does anything.
  void Unload();

  const std::string& ColumnHeader() const { return header_; }
  // "Confidence" ranks by points: the points columns and the points average are shown.
  bool Confidence() const { return confidence_; }
  bool Monday() const { return monday_; }
  // What the "Ranked By" label reads: " Con. Pts ", " Wins " or " Win Pct. ".
  std::string RankLabel() const;

  // The players in the shared name order, each with its index in the pool.
  const std::vector<StatPakListItem>& PlayerList() const { return list_; }
  // The list position to select at load: the player handed over by the standings, else
  // the first (-1 when the pool is empty).
  int InitialListPosition() const;

  // Shows pool player `playerIndex` for weeks 1..CurrentWeek (the list's choice). A player
  // the pool does not hold shows nothing.
  void Select(int playerIndex);
  // The player shown, or -1.
  int SelectedPlayer() const { return selected_; }
  std::string SelectedName() const;  // as listed, 18 characters

  // After the spinner moved CurrentWeek: the table gains or loses the weeks between, and
  // the selected player is shown again.
  void FollowCurrentWeek();

  // The shown player's week lines (entry w is week w + 1) and the listed lines, which hold
  // the Post Season line before week 18.
  const std::vector<std::string>& StatPakLines() const { return lines_; }
  int LineCount() const;
  std::string LineAt(int line) const;
  const StatPakLabels& Labels() const { return labels_; }

  const StatPakTable& Table() const { return table_; }
  const ProgramState& State() const { return state_; }

 private:
  void BuildStatPakLines();
  static StatPakSettings SettingsOf(ProgramState& state);

  ProgramState& state_;
  std::string savedPoolSort_;
  bool unloaded_ = false;
  std::string header_;
  bool confidence_ = false;
  bool monday_ = false;
  std::vector<StatPakListItem> list_;
  StatPakTable table_;
  int selected_ = -1;
  std::vector<std::string> lines_;
  StatPakLabels labels_;
};

}  // namespace quarvell
