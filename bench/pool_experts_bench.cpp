// The pool experts at large pool sizes. Opening at week 21 counts every player's records of
// the 30 teams over the longest record period (weeks 1 to 20); a week step between weeks 21
// and 20 adds or takes away one week of them; each then finds the fifteen games' experts,
// grades the experts' picks, sums the pool's week record and makes the captions. The sizes
// from 1,000 to 30,000 players give the growth (Complexity fits it against n log n).

#include <benchmark/benchmark.h>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "poolstats/pool_experts.h"

namespace quarvell {
namespace {

// One iteration is what the window's load runs: the spread results settled and the current
// week computed from records counted anew.
void BM_PoolExpertsOpen(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  s.CurrentWeek = kLastExpertsWeek;
  for (auto _ : bench) {
    const PoolExperts experts(s);
    benchmark::DoNotOptimize(experts.View().Lines.data());
  }
  bench.SetComplexityN(bench.range(0));
}

// One iteration is what a week step runs: the week computed and its captions made.
void BM_PoolExpertsWeekStep(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  s.CurrentWeek = kLastExpertsWeek;
  PoolExperts experts(s);
  for (auto _ : bench) {
    s.CurrentWeek = s.CurrentWeek == kLastExpertsWeek ? kLastExpertsWeek - 1 : kLastExpertsWeek;
    experts.RecomputeExperts();
    benchmark::DoNotOptimize(experts.View().Lines.data());
  }
  s.CurrentWeek = kLastExpertsWeek;
  bench.SetComplexityN(bench.range(0));
}

void GrowingPools(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}
BENCHMARK(BM_PoolExpertsOpen)->Apply(GrowingPools);
BENCHMARK(BM_PoolExpertsWeekStep)->Apply(GrowingPools);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
