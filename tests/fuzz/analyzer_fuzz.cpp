// The NFL analyzer from arbitrary season bytes, through a run of its window's events, to
// every output: the list's lines, the hits, the marquee text, the text file, the clipboard,
// the printout and the web page. Nothing may fail; every list line is 55 characters or empty
// unless a number is too wide for its column, and the hits start with their count.
//
// Input: the season's 7,245 bytes; the current week, the number of events and the events are
// taken from the input's end, its last byte first.
#include <cstdint>
#include <memory>

#include "analyzer/analyzer_report.h"
#include "analyzer/nfl_analyzer.h"
#include "core/program_state.h"
#include "core/report_printing.h"
#include "core/season_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/recording_printer.h"

using namespace quarvell;

namespace {

void Check(const NflAnalyzer& analyzer, const ProgramState& state) {
  FUZZ_CHECK(analyzer.Lines().size() == (analyzer.Expanded() ? 45u : 9u));
  for (const std::string& line : analyzer.Lines()) FUZZ_CHECK(line.empty() || line.size() >= 55);
  const std::vector<std::string>& hits = analyzer.Hits();
  FUZZ_CHECK(!hits.empty() && hits[0] == std::to_string(hits.size() - 1));
  for (int week = 0; week < kWeeks; ++week)
    FUZZ_CHECK(BuildAnalyzerMarqueeText(state.SeasonGames, week, state.TeamLocation).size() >= 2);

  const AnalyzerReport report = MakeAnalyzerReport(analyzer);
  FUZZ_CHECK(AnalyzerTextFileLines(report).size() == analyzer.Lines().size() + 13);
  AnalyzerClipboardText(report);
  BuildWebPage(AnalyzerWebPage(report), state.WebTitle, state.WebColor);
  Printer printer(std::make_shared<RecordingPrinterDevice>());
  FUZZ_CHECK(PrintCopies(printer, 1, [&](Printer& p, int) { PrintAnalyzerCopy(p, report); }).Ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  ProgramState state;
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  state.CurrentWeek = input.Number(1, 21);
  const int events = input.Number(0, 12);
  std::vector<int> eventCodes;
  for (int i = 0; i < events; ++i) eventCodes.push_back(input.Number(0, 255));
  state.SeasonGames = DecodeSeason(input.Front(kSeasonFileSize));

  NflAnalyzer analyzer(state);
  Check(analyzer, state);
  for (int code : eventCodes) {
    // The low three bits choose the event, the rest its argument.
    const int arg = code >> 3;
    switch (code & 7) {
      case 0:
        analyzer.ChooseBenchmark(arg % 3);
        break;
      case 1:
        analyzer.SetPointSpread(arg % 2 == 1);
        break;
      case 2:
        analyzer.ChooseGames(arg % 3);
        break;
      case 3:
        analyzer.ChooseSide(arg % 3);
        break;
      case 4:
        analyzer.ChooseRole(arg % 3);
        break;
      case 5:
        if (arg % 2 == 0)
          analyzer.StepStartWeek(arg % 4 == 0 ? 1 : -1);
        else
          analyzer.StepEndWeek(arg % 4 == 1 ? 1 : -1);
        break;
      case 6:
        analyzer.ToggleExpanded();
        break;
      default:
        analyzer.SetChangeText(arg % 2, std::to_string(arg * 7 % 201 - 100));
        break;
    }
    Check(analyzer, state);
  }
  return 0;
}
