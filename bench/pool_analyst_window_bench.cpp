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
#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analysts/ui/pool_analyst_window.h"
#include "bench/full_season.h"
#include "core/program_state.h"
#include "platform/qt/spin_button.h"

namespace quarvell {
namespace {

double ProcessMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `action` and lets the window lay itself out and paint, measured in process time.
double Measure(const std::function<void()>& action) {
  const double start = ProcessMs();
  action();
  QApplication::processEvents();
  return ProcessMs() - start;
}

ProgramState& Season(int players) {
  static std::map<int, std::unique_ptr<ProgramState>> seasons;
  auto& s = seasons[players];
  if (!s) s = std::make_unique<ProgramState>(FullSeason(players));
  s->CurrentWeek = kWeeks;
  return *s;
}

void Report(benchmark::State& bench, const std::vector<double>& times) {
  bench.counters["median_ms"] = Median(times);
  bench.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}

void BM_OpenWindow(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  std::vector<double> times;
  for (auto _ : bench) {
    std::unique_ptr<frmOddEnd> window;
    const double ms = Measure([&] {
      window = std::make_unique<frmOddEnd>(s);
      window->show();
    });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
    window.reset();
    QApplication::processEvents();
  }
  Report(bench, times);
}
BENCHMARK(BM_OpenWindow)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// A week step down and back up, each measured: the median is over both.
void BM_WeekStep(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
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
  ProgramState& s = Season(30000);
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
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::vector<char*> args;
  QString screenshot;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--screenshot=", 0) == 0)
      screenshot = QString::fromStdString(arg.substr(13));
    else
      args.push_back(argv[i]);
  }
  if (!screenshot.isEmpty()) return quarvell::SaveScreenshot(screenshot) ? 0 : 1;
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
