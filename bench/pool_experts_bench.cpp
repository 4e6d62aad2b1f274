// The pool experts of one week at large pool sizes: every player's records of the 30 teams
// over the earlier weeks, the fifteen games' experts, the experts' picks graded and the
// pool's week record; then the captions. Week 21 reads the longest record period (weeks 1 to
// 20). The sizes from 1,000 to 30,000 players give the growth (Complexity fits it against
// n log n).

#include <benchmark/benchmark.h>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "poolstats/pool_experts.h"

namespace quarvell {
namespace {

// One iteration is what a week step runs: the week computed and its captions made.
void BM_PoolExpertsWeek(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  PoolExperts experts(s);  // settles the spread results once, as the window's load does
  for (auto _ : bench) {
    experts.RecomputeExperts();
    benchmark::DoNotOptimize(experts.View().Lines.data());
  }
  bench.SetComplexityN(bench.range(0));
}

BENCHMARK(BM_PoolExpertsWeek)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
