// The player statpak and the pool statpak from arbitrary season and pool bytes and settings,
// through a run of week steps and player choices, to every report's lines: the listed lines,
// the text file, the clipboard, the printout and the web page. Nothing may fail; every line
// has its width, the ranks lie within the pool, the stepped tables equal a fresh load at the
// week they show, and the player statpak puts back the values the standings handed over.
//
// Input: the season's 7,245 bytes, then the pool file's bytes; the settings and the events
// are taken from the input's end, its last byte first: the current week, the point spreads,
// the pool sort, the Monday points, the tiebreak, the second tiebreak, whether the standings
// opened the statpak, their sort key, the player they handed over, the number of events and
// the events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/season_file.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "output/web_frame.h"
#include "poolstats/player_statpak.h"
#include "poolstats/player_statpak_report.h"
#include "poolstats/pool_statpak.h"
#include "poolstats/pool_statpak_report.h"
#include "poolstats/statpak_text.h"
#include "support/recording_printer.h"

using namespace quarvell;

namespace {

// What the statpaks read of the program: the same for the stepped windows and the fresh ones.
struct Setup {
  int CurrentWeek = 1;
  std::string PointSpreads, PoolSort, MondayPts, TBMethod, SecondaryTB, StandingsSort;
  bool FromStandings = false;
  int SelectedPlayer = 0;
};

void Apply(const Setup& setup, ProgramState& state) {
  state.CurrentWeek = setup.CurrentWeek;
  state.PointSpreads = setup.PointSpreads;
  state.PoolSort = setup.PoolSort;
  state.MondayPts = setup.MondayPts;
  state.TBMethod = setup.TBMethod;
  state.SecondaryTB = setup.SecondaryTB;
  state.StandingsSort = setup.StandingsSort;
  state.StatPakFromStandings = setup.FromStandings;
  state.SelectedPlayer = setup.SelectedPlayer;
}

bool Prints(const PrinterReport& report) {
  Printer printer(std::make_shared<RecordingPrinterDevice>());
  return PrintCopies(printer, 1, PrintCopyOf(report)).Ok;
}

// The listed lines: the week lines with the Post Season line before week 18.
template <class StatPak>
void CheckListing(const StatPak& statPak, const std::vector<std::string>& weekLines) {
  const int count = static_cast<int>(weekLines.size());
  FUZZ_CHECK(statPak.LineCount() == count + (count >= 18 ? 1 : 0));
  if (count >= 18) FUZZ_CHECK(statPak.LineAt(17) == kPostSeasonLine);
  FUZZ_CHECK(statPak.LineAt(statPak.LineCount()).empty());
}

void CheckPlayerStatPak(const PlayerStatPak& statPak, const ProgramState& state) {
  const int c = state.CurrentWeek;
  const int poolSize = state.PoolSize();
  for (const StatPakRow& row : statPak.Table().Rows()) {
    FUZZ_CHECK(row.WeeksPlayed >= 0 && row.WeeksPlayed <= c);
    for (int w = 0; w < c; ++w) {
      const StatPakWeek e = statPak.Table().Entry(row.PlayerIndex, w);
      FUZZ_CHECK(e.WRank >= 1 && e.WRank <= poolSize && e.SRank >= 1 && e.SRank <= poolSize);
    }
  }
  if (statPak.SelectedPlayer() < 0) {
    FUZZ_CHECK(statPak.StatPakLines().empty());
    return;
  }
  const std::vector<std::string>& lines = statPak.StatPakLines();
  FUZZ_CHECK(static_cast<int>(lines.size()) == c);
  for (const std::string& line : lines) FUZZ_CHECK(line.size() == 65);
  CheckListing(statPak, lines);

  const PlayerStatPakReport report = MakePlayerStatPakReport(statPak);
  FUZZ_CHECK(StatPakTextFileLines(report).size() ==
             static_cast<std::size_t>(statPak.LineCount()) + 10 + (report.Confidence ? 1 : 0));
  StatPakClipboardText(report);
  BuildWebPage(StatPakWebPage(report), state.WebTitle, state.WebColor);
  FUZZ_CHECK(Prints(StatPakPrintout(report)));
}

void CheckPoolStatPak(const PoolStatPak& statPak, const ProgramState& state) {
  const std::vector<std::string>& lines = statPak.PoolStatLines();
  FUZZ_CHECK(static_cast<int>(lines.size()) == state.CurrentWeek);
  // A column is written whole when its number outgrows it: only a pool of many thousands.
  for (const std::string& line : lines)
    FUZZ_CHECK(state.PoolSize() > 1000 ? line.size() >= 64 : line.size() == 64);
  CheckListing(statPak, lines);

  const PoolStatPakReport report = MakePoolStatPakReport(statPak);
  FUZZ_CHECK(PoolStatPakTextFileLines(report).size() ==
             static_cast<std::size_t>(statPak.LineCount()) + 11 + (report.Confidence ? 1 : 0));
  PoolStatPakClipboardText(report);
  BuildWebPage(PoolStatPakWebPage(report), state.WebTitle, state.WebColor);
  FUZZ_CHECK(Prints(PoolStatPakPrintout(report)));
}

// The stepped statpaks show what a fresh load at their week shows.
void CheckAgainstFreshLoad(const PlayerStatPak& player, const PoolStatPak& pool, Setup setup,
                           const ProgramState& state) {
  ProgramState fresh;
  setup.CurrentWeek = state.CurrentWeek;
  Apply(setup, fresh);
  fresh.SeasonGames = state.SeasonGames;
  fresh.PoolPlayers = state.PoolPlayers;
  PlayerStatPak freshPlayer(fresh);
  freshPlayer.Select(player.SelectedPlayer());
  FUZZ_CHECK(freshPlayer.StatPakLines() == player.StatPakLines());
  const StatPakLabels& a = freshPlayer.Labels();
  const StatPakLabels& b = player.Labels();
  FUZZ_CHECK(a.Wins == b.Wins && a.Losses == b.Losses && a.Pct == b.Pct && a.Tb == b.Tb &&
             a.WRank == b.WRank && a.SRank == b.SRank && a.Con == b.Con);
  PoolStatPak freshPool(fresh);
  FUZZ_CHECK(freshPool.PoolStatLines() == pool.PoolStatLines());
  const PoolStatLabels& p = freshPool.Labels();
  const PoolStatLabels& q = pool.Labels();
  FUZZ_CHECK(p.Wins == q.Wins && p.Losses == q.Losses && p.Pct == q.Pct && p.Tb == q.Tb &&
             p.Con == q.Con);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  Setup setup;
  setup.CurrentWeek = input.Number(1, 21);
  fuzz::PickPoolOptions(input, setup);
  setup.FromStandings = input.Number(0, 1) == 1;
  setup.StandingsSort = fuzz::Pick(input, fuzz::kPoolSorts);
  setup.SelectedPlayer = input.Number(0, 255);
  const int events = input.Number(0, 12);
  std::vector<int> eventCodes;
  for (int i = 0; i < events; ++i) eventCodes.push_back(input.Number(0, 255));

  ProgramState state;
  Apply(setup, state);
  state.SeasonGames = DecodeSeason(input.Front(kSeasonFileSize));
  state.PoolPlayers = DecodePool(input.Rest());
  {
    PlayerStatPak player(state);
    FUZZ_CHECK(state.PoolSort == (setup.FromStandings ? setup.StandingsSort : setup.PoolSort));
    const int first = player.InitialListPosition();
    FUZZ_CHECK(first < state.PoolSize());
    if (first >= 0) player.Select(player.PlayerList()[static_cast<std::size_t>(first)].PlayerIndex);
    PoolStatPak pool(state);
    CheckPlayerStatPak(player, state);
    CheckPoolStatPak(pool, state);
    for (int code : eventCodes) {
      if (code < 2) {  // a week step down or up, within 1..21
        const int week = state.CurrentWeek + (code == 0 ? -1 : 1);
        if (week < 1 || week > 21) continue;
        state.CurrentWeek = week;
        player.FollowCurrentWeek();
        pool.FollowCurrentWeek();
      } else {  // another player (a number beyond the pool chooses none)
        player.Select(code - 2);
      }
      CheckPlayerStatPak(player, state);
      CheckPoolStatPak(pool, state);
    }
    CheckAgainstFreshLoad(player, pool, setup, state);
  }
  // The unload puts back what the standings handed over.
  FUZZ_CHECK(state.PoolSort == setup.PoolSort && state.SelectedPlayer == 0 &&
             !state.StatPakFromStandings);
  return 0;
}
