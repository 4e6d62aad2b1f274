// The pool analyst's computation at large pool sizes: every player's counted picks of a whole
// season tallied for "All Teams" or for one team, counted "In Games Involving" or "When Betting
// On", then the percentages and the order, as a choice in the window runs them. The sizes
// from 1,000 to 30,000 players give the growth (Complexity fits it against n log n).
//
// The player analyst's recompute (one player) is measured beside it.

#include <benchmark/benchmark.h>

#include "analysts/player_analyst.h"
#include "analysts/pool_analyst.h"
#include "bench/full_season.h"
#include "data/program_state.h"

namespace quarvell {
namespace {

constexpr int kDallas = 8;

enum Tally { kAllTeamsInvolving, kAllTeamsBettingOn, kTeamInvolving, kTeamBettingOn };
const char* const kLabels[] = {"All Teams, In Games Involving", "All Teams, When Betting On",
                               "Dallas, In Games Involving", "Dallas, When Betting On"};

void BM_PoolAnalyst(benchmark::State& bench, Tally tally) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  PoolAnalyst analyst(s);
  const bool involving = tally == kAllTeamsInvolving || tally == kTeamInvolving;
  analyst.ChooseWhichGames(involving ? WhichGames::Involving : WhichGames::BettingOn);
  for (auto _ : bench) {
    if (tally == kAllTeamsInvolving || tally == kAllTeamsBettingOn)
      analyst.PickCategory(0);
    else
      analyst.UseTeam(kDallas);
    benchmark::DoNotOptimize(analyst.Rows().data());
  }
  bench.SetLabel(kLabels[tally]);
  bench.SetComplexityN(bench.range(0));
}
#define POOL_ANALYST(name, tally)                \
  BENCHMARK_CAPTURE(BM_PoolAnalyst, name, tally) \
      ->Arg(1000)                                \
      ->Arg(3000)                                \
      ->Arg(10000)                               \
      ->Arg(30000)                               \
      ->Unit(benchmark::kMillisecond)            \
      ->Complexity(benchmark::oNLogN)
POOL_ANALYST(AllTeamsInvolving, kAllTeamsInvolving);
POOL_ANALYST(AllTeamsBettingOn, kAllTeamsBettingOn);
POOL_ANALYST(TeamInvolving, kTeamInvolving);
POOL_ANALYST(TeamBettingOn, kTeamBettingOn);

void BM_PlayerAnalyst(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(1000);
  PlayerAnalyst analyst(s);
  for (auto _ : bench) {
    analyst.Recompute(500, 0);
    benchmark::DoNotOptimize(analyst.View().SummaryLines.data());
  }
}
BENCHMARK(BM_PlayerAnalyst)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarvell
