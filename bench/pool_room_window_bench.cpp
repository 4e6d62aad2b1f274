// The pool room window on the offscreen platform at 1,000 and 30,000 players with the current
// week 21: each GET clicked and painted (panels 3 and 4 list every member in their drop-down
// lists). Times are the process's CPU time; the counters give the medians.
//
//   pool_room_window_bench [--screenshot=FILE.png] [benchmark options]
//
// --screenshot saves the window at 30,000 players with its four panels filled.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <vector>

#include "bench/window_bench.h"
#include "data/program_state.h"
#include "standings/ui/pool_room_window.h"

namespace quarvell {
namespace {

ProgramState& Season(int players) {
  ProgramState& s = SharedFullSeason(players);
  s.TBMethod = "Wins";
  s.SecondaryTB = "Monday";
  return s;
}

enum Panel { kFirstLast, kHottest, kBestMN, kBestTB };

QPushButton* GetButton(frmPoolRoom& window, int panel) {
  const std::array<QPushButton*, 4> buttons{window.cmdFirstLast, window.cmdHottest,
                                            window.cmdBestMN, window.cmdBestTB};
  return buttons[static_cast<std::size_t>(panel)];
}

void BM_PoolRoomWindowGet(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  frmPoolRoom window(s);
  window.show();
  QApplication::processEvents();
  QPushButton* button = GetButton(window, static_cast<int>(bench.range(1)));
  bench.SetLabel(button->parentWidget()->objectName().toStdString());
  std::vector<double> times;
  for (auto _ : bench) {
    const double ms = Measure([&] { button->click(); });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
  }
  Report(bench, times);
}
BENCHMARK(BM_PoolRoomWindowGet)
    ->ArgsProduct({{1000, 30000}, {kFirstLast, kHottest, kBestMN, kBestTB}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

bool SaveScreenshot(const QString& file) {
  frmPoolRoom window(Season(30000));
  window.show();
  for (int panel = kFirstLast; panel <= kBestTB; ++panel) GetButton(window, panel)->click();
  QApplication::processEvents();
  return window.grab().save(file);
}

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  return quarvell::RunWindowBenchmarks(argc, argv, quarvell::SaveScreenshot);
}
