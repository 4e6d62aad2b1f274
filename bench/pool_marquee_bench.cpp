// One ranking of the pool marquee at large pool sizes: every player's picks of the week
// graded, the rows ordered by the primary key and the tie-break, and one message per player.
// The sizes from 1,000 to 30,000 players give the growth (Complexity fits it against n log n).

#include <benchmark/benchmark.h>

#include "bench/full_season.h"
#include "data/game_rules.h"
#include "data/program_state.h"
#include "data/setting_choices.h"
#include "poolstats/pool_marquee_ranking.h"

namespace quarvell {
namespace {

// The shared season with its spread results settled, as the window's load settles them.
ProgramState& Season(int players) {
  ProgramState& s = SharedFullSeason(players);
  ResolveSpreadResults(s.SeasonGames, kWeeks - 1);
  return s;
}

// Against the spread, ranked by confidence points with the Monday tie-break, as the season
// is set up; and by winning percentage with wins breaking ties.
void BM_MarqueeRanking(benchmark::State& bench, const char* poolSort, const char* tbMethod) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  const MarqueeSettings settings{GradingMode::AgainstSpread, SortChoiceOf(poolSort),
                                 TiebreakMethodOf(tbMethod), MondayTiebreak::Monday,
                                 MondayMeasure::TotalPoints};
  for (auto _ : bench) {
    MarqueeRanking ranking = RankMarqueeWeek(s.SeasonGames, s.PoolPlayers, 16, settings);
    benchmark::DoNotOptimize(ranking.Messages.data());
  }
  bench.SetComplexityN(bench.range(0));
}

#define MARQUEE_BENCH(name, ...)                          \
  BENCHMARK_CAPTURE(BM_MarqueeRanking, name, __VA_ARGS__) \
      ->Arg(1000)                                         \
      ->Arg(3000)                                         \
      ->Arg(10000)                                        \
      ->Arg(30000)                                        \
      ->Unit(benchmark::kMillisecond)                     \
      ->Complexity(benchmark::oNLogN)
MARQUEE_BENCH(points_monday, "Confidence", "MonGame");
MARQUEE_BENCH(pct_wins, "WinPct", "Wins");

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
