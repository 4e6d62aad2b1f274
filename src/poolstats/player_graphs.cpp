/*
 * Counts the weekly graded records that the player graphs chart, and turns them into drawings. The
 * pool's weeks are summed over every player once, when PlayerGraphs is built, after the spread
 * results are settled. Each Select grades one player's weeks by the same grading mode.
 * DrawPlayerGraph works only from those stored weeks: it scales the pool's figures per player who
 * played and formats the season boxes with "##0.00".
 */
#include "poolstats/player_graphs.h"

#include <algorithm>

#include "data/name_order.h"
#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

constexpr const char* kBoxPattern = "##0.00";

// Grades every player with one PreparedWeeks built for the whole season. Each week's wins, losses,
// ties and half points are added into that pool week, and a player adds 1 to Played for each week
// in which his tally reports play.
PoolGraphWeeks CountPoolWeeks(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                              GradingMode mode) {
  PoolGraphWeeks pool;
  const PreparedWeeks prepared(games, mode, 0, kWeeks - 1);
  std::array<Tally, kWeeks> each{};
  for (const PlayerRecord& player : players) {
    const Tally season = GradeWeeks(prepared, player, 0, kWeeks - 1, each.data());
    for (std::size_t w = 0; w < each.size(); ++w) {
      GraphPoolWeek& week = pool.Weeks[w];
      week.Wins += each[w].W();
      week.Losses += each[w].L();
      week.Ties += each[w].T();
      week.HalfPoints += each[w].HalfPts();
      week.Played += each[w].Played() ? 1 : 0;
    }
    // Counted from the season tally, so a player with picks in several weeks adds 1 here, not 1
    // per week.
    if (season.Played()) ++pool.PlayersWithPicks;
  }
  return pool;
}

PlayerGraphWeeks CountPlayerWeeks(const SeasonGames& games, const PlayerRecord& player,
                                  GradingMode mode) {
  PlayerGraphWeeks result;
  const PreparedWeeks prepared(games, mode, 0, kWeeks - 1);
  std::array<Tally, kWeeks> each{};
  GradeWeeks(prepared, player, 0, kWeeks - 1, each.data());
  for (std::size_t w = 0; w < each.size(); ++w) {
    const Tally t = each[w];
    result.Weeks[w] = {t.W(), t.L(), t.T(), t.HalfPts()};
    // Only a week with a won, lost or tied pick counts. This count is the divisor of the player's
    // average in DrawPlayerGraph.
    if (t.W() + t.L() + t.T() > 0) ++result.GradedWeeks;
  }
  return result;
}

// A pool figure per player who played, in single precision; 0 for a week nobody played.
float PerPlayer(double figure, int played) {
  return played > 0 ? static_cast<float>(figure / played) : 0.0f;
}

std::string Box(double value) { return FormatNumber(value, kBoxPattern); }

}  // namespace

PoolGraphWeeks GetTotalPoolRegRecord(const SeasonGames& games,
                                     const std::vector<PlayerRecord>& players) {
  return CountPoolWeeks(games, players, GradingMode::StraightUp);
}

PoolGraphWeeks GetTotalPoolPsRecord(const SeasonGames& games,
                                    const std::vector<PlayerRecord>& players) {
  return CountPoolWeeks(games, players, GradingMode::AgainstSpread);
}

PlayerGraphWeeks GetPlayerRegRecord(const SeasonGames& games, const PlayerRecord& player) {
  return CountPlayerWeeks(games, player, GradingMode::StraightUp);
}

PlayerGraphWeeks GetPlayerPsRecord(const SeasonGames& games, const PlayerRecord& player) {
  return CountPlayerWeeks(games, player, GradingMode::AgainstSpread);
}

PlayerGraph DrawPlayerGraph(PlayerGraphMethod method, const PlayerGraphWeeks& player,
                            const PoolGraphWeeks& pool) {
  PlayerGraph graph;
  if (method == PlayerGraphMethod::WinPct) {
    // Percentages run from 0 to 100, marked every 10. Only the averages are set under this method,
    // so both totals stay empty.
    graph.AxisMax = 100;
    graph.AxisTicks = 10;
    int pw = 0, pl = 0, pt = 0, qw = 0, ql = 0, qt = 0;
    for (std::size_t w = 0; w < kWeeks; ++w) {
      const GraphPlayerWeek& p = player.Weeks[w];
      const GraphPoolWeek& q = pool.Weeks[w];
      graph.PlayerValues[w] = GetWinPct(p.Wins, p.Losses, p.Ties);
      graph.PoolValues[w] = GetWinPct(q.Wins, q.Losses, q.Ties);
      pw += p.Wins, pl += p.Losses, pt += p.Ties;
      qw += q.Wins, ql += q.Losses, qt += q.Ties;
    }
    // The averages come from the season's summed counts, not from the mean of the weekly
    // percentages, so a week with more graded picks weighs more.
    graph.PlayerAverage = Box(GetWinPct(pw, pl, pt));
    graph.PoolAverage = Box(GetWinPct(qw, ql, qt));
    return graph;
  }

  const bool wins = method == PlayerGraphMethod::Wins;
  // "Wins" uses an axis top of 15 with a step for each win; points use a top of 120 in 12 steps.
  graph.AxisMax = wins ? 15 : 120.0;
  graph.AxisTicks = wins ? 15 : 12;
  float playerSum = 0, poolSum = 0;
  int weeksPlayed = 0;
  for (std::size_t w = 0; w < kWeeks; ++w) {
    const GraphPlayerWeek& p = player.Weeks[w];
    const GraphPoolWeek& q = pool.Weeks[w];
    graph.PlayerValues[w] = wins ? static_cast<float>(p.Wins) : p.Points();
    // Half points become points before dividing: 170 half points over 10 players who played give
    // 8.5. The conditional mixes int and double, so wins are also divided as double.
    graph.PoolValues[w] = PerPlayer(wins ? q.Wins : q.HalfPoints / 2.0, q.Played);
    playerSum += graph.PlayerValues[w];
    poolSum += graph.PoolValues[w];
    // Only weeks in which some player played count toward the pool's average. A week nobody played
    // still adds its 0 to the pool's sum.
    if (q.Played > 0) ++weeksPlayed;
  }
  graph.PlayerTotal = Box(playerSum);
  // Example: 24 points over 3 graded weeks give "8.00". With no graded weeks the sum, 0, is
  // divided by 1.
  graph.PlayerAverage = Box(playerSum / static_cast<float>(std::max(player.GradedWeeks, 1)));
  graph.PoolTotal = Box(poolSum);
  graph.PoolAverage = Box(poolSum / static_cast<float>(std::max(weeksPlayed, 1)));
  return graph;
}

std::string PlayerGraphBitmapText(const std::string& storedName) {
  return "A Windows Bitmap file has been created showing " + TrimBlanks(storedName) + "'s" +
         " season record against the rest of the pool.";
}

PlayerGraphs::PlayerGraphs(ProgramState& state)
    : state_(state), mode_(GradingModeFor(state.PointSpreads)) {
  SettleSpreadResults(state);
  if (mode_ == GradingMode::AgainstSpread) {
    pool_ = GetTotalPoolPsRecord(state.SeasonGames, state.PoolPlayers);
  } else {
    pool_ = GetTotalPoolRegRecord(state.SeasonGames, state.PoolPlayers);
  }
  std::vector<std::string> names;
  names.reserve(state.PoolPlayers.size());
  for (const PlayerRecord& p : state.PoolPlayers) names.push_back(p.Name);
  // listOrder_ holds pool indexes in name order, the values that NameOf and Select take.
  listOrder_ = OrderByName(names);
}

const std::string& PlayerGraphs::NameOf(int playerIndex) const {
  // The caller must pass a valid pool index; unlike Select, this does not check the range.
  return state_.PoolPlayers[static_cast<std::size_t>(playerIndex)].Name;
}

void PlayerGraphs::Select(int playerIndex) {
  // Both are cleared first, so an out-of-range index leaves no chosen player and none of the
  // previous choice's weeks.
  player_ = {};
  selected_ = -1;
  if (playerIndex < 0 || playerIndex >= state_.PoolSize()) return;
  selected_ = playerIndex;
  const PlayerRecord& player = state_.PoolPlayers[static_cast<std::size_t>(playerIndex)];
  player_ = mode_ == GradingMode::AgainstSpread ? GetPlayerPsRecord(state_.SeasonGames, player)
                                                : GetPlayerRegRecord(state_.SeasonGames, player);
}

std::string PlayerGraphs::Title() const {
  return selected_ < 0 ? std::string{} : NameOf(selected_);
}

}  // namespace quarvell
