// The player statpak and the pool statpak on the offscreen platform at 1,000 and 30,000
// players of a whole season: opening each window (the table scored, ordered and ranked for
// all 21 weeks, shown and painted) and a week step down and back up, each painted. Times are
// the process's CPU time; the counters give the medians.
//
//   statpak_window_bench [--screenshot=FILE.png] [benchmark options]
//
// --screenshot saves the player statpak at 30,000 players on the last player of the list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <memory>
#include <vector>

#include "bench/window_bench.h"
#include "data/program_state.h"
#include "poolstats/ui/player_statpak_window.h"
#include "poolstats/ui/pool_statpak_window.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

template <class Window>
void OpenWindow(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  MeasureOpenings(bench, [&s] { return std::make_unique<Window>(s); });
}

// A week step down and back up, each measured: the median is over both.
template <class Window>
void WeekStep(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  Window window(s);
  window.show();
  QApplication::processEvents();
  std::vector<double> times;
  for (auto _ : bench) {
    const bool down = times.size() % 2 == 0;
    const double ms = Measure([&] {
      (down ? window.SpinButton1->DownButton() : window.SpinButton1->UpButton())->click();
    });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
  }
  Report(bench, times);
}

void BM_OpenPlayerStatPak(benchmark::State& bench) { OpenWindow<frmStats>(bench); }
void BM_PlayerStatPakWeekStep(benchmark::State& bench) { WeekStep<frmStats>(bench); }
void BM_OpenPoolStatPak(benchmark::State& bench) { OpenWindow<frmPoolStat>(bench); }
void BM_PoolStatPakWeekStep(benchmark::State& bench) { WeekStep<frmPoolStat>(bench); }

BENCHMARK(BM_OpenPlayerStatPak)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerStatPakWeekStep)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPoolStatPak)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoolStatPakWeekStep)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

bool SaveScreenshot(const QString& file) {
  ProgramState& s = SharedFullSeason(30000);
  frmStats window(s);
  window.show();
  QApplication::processEvents();
  const int last = window.Combo1->count() - 1;
  window.Combo1->setCurrentIndex(last);
  emit window.Combo1->activated(last);  // as a choice with the mouse
  QApplication::processEvents();
  return window.grab().save(file);
}

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  return quarvell::RunWindowBenchmarks(argc, argv, quarvell::SaveScreenshot);
}
