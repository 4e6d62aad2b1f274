// The top-ten leaders and the all-picks report's tallies, order and text lines over a whole
// season for pools of 1,000, 10,000 and 30,000 players: each grades every pick once and sorts
// the rows with stable sorts, so the time should grow no faster than n log n (a pool of 1,000
// still fits the processor's cache, the larger ones do not).

#include <benchmark/benchmark.h>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "sheets/all_picks.h"
#include "sheets/all_picks_report.h"
#include "sheets/top_ten_leaders.h"

namespace quarvell {
namespace {

void BM_ComputeLeaders(benchmark::State& st) {
  ProgramState state = FullSeason(static_cast<int>(st.range(0)));
  const int lastWeek = LastWeekIndexFor(state.CurrentWeek);
  for (auto _ : st) {
    const TopTenLeaders leaders = ComputeLeaders(state, lastWeek);
    benchmark::DoNotOptimize(leaders.SeasonLeaders.data());
  }
  st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_ComputeLeaders)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// What the all-picks OK does for the text file: the tallies in standings order and the lines
// of every player.
void BM_AllPicksTalliesOrderAndText(benchmark::State& st) {
  ProgramState state = FullSeason(static_cast<int>(st.range(0)));
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  const ActivePlayers active = CountActivePlayers(state.PoolPlayers, state.CurrentWeek);
  std::size_t lines = 0;
  for (auto _ : st) {
    const std::vector<AllPicksTally> tallies = BuildTallies(state, true);
    const AllPicksReport report(state, tallies, active, {.NameAbbrs = false, .Entire = true});
    lines = report.Lines("21").size();
    benchmark::DoNotOptimize(lines);
  }
  st.counters["lines"] = static_cast<double>(lines);
  st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_AllPicksTalliesOrderAndText)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
