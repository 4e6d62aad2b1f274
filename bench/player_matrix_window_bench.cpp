// The player matrix window on the offscreen platform at 1,000 and 30,000 players: opening it
// (made, shown and painted), a click on Show All Players and a week step, each painted. Times
// are the process's CPU time; the counters give the medians.
//
//   player_matrix_window_bench [--screenshot=FILE.png] [benchmark options]
//
// --screenshot saves the window at 30,000 players with confidence points, its list scrolled
// to the middle.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "bench/full_season.h"
#include "bench/window_bench.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "standings/ui/player_matrix_window.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

// The benchmarks' season with the shipped team tables, so every pick has its abbreviation.
ProgramState& Season(int players) {
  ProgramState& s = SharedFullSeason(players);
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  return s;
}

void BM_OpenMatrix(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  WindowOpeners openers;
  MeasureOpenings(bench, [&] { return std::make_unique<frmPMatrix>(WindowContext{s, openers}); });
}
BENCHMARK(BM_OpenMatrix)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// A change and its way back, each measured: the median is over both.
enum Change { kShowAll, kWeek };

void BM_MatrixChange(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  WindowOpeners openers;
  frmPMatrix window({s, openers});
  window.show();
  QApplication::processEvents();
  std::function<void()> there, back;
  if (bench.range(1) == kShowAll) {
    there = back = [&] { window.ckShowAll->click(); };
    bench.SetLabel("Show All");
  } else {
    there = [&] { window.SpinButton1->DownButton()->click(); };
    back = [&] { window.SpinButton1->UpButton()->click(); };
    bench.SetLabel("week");
  }
  MeasureBackAndForth(bench, there, back);
}
BENCHMARK(BM_MatrixChange)
    ->ArgsProduct({{1000, 30000}, {kShowAll, kWeek}})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

bool SaveScreenshot(const QString& file) {
  ProgramState& s = Season(30000);
  WindowOpeners openers;
  frmPMatrix window({s, openers});
  window.show();
  window.ckConPts->click();
  FastLineList* list = window.lstPlayer;
  const int row = list->count() / 2 + 1;  // a picks row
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
