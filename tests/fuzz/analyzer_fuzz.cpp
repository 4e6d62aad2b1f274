// The NFL analyzer from arbitrary season bytes, through a run of its window's events, to
// every output: the list's lines, the hits, the marquee text, the text file, the clipboard,
// the printout and the web page; and the NFL marquee's cycle through every week. Nothing may
// fail; every list line is 55 characters or empty unless a number is too wide for its column,
// the hits start with their count, and the NFL marquee alternates messages and pauses with
// points beside every game it shows.
//
// Input: the season's 7,245 bytes; the current week, the number of events and the events are
// taken from the input's end, its last byte first.
#include <cstdint>
#include <memory>

#include "analyzer/analyzer_report.h"
#include "analyzer/nfl_analyzer.h"
#include "analyzer/nfl_marquee.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "support/recording_printer.h"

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

// Twice round every week's slots: a game step and a pause in turn.
void CheckNflMarquee(const ProgramState& state) {
  for (int week = 1; week <= kWeeks; ++week) {
    NflMarquee marquee(state.SeasonGames, state.TeamLocation, week);
    for (int call = 0; call < 4 * (kSlots + 1); ++call) {
      const NflMarqueeStep step = marquee.Next();
      const bool game = call % 2 == 0;
      FUZZ_CHECK(step.Effect == (game ? kNflGameEffect : kNflPauseEffect));
      FUZZ_CHECK(step.Text.has_value() == game);
      FUZZ_CHECK(marquee.GameSlot() >= 0 && marquee.GameSlot() < kSlots);
      if (!step.Text) continue;
      const bool noGame = *step.Text == "  " || *step.Text == kNoGamesScheduled;
      FUZZ_CHECK(!step.Text->empty());
      FUZZ_CHECK(marquee.Spread().empty() == noGame);
    }
  }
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

  CheckNflMarquee(state);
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
