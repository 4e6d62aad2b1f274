// Painting the windows' captions, which are drawn smaller where they do not fit, on the
// offscreen platform:
//
// - BM_LongListFirstPaint: a window holding one drop-down list of 30,000 lines, made, shown
//   and painted for the first time. Each run lists lines no run showed before.
// - BM_LongListDropDown: that list's drop-down opened (and painted) and closed again.
// - BM_PicksEntryRepaint: picks entry at 1,000 and 30,000 players painted again whole.
// - BM_PicksEntryPlayerListRepaint: picks entry's player list painted again.
//
// Times are the process's CPU time; the counters give the medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>

#include "bench/full_season.h"
#include "bench/window_bench.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "editors/ui/picks_entry_window.h"
#include "widgets/ui/fast_line_combo.h"
#include "widgets/ui/form_builder.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

constexpr int kLongList = 30000;

// A window holding a drop-down list as wide as picks entry's, made as the windows make it.
class ListWindow : public QWidget {
 public:
  ListWindow(int run, bool someTooWide) {
    resize(200, 60);
    List = FormBuilder(this).Add(new FastLineCombo(this), "Combo1", {60, 60, 2220, 330},
                                 {.Points = 8.25, .Bold = true});
    List->SetLines(
        kLongList,
        [run, someTooWide](int row) {
          if (someTooWide && row % 1000 == 999) return QString(18, QLatin1Char('W'));
          return QStringLiteral("Member %1-%2").arg(run).arg(row);
        },
        0);
  }
  FastLineCombo* List;
};

void BM_LongListFirstPaint(benchmark::State& bench) {
  static int runs = 0;
  MeasureOpenings(bench, [&] { return std::make_unique<ListWindow>(++runs, bench.range(0) != 0); });
}
BENCHMARK(BM_LongListFirstPaint)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_LongListDropDown(benchmark::State& bench) {
  ListWindow shown(0, bench.range(0) != 0);
  shown.show();
  QApplication::processEvents();
  std::vector<double> times;
  for (auto _ : bench) {
    const double ms = Measure([&] { shown.List->showPopup(); });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
    shown.List->hidePopup();
    QApplication::processEvents();
  }
  Report(bench, times);
}
BENCHMARK(BM_LongListDropDown)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The full season's pool of `players` players in a folder of the run.
ProgramState& Season(int players) {
  static std::map<int, std::unique_ptr<ProgramState>> seasons;
  auto& s = seasons[players];
  if (!s) {
    s = std::make_unique<ProgramState>(FullSeason(players));
    s->ProgramFolder = RunFolder("caption-paint-bench") / std::to_string(players);
    fs::create_directories(s->ProgramFolder);
    s->IniFile = MakeIniFile(s->ProgramFolder);
  }
  s->CurrentWeek = 6;
  s->SelectedPlayer = 0;
  return *s;
}

// Picks entry shown, then `part` of it painted again once per iteration.
void MeasurePicksEntryRepaint(benchmark::State& bench, QWidget* (*part)(frmPicks&)) {
  frmPicks window(Season(static_cast<int>(bench.range(0))));
  window.show();
  QApplication::processEvents();
  std::vector<double> times;
  for (auto _ : bench) {
    const double ms = Measure([&] { part(window)->repaint(); });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
  }
  Report(bench, times);
}

void BM_PicksEntryRepaint(benchmark::State& bench) {
  MeasurePicksEntryRepaint(bench, [](frmPicks& window) -> QWidget* { return &window; });
}
BENCHMARK(BM_PicksEntryRepaint)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_PicksEntryPlayerListRepaint(benchmark::State& bench) {
  MeasurePicksEntryRepaint(bench, [](frmPicks& window) -> QWidget* { return window.Combo1; });
}
BENCHMARK(BM_PicksEntryPlayerListRepaint)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  return quarvell::RunWindowBenchmarks(argc, argv, [](const QString&) { return false; });
}
