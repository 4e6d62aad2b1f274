// The standard pick sheet printed one per player, with names, to the recording printer: one
// page a player, so the time should grow in step with the pool.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/full_season.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "output/report_printing.h"
#include "sheets/pick_sheet.h"
#include "sheets/standard_sheet.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

void BM_StandardSheetOnePerPlayer(benchmark::State& st) {
  ProgramState state = FullSeason(static_cast<int>(st.range(0)));
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  state.CurrentWeek = 6;
  auto device = std::make_shared<RecordingPrinterDevice>();
  state.Printer.SetDevice(device);
  // What the dialog's OK prepares for names on, one per player, week 6.
  PickSheet sheet;
  sheet.Week = 6;
  sheet.WeekText = "6";
  sheet.NamesOn = true;
  sheet.Copies = state.PoolSize();
  sheet.SheetTeamNames = state.TeamLocation;
  TallyTeamRecords(sheet.Records, state.SeasonGames, 0, state.CurrentWeek - 1);
  std::size_t lines = 0;
  for (auto _ : st) {
    st.PauseTiming();
    device->Clear();  // the log of the run before
    st.ResumeTiming();
    const StandardSheet layout(sheet, state);
    const PrintOutcome outcome = PrintCopies(
        state.Printer, sheet.Copies, [&](Printer& p, int copy) { layout.PrintCopy(p, copy); });
    if (!outcome.Ok) st.SkipWithError(outcome.Error.c_str());
    lines = device->Lines().size();
  }
  st.counters["pages"] = static_cast<double>(sheet.Copies);
  st.counters["log_lines"] = static_cast<double>(lines);
  st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_StandardSheetOnePerPlayer)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace quarvell

BENCHMARK_MAIN();
