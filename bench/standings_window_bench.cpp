// The pool standings window on the offscreen platform at 1,000 and 30,000 players: opening it
// (made, shown and painted) and each change a user makes (Sort By, the view, Show All, a week
// step), each painted. Times are the process's CPU time; the counters give the medians.
//
//   standings_window_bench [--screenshot=FILE.png] [benchmark options]
//
// --screenshot saves the window at 30,000 players, its list scrolled to the middle, in both
// views.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/full_season.h"
#include "bench/window_timing.h"
#include "core/program_state.h"
#include "platform/qt/spin_button.h"
#include "standings/ui/pool_standings_window.h"

namespace quarvell {
namespace {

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
  WindowOpeners openers;
  std::vector<double> times;
  for (auto _ : bench) {
    std::unique_ptr<frmPoolStn> window;
    const double ms = Measure([&] {
      window = std::make_unique<frmPoolStn>(WindowContext{s, openers});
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

// One change and its way back, each measured: the median is over both.
enum Change { kSortBy, kView, kShowAll, kWeek };

void BM_WindowChange(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  WindowOpeners openers;
  frmPoolStn window({s, openers});
  window.show();
  QApplication::processEvents();
  auto choose = [&window](int index) {
    window.Combo1->setCurrentIndex(index);
    emit window.Combo1->activated(index);
  };
  std::function<void()> there, back;
  switch (static_cast<Change>(bench.range(1))) {
    case kSortBy:
      there = [&] { choose(1); }, back = [&] { choose(2); };
      bench.SetLabel("Sort By");
      break;
    case kView:
      there = [&] { window.OpSeason->click(); }, back = [&] { window.OpOneWeek->click(); };
      bench.SetLabel("view");
      break;
    case kShowAll:
      there = back = [&] { window.ckShowAll->click(); };
      bench.SetLabel("Show All");
      break;
    case kWeek:
      there = [&] { window.SpinButton1->DownButton()->click(); };
      back = [&] { window.SpinButton1->UpButton()->click(); };
      bench.SetLabel("week");
      break;
  }
  std::vector<double> times;
  for (auto _ : bench) {
    const double ms = Measure(times.size() % 2 ? back : there);
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
  }
  Report(bench, times);
}
BENCHMARK(BM_WindowChange)
    ->ArgsProduct({{1000, 30000}, {kSortBy, kView, kShowAll, kWeek}})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The window at 30,000 players with its list scrolled to the middle, as a picture: the week
// view into `file`, the season view (its lines the widest) beside it as "...-season.png".
bool SaveScreenshots(const QString& file) {
  ProgramState& s = Season(30000);
  WindowOpeners openers;
  frmPoolStn window({s, openers});
  window.show();
  QApplication::processEvents();
  auto middle = [&window] {
    FastLineList* list = window.lstPlayer;
    const int row = list->count() / 2;
    list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
    list->setCurrentRow(row);
    QApplication::processEvents();
  };
  middle();
  if (!window.grab().save(file)) return false;
  window.OpSeason->click();
  middle();
  QString season = file;
  season.replace(QStringLiteral(".png"), QStringLiteral("-season.png"));
  return window.grab().save(season);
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
  if (!screenshot.isEmpty()) return quarvell::SaveScreenshots(screenshot) ? 0 : 1;
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
