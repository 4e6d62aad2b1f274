// The statpaks' computation at large pool sizes, without their windows: the player statpak's
// load (every player's 21 weeks scored, each week ordered and ranked twice) and a week step
// down and back up, and the pool statpak's load. The sizes from 1,000 to 30,000 players give
// the growth (Complexity fits it against n log n).

#include <benchmark/benchmark.h>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "poolstats/player_statpak.h"
#include "poolstats/pool_statpak.h"

namespace quarvell {
namespace {

void BM_PlayerStatPakLoad(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    PlayerStatPak statPak(s);
    statPak.Select(0);
    benchmark::DoNotOptimize(statPak.StatPakLines().data());
  }
  bench.SetComplexityN(bench.range(0));
}

// One iteration is a step down and one back up.
void BM_PlayerStatPakWeekSteps(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  PlayerStatPak statPak(s);
  statPak.Select(0);
  for (auto _ : bench) {
    s.CurrentWeek = 20;
    statPak.FollowCurrentWeek();
    s.CurrentWeek = 21;
    statPak.FollowCurrentWeek();
    benchmark::DoNotOptimize(statPak.StatPakLines().data());
  }
  bench.SetComplexityN(bench.range(0));
}

void BM_PoolStatPakLoad(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    PoolStatPak statPak(s);
    benchmark::DoNotOptimize(statPak.PoolStatLines().data());
  }
  bench.SetComplexityN(bench.range(0));
}

#define STATPAK_BENCH(name)           \
  BENCHMARK(name)                     \
      ->Arg(1000)                     \
      ->Arg(3000)                     \
      ->Arg(10000)                    \
      ->Arg(30000)                    \
      ->Unit(benchmark::kMillisecond) \
      ->Complexity(benchmark::oNLogN)
STATPAK_BENCH(BM_PlayerStatPakLoad);
STATPAK_BENCH(BM_PlayerStatPakWeekSteps);
STATPAK_BENCH(BM_PoolStatPakLoad);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
