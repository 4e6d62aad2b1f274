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
#include <functional>
#include <memory>
#include <vector>

#include "bench/window_bench.h"
#include "data/program_state.h"
#include "standings/ui/pool_standings_window.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

void BM_OpenWindow(benchmark::State& bench) {
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
  WindowOpeners openers;
  MeasureOpenings(bench, [&] { return std::make_unique<frmPoolStn>(WindowContext{s, openers}); });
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
  ProgramState& s = SharedFullSeason(static_cast<int>(bench.range(0)));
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
  MeasureBackAndForth(bench, there, back);
}
BENCHMARK(BM_WindowChange)
    ->ArgsProduct({{1000, 30000}, {kSortBy, kView, kShowAll, kWeek}})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The window at 30,000 players with its list scrolled to the middle, as a picture: the week
// view into `file`, the season view (its lines the widest) beside it as "...-season.png".
bool SaveScreenshots(const QString& file) {
  ProgramState& s = SharedFullSeason(30000);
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
  return quarvell::RunWindowBenchmarks(argc, argv, quarvell::SaveScreenshots);
}
