// Both analysts from arbitrary season and pool bytes and settings, through a run of their
// windows' events, to every report's lines: the listed lines, the text files, the clipboard,
// the printouts and the pool analyst's web page. Nothing may fail; the pool analyst lists one
// line per player, and the player analyst's lines keep their widths.
//
// Input: the season's 7,245 bytes, then the pool file's bytes; the settings and the events
// are taken from the input's end, its last byte first: the current week, the point spreads,
// the pool sort, the number of events and the events.
#include <cstdint>
#include <memory>

#include "analysts/analyst_tally.h"
#include "analysts/player_analyst.h"
#include "analysts/player_analyst_report.h"
#include "analysts/pool_analyst.h"
#include "analysts/pool_analyst_report.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "support/recording_printer.h"

using namespace quarvell;

namespace {

void CheckPlayerAnalyst(const PlayerAnalyst& analyst) {
  // A number too wide for its column is written whole, so lines are at least as wide as an
  // empty record's.
  const PlayerAnalystView& view = analyst.View();
  const std::size_t summaryWidth = FormatSummaryLine({}, analyst.ShowPoints()).size();
  for (const std::string& line : view.SummaryLines) FUZZ_CHECK(line.size() >= summaryWidth);
  const std::size_t rowWidth = FormatTallyRow("", {}, analyst.ShowPoints()).size();
  for (const auto* lines : {&view.TeamInvolvingLines, &view.TeamBettingOnLines})
    for (const std::string& line : *lines) FUZZ_CHECK(line.empty() || line.size() >= rowWidth);
  for (const auto* lines : {&view.DivInvolvingLines, &view.DivBettingOnLines})
    for (const std::string& line : *lines) FUZZ_CHECK(line.size() >= rowWidth);

  const PlayerAnalystReport report = MakePlayerAnalystReport(analyst);
  FUZZ_CHECK(!PlayerAnalystTitle(report).empty());
  PlayerAnalystRangeLine(report);
  FUZZ_CHECK(!PlayerAnalystTextFileLines(report).empty());
  PlayerAnalystClipboardText(report);
  PlayerAnalystClipboardMessage(report);
  Printer printer(std::make_shared<RecordingPrinterDevice>());
  FUZZ_CHECK(
      PrintCopies(printer, 1, [&](Printer& p, int) { PrintPlayerAnalystCopy(p, report); }).Ok);
}

void CheckPoolAnalyst(const PoolAnalyst& analyst, const ProgramState& state) {
  if (analyst.Loading()) return;
  // Rows come with the first computation, one per player.
  FUZZ_CHECK(analyst.LineCount() == (analyst.Computations() > 0 ? state.PoolSize() : 0));
  const std::vector<std::string> lines = analyst.Lines();
  FUZZ_CHECK(static_cast<int>(lines.size()) == analyst.LineCount());
  for (const PoolAnalystRow& row : analyst.Rows()) {
    FUZZ_CHECK(row.PlayerIndex >= 0 && row.PlayerIndex < state.PoolSize());
    FUZZ_CHECK(row.Wins >= 0 && row.Losses >= 0 && row.Ties >= 0);
  }
  FUZZ_CHECK(!analyst.CategoryLine().empty());

  const PoolAnalystReport report = MakePoolAnalystReport(analyst);
  FUZZ_CHECK(PoolAnalystTextFileLines(report).size() >= lines.size());
  PoolAnalystClipboardText(report);
  PoolAnalystClipboardMessage(report);
  BuildWebPage(PoolAnalystWebPage(report, state.WebColor), state.WebTitle, state.WebColor);
  Printer printer(std::make_shared<RecordingPrinterDevice>());
  FUZZ_CHECK(PrintCopies(printer, 1, [&](Printer& p, int) { PrintPoolAnalystCopy(p, report); }).Ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  ProgramState state;
  static const char* const kYesNo[] = {"Yes", "No", "yes", ""};
  static const char* const kSorts[] = {"Confidence", "Wins", "WinPct", "Names", "wins", ""};
  state.CurrentWeek = input.Number(1, 21);
  state.PointSpreads = fuzz::Pick(input, kYesNo);
  state.PoolSort = fuzz::Pick(input, kSorts);
  const int events = input.Number(0, 12);
  std::vector<int> eventCodes;
  for (int i = 0; i < events; ++i) eventCodes.push_back(input.Number(0, 255));

  state.SeasonGames = DecodeSeason(input.Front(kSeasonFileSize));
  state.PoolPlayers = DecodePool(input.Rest());

  PlayerAnalyst player(state);
  PoolAnalyst pool(state);
  player.Recompute(0, 0);
  CheckPlayerAnalyst(player);
  for (int code : eventCodes) {
    // The low three bits choose the event, the rest its argument.
    const int arg = code >> 3;
    switch (code & 7) {
      case 0:
        player.Recompute(arg % (state.PoolSize() + 2) - 1, arg % state.CurrentWeek);
        CheckPlayerAnalyst(player);
        break;
      case 1:
        pool.PickCategory(arg % kPoolCategories);
        break;
      case 2:
        pool.ChooseWhichGames(arg % 2 == 0 ? WhichGames::Involving : WhichGames::BettingOn);
        break;
      case 3:
        pool.ChooseTeamBox(arg);
        break;
      case 4:
        pool.UseTeam(arg);
        break;
      case 5:
        state.CurrentWeek = 1 + arg % 21;
        pool.WeekStepped();
        player.Recompute(player.Player(), std::min(player.StartWeekIndex(), state.CurrentWeek - 1));
        CheckPlayerAnalyst(player);
        break;
      default:
        state.PoolSort = kSorts[arg % 6];
        pool.WeekStepped();
        break;
    }
    CheckPoolAnalyst(pool, state);
  }
  return 0;
}
