// The pool standings from arbitrary season and pool bytes and settings, through a run of the
// window's events, to every report's lines: the listed lines, the text file, the clipboard,
// the printout and the web page. Nothing may fail; every listed line names a player of the
// pool and has the width of its view.
//
// Input: the season's 7,245 bytes, then the pool file's bytes; the settings and the events
// are taken from the input's end, its last byte first: the current week, the point spreads,
// the pool sort, the Monday points, the most points, the tiebreak, the second tiebreak, the
// number of events and the events.
#include <cstdint>
#include <memory>

#include "data/program_state.h"
#include "data/season_file.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "standings/pool_standings.h"
#include "standings/standings_report.h"
#include "support/recording_printer.h"

using namespace quarvell;

namespace {

void CheckReports(const PoolStandings& standings, const ProgramState& state) {
  const StandingsListing& listing = standings.Listing();
  FUZZ_CHECK(listing.Lines.size() == listing.LinePlayers.size());
  for (int player : listing.LinePlayers) FUZZ_CHECK(player >= 0 && player < state.PoolSize());
  for (const std::string& line : listing.Lines) FUZZ_CHECK(line.size() == 69 || line.size() == 70);
  FUZZ_CHECK(listing.StartWeek >= 1 && listing.StartWeek <= 21 && listing.EndWeek >= 1 &&
             listing.EndWeek <= 21);

  const StandingsReport report = MakeStandingsReport(listing, state);
  FUZZ_CHECK(report.Lines == listing.Lines);
  FUZZ_CHECK(StandingsTextFileLines(report).size() == listing.Lines.size() + 7);
  FUZZ_CHECK(!StandingsTextFileName(report).empty());
  StandingsClipboardText(report);
  BuildWebPage(StandingsWebPage(report), state.WebTitle, state.WebColor);
  Printer printer(std::make_shared<RecordingPrinterDevice>());
  const StandingsPrintout printout = MakeStandingsPrintout(report);
  FUZZ_CHECK(PrintCopies(printer, 1, [&](Printer& p, int) { PrintStandingsCopy(p, printout); }).Ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  ProgramState state;
  static const char* const kYesNo[] = {"Yes", "No", "yes", ""};
  static const char* const kSorts[] = {"Confidence", "Wins", "WinPct", "Names", "wins", ""};
  static const char* const kMonday[] = {"TotalPoints", "WinningMargin", "", "x"};
  static const char* const kMaxPoints[] = {"GamesPlayed", "GamesScheduled", ""};
  static const char* const kTiebreak[] = {"MonGame", "Wins", "WinPct", "None", ""};
  static const char* const kSecondary[] = {"Monday", "None", ""};
  state.CurrentWeek = input.Number(1, 21);
  state.PointSpreads = fuzz::Pick(input, kYesNo);
  state.PoolSort = fuzz::Pick(input, kSorts);
  state.MondayPts = fuzz::Pick(input, kMonday);
  state.MaxCPoints = fuzz::Pick(input, kMaxPoints);
  state.TBMethod = fuzz::Pick(input, kTiebreak);
  state.SecondaryTB = fuzz::Pick(input, kSecondary);
  const int events = input.Number(0, 12);
  std::vector<int> eventCodes;
  for (int i = 0; i < events; ++i) eventCodes.push_back(input.Number(0, 11));

  state.SeasonGames = DecodeSeason(input.Front(kSeasonFileSize));
  state.PoolPlayers = DecodePool(input.Rest());

  PoolStandings standings(state);
  CheckReports(standings, state);
  for (int code : eventCodes) {
    switch (code) {
      case 0:
        standings.BuildOneWeek();
        break;
      case 1:
        standings.BuildSeason();
        break;
      case 2:
      case 3:
      case 4:
      case 5:
        standings.ChooseSortBy(code - 1);
        break;
      case 6:
        standings.SetShowAll(!standings.ShowAll());
        break;
      case 7:
        standings.StepEndWeek(1);
        break;
      case 8:
        standings.StepEndWeek(-1);
        break;
      case 9:
        standings.StepStartWeek(1);
        break;
      case 10:
        standings.StepStartWeek(-1);
        break;
      case 11:
        if (standings.BeginStatPak(0)) standings.EndStatPak();
        break;
    }
    CheckReports(standings, state);
  }
  return 0;
}
