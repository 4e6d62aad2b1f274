// The pool analyst window on the offscreen platform at 1,000 and 30,000 players: opening it
// (made, shown and painted) and a week step down and back up, each painted. Times are the
// process's CPU time; the counters give the medians.
//
//   pool_analyst_window_bench [--screenshot=FILE.png] [benchmark options]
//
// --screenshot saves the window at 30,000 players with its list scrolled to the middle.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "analysts/ui/pool_analyst_window.h"
#include "bench/window_bench.h"
#include "data/program_state.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

void BM_OpenWindow(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  MeasureOpenings(bench, [&s] { return std::make_unique<frmOddEnd>(s); });
}
BENCHMARK(BM_OpenWindow)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// A week step down and back up, each measured: the median is over both.
void BM_WeekStep(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  frmOddEnd window(s);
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
BENCHMARK(BM_WeekStep)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

bool SaveScreenshot(const QString& file) {
  ProgramState& s = SharedFullSeason(30000);
  frmOddEnd window(s);
  window.show();
  QApplication::processEvents();
  FastLineList* list = window.lstPlayer;
  const int row = list->count() / 2;
  list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
  list->setCurrentRow(row);
  QApplication::processEvents();
  return window.grab().save(file);
}

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  return quarvell::RunWindowBenchmarks(argc, argv, quarvell::SaveScreenshot);
}
