#pragma once
// The player graphs: one player's 21 weeks charted against the pool's, as wins, confidence
// points or winning percentage, with the player's and the pool's season figures in four
// boxes. The pool's weeks are counted once when the window loads, the player's on every
// choice; each drawing is made from the stored weeks. The window (ui/player_graphs_window.h)
// writes a drawing into its chart.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "data/program_state.h"
#include "standings/grading.h"

namespace quarvell {

// The "Graph Using" options, by their index.
enum class PlayerGraphMethod { Wins = 0, ConfidencePoints = 1, WinPct = 2 };

// The file the BMP command writes, in the program folder.
inline constexpr const char* kPlayerGraphBitmap = "PlayerGraph.bmp";

// One week of the chosen player: graded picks only.
struct GraphPlayerWeek {
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;        // a tied game, a push, or a pick on a team not in the game
  int HalfPoints = 0;  // confidence points of the won picks plus half those of the tied

  float Points() const { return static_cast<float>(HalfPoints) / 2.0f; }
  friend bool operator==(const GraphPlayerWeek&, const GraphPlayerWeek&) = default;
};

struct PlayerGraphWeeks {
  std::array<GraphPlayerWeek, kWeeks> Weeks{};  // by week index
  int GradedWeeks = 0;                          // weeks with at least one graded pick
};

// One week of the whole pool. The sums are 32-bit and the points are counted in halves in
// 64 bits, so that a pool of any size sums exactly.
struct GraphPoolWeek {
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  std::int64_t HalfPoints = 0;
  int Played = 0;  // players with at least one pick in the week, decided or not

  friend bool operator==(const GraphPoolWeek&, const GraphPoolWeek&) = default;
};

struct PoolGraphWeeks {
  std::array<GraphPoolWeek, kWeeks> Weeks{};  // by week index
  int PlayersWithPicks = 0;                   // players with a pick anywhere in weeks 1..21
};

// Every player's picks of the 21 weeks summed week by week, straight up; the Ps form grades
// against the spread results already settled in `games`.
PoolGraphWeeks GetTotalPoolRegRecord(const SeasonGames& games,
                                     const std::vector<PlayerRecord>& players);
PoolGraphWeeks GetTotalPoolPsRecord(const SeasonGames& games,
                                    const std::vector<PlayerRecord>& players);

// One player's graded picks of the 21 weeks, straight up or against the settled spreads. A
// pick on an undecided game counts nothing, not even the week.
PlayerGraphWeeks GetPlayerRegRecord(const SeasonGames& games, const PlayerRecord& player);
PlayerGraphWeeks GetPlayerPsRecord(const SeasonGames& games, const PlayerRecord& player);

// What one drawing writes: the value axis, the player's series and the pool's, and the four
// boxes' texts ("##0.00"; the two totals empty under "Win Pct.").
struct PlayerGraph {
  double AxisMax = 0;
  // The value steps; under "Confidence Points" the window takes a tenth of the top it reads
  // back from the chart instead.
  int AxisTicks = 0;
  std::array<float, kWeeks> PlayerValues{};
  std::array<float, kWeeks> PoolValues{};
  std::string PlayerTotal;    // txtPlTot
  std::string PlayerAverage;  // TxtPlAvg
  std::string PoolTotal;      // txtPoolTot
  std::string PoolAverage;    // TxtPoolAvg
};

// The drawing of `method` from the stored weeks. Under "Wins" and "Confidence Points" the
// pool's value of a week is its figure per player who played (0 for a week nobody played);
// the player's average divides by the graded weeks and the pool's by the weeks anybody
// played (each by 1 when there are none). Under "Win Pct." both series are the weeks'
// percentages and the averages are those of the season's summed counts.
PlayerGraph DrawPlayerGraph(PlayerGraphMethod method, const PlayerGraphWeeks& player,
                            const PoolGraphWeeks& pool);

// The box after the bitmap was written, for the player's name as stored.
std::string PlayerGraphBitmapText(const std::string& storedName);

// The window's data: the pool's weeks counted at load, the player chosen and his weeks.
class PlayerGraphs {
 public:
  // The load: settles the spread results of all 21 weeks when spreads are used, then counts
  // the pool's weeks by the pool's rule.
  explicit PlayerGraphs(ProgramState& state);

  // The players in the shared name order, as pool indexes.
  const std::vector<int>& ListOrder() const { return listOrder_; }
  // The name of pool player `playerIndex` as stored (18 characters).
  const std::string& NameOf(int playerIndex) const;

  // Counts the weeks of pool player `playerIndex` (the list's choice); an index the pool does
  // not hold chooses nobody.
  void Select(int playerIndex);
  int SelectedPlayer() const { return selected_; }
  // The chart's title: the chosen player's name as stored, empty before a choice.
  std::string Title() const;

  PlayerGraph Draw(PlayerGraphMethod method) const {
    return DrawPlayerGraph(method, player_, pool_);
  }

  const PoolGraphWeeks& PoolWeeks() const { return pool_; }

 private:
  const ProgramState& state_;
  GradingMode mode_;
  PoolGraphWeeks pool_;
  PlayerGraphWeeks player_;
  std::vector<int> listOrder_;
  int selected_ = -1;
};

}  // namespace quarvell
