// The pool standings at large pool sizes: reading the pool file from disk, grading a whole
// season, ordering and ranking, and the standings' own work on opening and on each change.
//
// BM_ReadGradeOrderRank reads the pool file and grades, orders and ranks it in the same run,
// and reports the medians of each part and their ratio (grading and ordering against the
// plain read of the file's bytes). Run it with --benchmark_filter=ReadGradeOrderRank.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "platform/number_format.h"
#include "platform/safe_file.h"
#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/pool_standings.h"
#include "tests/support/fresh_standings.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

// The pool files of the sizes measured, written once into a folder of this run and removed
// at its end.
class PoolFiles {
 public:
  ~PoolFiles() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  static PoolFiles& Get() {
    static PoolFiles files;
    return files;
  }
  fs::path For(const ProgramState& s) {
    if (folder_.empty()) {
      folder_ = fs::temp_directory_path() / ("quarvell-bench-" + std::to_string(::getpid()));
      fs::create_directories(folder_);
    }
    const fs::path file = folder_ / ("Pool" + std::to_string(s.PoolSize()) + ".dat");
    if (!fs::exists(file)) {
      std::string bytes(s.PoolPlayers.size() * kPlayerRecordSize, '\0');
      for (std::size_t i = 0; i < s.PoolPlayers.size(); ++i)
        EncodePlayer(s.PoolPlayers[i], bytes.data() + i * kPlayerRecordSize);
      std::ofstream(file, std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return file;
  }

 private:
  fs::path folder_;
};

// The file's bytes read into memory as plainly as the C library allows: one buffer of the
// file's size, one read. This is the machine's read speed from the disk cache.
std::string PlainRead(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::FILE* f = std::fopen(file.c_str(), "rb");
  const std::size_t got = f ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
  if (f) std::fclose(f);
  bytes.resize(got);
  return bytes;
}

// What opening the standings grades and orders: the season order with the load keying and
// ranks, then the week order of the one-week view.
StandingsGrading GradeOrderRank(const ProgramState& s) {
  const OrderSettings order{TiebreakMethodOf(s.TBMethod), MondayTiebreakOf(s.SecondaryTB),
                            SortChoiceOf(s.StandingsSort)};
  StandingsGrading grading = test::GradeStandings(s.SeasonGames, s.PoolPlayers, 0, kWeeks - 1,
                                                  GradingMode::AgainstSpread, s.MondayPts);
  OrderStandings(grading.Rows, order, Keying::Load);
  SortRows(grading.Rows, WeekOrderPasses(order, false));
  return grading;
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Read the pool file, decode it, grade, order and rank, all in one iteration. The main time
// is grading plus ordering; the counters are medians over the iterations: the plain read,
// the program's own read (ReadWholeFile), the decoding of the records, grading and ordering,
// and the ratio of grading and ordering to the plain read.
void BM_ReadGradeOrderRank(benchmark::State& bench) {
  ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  const fs::path file = PoolFiles::Get().For(s);
  std::vector<double> plain, program, decode, gradeOrder;
  for (auto _ : bench) {
    const auto t0 = Clock::now();
    const std::string bytes = PlainRead(file);
    const auto t1 = Clock::now();
    const auto again = ReadWholeFile(file);
    const auto t2 = Clock::now();
    s.PoolPlayers = DecodePool(bytes);
    const auto t3 = Clock::now();
    const StandingsGrading grading = GradeOrderRank(s);
    const auto t4 = Clock::now();
    benchmark::DoNotOptimize(grading.Rows.data());
    benchmark::DoNotOptimize(again->data());
    plain.push_back(Ms(t1 - t0));
    program.push_back(Ms(t2 - t1));
    decode.push_back(Ms(t3 - t2));
    gradeOrder.push_back(Ms(t4 - t3));
    bench.SetIterationTime(Ms(t4 - t3) / 1000);
  }
  const double read = Median(plain);
  bench.counters["read_ms"] = read;
  bench.counters["read_GBps"] = static_cast<double>(fs::file_size(file)) / (read * 1e6);
  bench.counters["program_read_ms"] = Median(program);
  bench.counters["decode_ms"] = Median(decode);
  bench.counters["grade_order_ms"] = Median(gradeOrder);
  bench.counters["ratio"] = Median(gradeOrder) / read;
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_ReadGradeOrderRank)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Grading alone: every week of the season and the end week.
void BM_Grade(benchmark::State& bench) {
  const ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    StandingsGrading grading = test::GradeStandings(s.SeasonGames, s.PoolPlayers, 0, kWeeks - 1,
                                                    GradingMode::AgainstSpread, s.MondayPts);
    benchmark::DoNotOptimize(grading.Rows.data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_Grade)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Ordering alone: the season order with ranks and the week order, on graded rows.
void BM_OrderRank(benchmark::State& bench) {
  const ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  const OrderSettings order{TiebreakMethodOf(s.TBMethod), MondayTiebreakOf(s.SecondaryTB),
                            SortChoiceOf(s.StandingsSort)};
  const StandingsGrading graded = test::GradeStandings(s.SeasonGames, s.PoolPlayers, 0, kWeeks - 1,
                                                       GradingMode::AgainstSpread, s.MondayPts);
  std::vector<StandingsRow> rows;
  for (auto _ : bench) {
    rows = graded.Rows;
    OrderStandings(rows, order, Keying::Load);
    SortRows(rows, WeekOrderPasses(order, false));
    benchmark::DoNotOptimize(rows.data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_OrderRank)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Grading, ordering and ranking as before, for the growth over four sizes.
void BM_GradeOrderRank(benchmark::State& bench) {
  const ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    StandingsGrading grading = GradeOrderRank(s);
    benchmark::DoNotOptimize(grading.Rows.data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_GradeOrderRank)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Opening the standings: the spread results, every player graded, ordered, ranked and the
// one-week view listed (its lines are made when they are shown).
void BM_OpenStandings(benchmark::State& bench) {
  ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    PoolStandings standings(s);
    benchmark::DoNotOptimize(standings.LineCount());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_OpenStandings)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The standings' work for each change the window offers, eight to an iteration: Sort By twice
// (reordered, not regraded), the season view, Show All on, the week view, Show All off, and a
// step of the end week down and up again.
void BM_StandingsChanges(benchmark::State& bench) {
  ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  PoolStandings standings(s);
  for (auto _ : bench) {
    standings.ChooseSortBy(kSortByWinPct);
    standings.ChooseSortBy(kSortByConfidence);
    standings.BuildSeason();
    standings.SetShowAll(true);
    standings.BuildOneWeek();
    standings.SetShowAll(false);
    standings.StepEndWeek(-1);
    standings.StepEndWeek(+1);
    benchmark::DoNotOptimize(standings.LineCount());
  }
}
BENCHMARK(BM_StandingsChanges)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Every line of the one-week view made whole, as the report writers take them.
void BM_AllLines(benchmark::State& bench) {
  ProgramState s = FullSeason(static_cast<int>(bench.range(0)));
  PoolStandings standings(s);
  standings.SetShowAll(true);
  for (auto _ : bench) {
    std::size_t chars = 0;
    for (int i = 0; i < standings.LineCount(); ++i) chars += standings.LineAt(i).size();
    benchmark::DoNotOptimize(chars);
  }
}
BENCHMARK(BM_AllLines)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// "#0.0" on the values the standings show: percentages of a week's records and sums of half
// points; FormatNumber and its general path alone.
std::vector<double> ShownValues() {
  std::vector<double> values;
  for (int w = 0; w <= 15; ++w)
    for (int t = 0; w + t <= 15; ++t) values.push_back(GetWinPct(w, 15 - w - t, t));
  for (int h = 0; h < 200; ++h) values.push_back(h * 0.5);
  return values;
}

template <std::string (*Format)(double, std::string_view)>
void BM_Format(benchmark::State& bench) {
  const std::vector<double> values = ShownValues();
  for (auto _ : bench)
    for (double v : values) benchmark::DoNotOptimize(Format(v, "#0.0"));
  bench.SetItemsProcessed(static_cast<std::int64_t>(bench.iterations() * values.size()));
}
BENCHMARK(BM_Format<FormatNumber>)->Name("BM_FormatNumber");
BENCHMARK(BM_Format<FormatNumberGeneral>)->Name("BM_FormatNumberGeneral");

}  // namespace
}  // namespace quarvell
