// The player graphs' pool weeks (every player's 21 weeks graded and summed, as the window
// counts them once at load, straight up and against the spread) and one player's weeks with
// a drawing, at pool sizes from 1,000 to 30,000 players (Complexity fits the growth).

#include <benchmark/benchmark.h>

#include "bench/full_season.h"
#include "data/game_rules.h"
#include "data/program_state.h"
#include "poolstats/player_graphs.h"

namespace quarvell {
namespace {

// The shared season with its spread results settled, as the window's load settles them.
ProgramState& Season(int players) {
  ProgramState& s = SharedFullSeason(players);
  ResolveSpreadResults(s.SeasonGames, kWeeks - 1);
  return s;
}

void BM_PoolWeeksStraightUp(benchmark::State& bench) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    const PoolGraphWeeks pool = GetTotalPoolRegRecord(s.SeasonGames, s.PoolPlayers);
    benchmark::DoNotOptimize(pool.Weeks.data());
  }
  bench.SetComplexityN(bench.range(0));
}

void BM_PoolWeeksAgainstTheSpread(benchmark::State& bench) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    const PoolGraphWeeks pool = GetTotalPoolPsRecord(s.SeasonGames, s.PoolPlayers);
    benchmark::DoNotOptimize(pool.Weeks.data());
  }
  bench.SetComplexityN(bench.range(0));
}

// The window's load (spreads settled, pool weeks, list order) and one player's choice drawn.
void BM_LoadAndChooseAPlayer(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    PlayerGraphs graphs(s);
    graphs.Select(graphs.ListOrder().front());
    const PlayerGraph graph = graphs.Draw(PlayerGraphMethod::WinPct);
    benchmark::DoNotOptimize(graph.PoolValues.data());
  }
  bench.SetComplexityN(bench.range(0));
}

#define PLAYER_GRAPHS_BENCH(name)     \
  BENCHMARK(name)                     \
      ->Arg(1000)                     \
      ->Arg(3000)                     \
      ->Arg(10000)                    \
      ->Arg(30000)                    \
      ->Unit(benchmark::kMillisecond) \
      ->Complexity(benchmark::oNLogN)
PLAYER_GRAPHS_BENCH(BM_PoolWeeksStraightUp);
PLAYER_GRAPHS_BENCH(BM_PoolWeeksAgainstTheSpread);
PLAYER_GRAPHS_BENCH(BM_LoadAndChooseAPlayer);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
