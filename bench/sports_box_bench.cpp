// The sports box at large pools: Import of a whole pool into the player list (the names
// looked up and the list sorted once), and each of the five fills and the digit deal on a
// list of that many players. The sizes from 1,000 to 30,000 players give the growth
// (Complexity fits Import against n log n; the fills deal at most 100 boxes).

#include <benchmark/benchmark.h>

#include <random>

#include "data/program_state.h"
#include "sidepools/sports_box.h"
#include "sidepools/sports_box_fills.h"

namespace quarvell {
namespace {

std::vector<PlayerRecord> Pool(int players) {
  std::vector<PlayerRecord> pool(static_cast<std::size_t>(players));
  std::mt19937 gen(1);
  for (int i = 0; i < players; ++i) {
    std::string name = "Player " + std::to_string(gen() % 1000000);
    name.resize(18, ' ');
    pool[static_cast<std::size_t>(i)].Name = name;
    pool[static_cast<std::size_t>(i)].Id = static_cast<std::int16_t>(i % 32767 + 1);
  }
  return pool;
}

void BM_Import(benchmark::State& bench) {
  const auto pool = Pool(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    BoxPlayerList list;
    benchmark::DoNotOptimize(list.Import(pool));
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_Import)->RangeMultiplier(2)->Range(1000, 30000)->Complexity(benchmark::oNLogN);

void BM_Fill(benchmark::State& bench, int fill) {
  const auto pool = Pool(static_cast<int>(bench.range(0)));
  static const SeasonGames games{};
  static const TeamTable locations{};
  SportsBox box(games, locations);
  box.Load(BoxSettings(), {}, DecodeBoxOwners(""), 5);
  box.List().Import(pool);
  std::mt19937 gen(2);
  const UnitRandom random = [&gen] { return gen() / 4294967296.0; };
  for (auto _ : bench) {
    if (fill < 5)
      RunBoxFill(box, static_cast<BoxFill>(fill), random);
    else
      ShuffleDigits(box, random);
  }
}
BENCHMARK_CAPTURE(BM_Fill, OnePerBox, 0)->Arg(1000)->Arg(30000);
BENCHMARK_CAPTURE(BM_Fill, OnePerBoxRandomize, 1)->Arg(1000)->Arg(30000);
BENCHMARK_CAPTURE(BM_Fill, TotallyRandomizedGrid, 2)->Arg(1000)->Arg(30000);
BENCHMARK_CAPTURE(BM_Fill, EqualNumber, 3)->Arg(1000)->Arg(30000);
BENCHMARK_CAPTURE(BM_Fill, EqualRandomize, 4)->Arg(1000)->Arg(30000);
BENCHMARK_CAPTURE(BM_Fill, RandomizeDigits, 5)->Arg(1000)->Arg(30000);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
