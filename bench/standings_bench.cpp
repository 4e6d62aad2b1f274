// Grading, ordering and ranking a full season for large pools, and opening the standings
// (spread results settled, every player graded, ordered, ranked and listed).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/game_rules.h"
#include "core/program_state.h"
#include "core/season_file.h"
#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/pool_standings.h"

namespace quarvell {
namespace {

// The shipped 1997 schedule with every game of the 21 weeks scored, spreads on each game,
// and `players` players who pick every game with confidence points and a Monday guess.
ProgramState FullSeason(int players) {
  ProgramState s;
  s.SeasonGames = LoadSeasonFile(std::filesystem::path(QUARVELL_SOURCE_DIR) / "data/1997.NFL").games;
  std::mt19937 random(1997);
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  for (int w = 0; w < kWeeks; ++w) {
    for (int g = 0; g < kSlots; ++g) {
      GameRecord& game = s.SeasonGames[w][g];
      if (!game.IsGame()) continue;
      const int home = upTo(45), away = upTo(45);
      game.HomeScore = static_cast<std::uint8_t>(home);
      game.AwayScore = static_cast<std::uint8_t>(away);
      game.Winner = home > away ? game.HomeTeam : (away > home ? game.AwayTeam : 0);
      game.Loser = home > away ? game.AwayTeam : (away > home ? game.HomeTeam : 0);
      game.WinScore = static_cast<std::uint8_t>(std::max(home, away));
      game.LoseScore = static_cast<std::uint8_t>(std::min(home, away));
      (upTo(1) ? game.HomeSpread : game.AwaySpread) = static_cast<float>(upTo(28)) / 2;
    }
  }
  s.PoolPlayers.resize(static_cast<std::size_t>(players));
  for (int p = 0; p < players; ++p) {
    PlayerRecord& player = s.PoolPlayers[static_cast<std::size_t>(p)];
    player.SetName("Player " + std::to_string(100000 + p));
    for (int w = 0; w < kWeeks; ++w) {
      for (int g = 0; g < kSlots; ++g) {
        const GameRecord& game = s.SeasonGames[w][g];
        if (!game.IsGame()) continue;
        player.Picks[w][g] = upTo(1) ? game.HomeTeam : game.AwayTeam;
        player.ConfPts[w][g] = static_cast<std::uint8_t>(1 + upTo(14));
      }
      player.Tiebreaker[w] = static_cast<std::uint8_t>(20 + upTo(40));
    }
  }
  s.CurrentWeek = kWeeks;
  s.PointSpreads = "Yes";
  s.PoolSort = "Confidence";
  s.StandingsSort = "Confidence";
  ResolveSpreadResults(s.SeasonGames, kWeeks - 1);
  return s;
}

// Grade weeks 1..21 and week 21, order with the load keying, rank, order for the week view.
void BM_GradeOrderRank(benchmark::State& bench) {
  const ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  const OrderSettings order{s.TBMethod, s.SecondaryTB, s.StandingsSort};
  for (auto _ : bench) {
    StandingsGrading grading = GradeStandings(s.SeasonGames, s.PoolPlayers, 0, kWeeks - 1,
                                              GradingMode::AgainstSpread, s.MondayPts);
    OrderStandings(grading.Rows, order, Keying::Load);
    SortRows(grading.Rows, WeekOrderPasses(order, false));
    benchmark::DoNotOptimize(grading.Rows.data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_GradeOrderRank)
    ->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Opening the standings window's view: everything above plus the spread results and the
// listed lines.
void BM_OpenStandings(benchmark::State& bench) {
  ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    PoolStandings standings(s);
    benchmark::DoNotOptimize(standings.Listing().Lines.data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_OpenStandings)
    ->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
}  // namespace quarvell
