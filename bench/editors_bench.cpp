// The pool editors at 1,000 and 30,000 players, on the offscreen platform:
//
// - BM_PlayerEditorRebuild: the player editor's OK without its window: the rows put in name
//   order (opening the editor), the records rebuilt in that order with ten new players, the
//   pool file written through "Temp.dat" and read back. The counters give each part's median.
// - BM_PlayerEditorOpen: the player editor's window made and shown.
// - BM_PicksEntryOpen: picks entry made and shown (the working copy, the player list in name
//   order, the first player's week).
// - BM_PicksEntryOk: a pick changed, then OK: the screen committed, the working copy copied
//   back into the pool and the pool file written.
//
// The names are in no order to start with, so the name order does its whole work. Times are
// the process's CPU time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "bench/full_season.h"
#include "bench/window_bench.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "editors/player_editor.h"
#include "editors/ui/picks_entry_window.h"
#include "editors/ui/player_editor_window.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

// The full season's pool under names in no order, saved in the run's folder.
ProgramState& Season(int players) {
  static std::map<int, std::unique_ptr<ProgramState>> seasons;
  auto& s = seasons[players];
  if (!s) {
    s = std::make_unique<ProgramState>(FullSeason(players));
    std::mt19937 random(static_cast<unsigned>(players));
    for (PlayerRecord& p : s->PoolPlayers) {
      std::string name;
      for (int i = 0; i < 10; ++i) name += static_cast<char>((i % 2 ? 'a' : 'A') + random() % 26);
      p.SetName(name);
    }
    s->ProgramFolder = RunFolder("editors-bench") / std::to_string(players);
    fs::create_directories(s->ProgramFolder);
    s->IniFile = MakeIniFile(s->ProgramFolder);
    if (!RewritePoolFile(s->ProgramFolder, s->PoolPlayers)) std::abort();
  }
  s->CurrentWeek = 6;
  s->SelectedPlayer = 0;
  return *s;
}

void BM_PlayerEditorRebuild(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  std::vector<double> order, records, file, reread, total;
  for (auto _ : bench) {
    std::unique_ptr<PlayerEditor> editor;
    order.push_back(
        Measure([&] { editor = std::make_unique<PlayerEditor>(s.PoolPlayers, s.BoxPlayers); }));
    // The rebuild lives where it is made, so the write is measured inside the records' time
    // and taken out of it.
    const double recordsAndFile = Measure([&] {
      for (int i = 0; i < 10; ++i) editor->Add("New Player " + std::to_string(i));
      const PoolRebuild rebuilt = editor->Rebuild();
      file.push_back(Measure([&] {
        benchmark::DoNotOptimize(RewritePoolFile(
            s.ProgramFolder, rebuilt.Size(),
            [&](std::size_t row) -> const PlayerRecord& { return rebuilt.Player(row); }));
      }));
    });
    records.push_back(recordsAndFile - file.back());
    reread.push_back(Measure([&] { benchmark::DoNotOptimize(LoadPoolFile(s.ProgramFolder)); }));
    total.push_back(order.back() + records.back() + file.back() + reread.back());
    bench.SetIterationTime(total.back() / 1000);
  }
  if (!RewritePoolFile(s.ProgramFolder, s.PoolPlayers)) std::abort();
  bench.counters["order_ms"] = Median(order);
  bench.counters["records_ms"] = Median(records);
  bench.counters["file_ms"] = Median(file);
  bench.counters["reread_ms"] = Median(reread);
  bench.counters["median_ms"] = Median(total);
}
BENCHMARK(BM_PlayerEditorRebuild)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A window made and shown.
template <class Window>
void BM_Open(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  MeasureOpenings(bench, [&] { return std::make_unique<Window>(s); });
}
BENCHMARK(BM_Open<frmPlayer>)
    ->Name("BM_PlayerEditorOpen")
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<frmPicks>)
    ->Name("BM_PicksEntryOpen")
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_PicksEntryOk(benchmark::State& bench) {
  ProgramState& s = Season(static_cast<int>(bench.range(0)));
  std::vector<double> times;
  for (auto _ : bench) {
    auto window = std::make_unique<frmPicks>(s);
    window->show();
    QApplication::processEvents();
    // One pick turned to the other side, so that OK has something to save.
    QRadioButton* other = window->OpHome[0]->isChecked() ? window->OpAway[0] : window->OpHome[0];
    other->click();
    const double ms = Measure([&] { window->cmdOK->click(); });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
    window.reset();
    QApplication::processEvents();
  }
  Report(bench, times);
}
BENCHMARK(BM_PicksEntryOk)
    ->Arg(1000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  return quarvell::RunWindowBenchmarks(argc, argv, [](const QString&) { return false; });
}
