// The pool room's four GETs (and panels 3 and 4 as the window runs them, their lines not yet
// made) and the player matrix's lines at growing pool sizes, on a whole season of results
// with the current week 21: every panel covers all 21 weeks, the tiebreak options ask for all
// three ordering passes.
//
//   pool_room_bench [benchmark options]
//
// The sizes run from 1,000 to 30,000 players, so the growth with the pool shows in the
// times (and in the complexity each benchmark fits).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "standings/player_matrix.h"
#include "standings/player_matrix_report.h"
#include "standings/pool_room.h"

namespace quarvell {
namespace {

ProgramState& Season(int players) {
  static std::map<int, std::unique_ptr<ProgramState>> seasons;
  auto& s = seasons[players];
  if (!s) {
    s = std::make_unique<ProgramState>(FullSeason(players));
    static_cast<TeamTables&>(*s) = DefaultTeamTables();
    s->TBMethod = "Wins";
    s->SecondaryTB = "Monday";
    s->MondayPts = "TotalPoints";
  }
  return *s;
}

RoomSettings SettingsOf(const ProgramState& s) { return RoomSettingsOf(s); }

enum Panel { kFirstLast, kHottest, kBestMN, kBestTB };

// One GET: the panel's rows, passes, order and lines, as the window asks for them.
void BM_PoolRoomGet(benchmark::State& bench, Panel panel) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  const RoomSettings settings = SettingsOf(s);
  const int week = s.CurrentWeek;
  std::size_t lines = 0;
  for (auto _ : bench) {
    std::vector<std::string> got;
    switch (panel) {
      case kFirstLast:
        got = GetFirstLastLines(s.SeasonGames, s.PoolPlayers, settings, week);
        break;
      case kHottest:
        got = GetHottestLines(s.SeasonGames, s.PoolPlayers, settings, 1, week);
        break;
      case kBestMN:
        got = GetBestMNLines(s.SeasonGames, s.PoolPlayers, settings, week);
        break;
      case kBestTB:
        got = GetBestTBLines(s.SeasonGames, s.PoolPlayers, settings, week);
        break;
    }
    lines = got.size();
    benchmark::DoNotOptimize(got.data());
  }
  bench.counters["lines"] = static_cast<double>(lines);
  bench.SetComplexityN(bench.range(0));
}
// Panels 3 and 4 as the window runs them: graded and ordered, the lines left to be made as
// the drop-down list shows them.
void BM_PoolRoomList(benchmark::State& bench, Panel panel) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  const RoomSettings settings = SettingsOf(s);
  for (auto _ : bench) {
    const RoomRangeLines got =
        panel == kBestMN ? GetBestMNList(s.SeasonGames, s.PoolPlayers, settings, s.CurrentWeek)
                         : GetBestTBList(s.SeasonGames, s.PoolPlayers, settings, s.CurrentWeek);
    benchmark::DoNotOptimize(got.Size());
  }
  bench.SetComplexityN(bench.range(0));
}

#define GROWING_POOLS \
  Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity()
BENCHMARK_CAPTURE(BM_PoolRoomGet, FirstLast, kFirstLast)->GROWING_POOLS;
BENCHMARK_CAPTURE(BM_PoolRoomGet, Hottest, kHottest)->GROWING_POOLS;
BENCHMARK_CAPTURE(BM_PoolRoomGet, BestMN, kBestMN)->GROWING_POOLS;
BENCHMARK_CAPTURE(BM_PoolRoomGet, BestTB, kBestTB)->GROWING_POOLS;
BENCHMARK_CAPTURE(BM_PoolRoomList, BestMN, kBestMN)->GROWING_POOLS;
BENCHMARK_CAPTURE(BM_PoolRoomList, BestTB, kBestTB)->GROWING_POOLS;

// The matrix as the window builds it: header lines, who is listed, the played count.
void BM_MatrixShow(benchmark::State& bench) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  PlayerMatrix matrix(s.PoolPlayers, s.TeamCityAbr);
  const int week = s.CurrentWeek - 1;
  for (auto _ : bench) {
    matrix.Build(s.SeasonGames[static_cast<std::size_t>(week)], week, true, true, true);
    benchmark::DoNotOptimize(matrix.PlayedCount());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_MatrixShow)->GROWING_POOLS;

// Every line of the matrix with confidence points, as the reports take them: the report's
// rows and the text file's lines.
void BM_MatrixAllLines(benchmark::State& bench) {
  const ProgramState& s = Season(static_cast<int>(bench.range(0)));
  PlayerMatrix matrix(s.PoolPlayers, s.TeamCityAbr);
  const int week = s.CurrentWeek - 1;
  matrix.Build(s.SeasonGames[static_cast<std::size_t>(week)], week, true, true, true);
  for (auto _ : bench) {
    const std::vector<std::string> lines =
        MatrixTextFileLines(MakeMatrixReport(matrix, s.CurrentWeek, "21"));
    benchmark::DoNotOptimize(lines.data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_MatrixAllLines)->GROWING_POOLS;

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
