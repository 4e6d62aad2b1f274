// The pool experts from arbitrary season and pool bytes, through a run of week steps, to the
// report's lines, the clipboard text, the printout and the web page. Nothing may fail; every
// game's expert is the one the plain rule finds (every player's rows filled team by team and
// put in order by a stable sort on the percentage, then on the wins); the experts' tally
// counts their verdicts; the pool's record sums every pick of the week; every line has its
// width; and a stepped week shows what a fresh load at that week shows.
//
// Input: the season's 7,245 bytes, then the pool file's bytes; the settings and the events
// are taken from the input's end, its last byte first: the current week, the point spreads,
// a team whose city abbreviation becomes four letters long (0 for none), the number of events
// and the events (each a week step down or up).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/season_file.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "output/web_frame.h"
#include "poolstats/pool_experts.h"
#include "poolstats/pool_experts_report.h"
#include "support/recording_printer.h"

using namespace quarvell;

namespace {

// The record of every player on the decided games of week indexes 0..wkEnd that team `team`
// plays, added to the rows: the plain rule, one team at a time.
void AddTeamRecords(std::vector<ExpertRow>& rows, const ProgramState& s, int wkEnd, int team,
                    GradingMode mode) {
  for (std::size_t p = 0; p < rows.size(); ++p) {
    rows[p].Player = static_cast<int>(p);
    for (int w = 0; w <= std::min(wkEnd, kWeeks - 1); ++w)
      for (int slot = 0; slot < kSlots; ++slot) {
        const GameRecord& g =
            s.SeasonGames[static_cast<std::size_t>(w)][static_cast<std::size_t>(slot)];
        if (!IsTeamNumber(team) || (g.HomeTeam != team && g.AwayTeam != team)) continue;
        const PickGrade grade = GradePick(
            g, s.PoolPlayers[p].Picks[static_cast<std::size_t>(w)][static_cast<std::size_t>(slot)],
            mode);
        rows[p].Wins += grade == PickGrade::Win;
        rows[p].Losses += grade == PickGrade::Loss;
        rows[p].Ties += grade == PickGrade::Tie;
      }
  }
}

void CheckWeek(const PoolExperts& experts, const ProgramState& s) {
  const GradingMode mode = GradingModeFor(s.PointSpreads);
  const ExpertsWeek& week = experts.Week();
  const int w = s.CurrentWeek - 1;
  FUZZ_CHECK(week.Week == w);
  ExpertRecord tally, pool;
  for (int slot = 0; slot < kSlots; ++slot) {
    const GameRecord& g =
        s.SeasonGames[static_cast<std::size_t>(w)][static_cast<std::size_t>(slot)];
    const GameExpert& game = week.Games[static_cast<std::size_t>(slot)];
    FUZZ_CHECK(game.IsGame == g.IsGame());
    for (const PlayerRecord& player : s.PoolPlayers) {
      const PickGrade grade = GradePick(
          g, player.Picks[static_cast<std::size_t>(w)][static_cast<std::size_t>(slot)], mode);
      pool.Wins += grade == PickGrade::Win;
      pool.Losses += grade == PickGrade::Loss;
      pool.Ties += grade == PickGrade::Tie;
    }
    if (!g.IsGame()) {
      FUZZ_CHECK(!game.Expert);
      continue;
    }
    FUZZ_CHECK(game.Expert.has_value() == (s.PoolSize() > 0));
    if (!game.Expert) continue;
    std::vector<ExpertRow> rows(s.PoolPlayers.size());
    AddTeamRecords(rows, s, w - 1, g.HomeTeam, mode);
    AddTeamRecords(rows, s, w - 1, g.AwayTeam, mode);
    for (ExpertRow& row : rows) row.Pct = GetWinPct(row.Wins, row.Losses, row.Ties);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExpertRow& a, const ExpertRow& b) { return a.Pct > b.Pct; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExpertRow& a, const ExpertRow& b) { return a.Wins > b.Wins; });
    FUZZ_CHECK(*game.Expert == rows.front());
    tally.Wins += game.Grade == PickGrade::Win;
    tally.Losses += game.Grade == PickGrade::Loss;
    tally.Ties += game.Grade == PickGrade::Tie;
  }
  tally.Pct = GetWinPct(tally.Wins, tally.Losses, tally.Ties);
  pool.Pct = GetWinPct(pool.Wins, pool.Losses, pool.Ties);
  FUZZ_CHECK(week.Experts == tally);
  FUZZ_CHECK(week.Pool == pool);
}

void CheckReport(const PoolExperts& experts, const ProgramState& s) {
  const ExpertsView& view = experts.View();
  const std::vector<std::string> lines = ExpertsReportLines(view);
  FUZZ_CHECK(lines.size() == 28);
  for (int slot = 0; slot < kSlots; ++slot) {
    const ExpertGameLine& l = view.Lines[static_cast<std::size_t>(slot)];
    const std::string& line = lines[static_cast<std::size_t>(4 + slot)];
    if (!experts.Week().Games[static_cast<std::size_t>(slot)].IsGame) {
      FUZZ_CHECK(line == std::string(60, ' '));
      continue;
    }
    // Every column keeps its width; a game text too long for its ten columns is written whole.
    const std::size_t pad = l.Game.size() < 10 ? 10 - l.Game.size() : 0;
    FUZZ_CHECK(line.size() == pad + l.Game.size() + 47 + l.Record.size() + l.LossScore.size());
    FUZZ_CHECK(line.compare(0, pad, std::string(pad, ' ')) == 0 &&
               line.compare(pad, l.Game.size(), l.Game) == 0);
  }
  std::string clipboard;
  for (const std::string& line : lines) clipboard += line + "\r\n";
  FUZZ_CHECK(ExpertsClipboardText(view) == clipboard);
  const std::string page = BuildWebPage(ExpertsWebPage(view), s.WebTitle, s.WebColor);
  FUZZ_CHECK(page.find(clipboard) != std::string::npos);
  Printer printer(std::make_shared<RecordingPrinterDevice>());
  FUZZ_CHECK(PrintCopies(printer, 1, ExpertsPrintout(view)).Ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  static const char* const kYesNo[] = {"Yes", "No", "yes", ""};
  const int firstWeek = input.Number(1, 21);
  const std::string pointSpreads = kYesNo[input.Number(0, 3)];
  const int longTeam = input.Number(0, 31);
  const int events = input.Number(0, 12);
  std::vector<int> steps;
  for (int i = 0; i < events; ++i) steps.push_back(input.Number(0, 1) == 0 ? -1 : 1);

  ProgramState state;
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  if (longTeam > 0) state.TeamCityAbr[static_cast<std::size_t>(longTeam)] = "Abcd";
  state.CurrentWeek = firstWeek;
  state.PointSpreads = pointSpreads;
  state.SeasonGames = DecodeSeason(input.Front(kSeasonFileSize));
  state.PoolPlayers = DecodePool(input.Rest());
  PoolExperts experts(state);
  CheckWeek(experts, state);
  CheckReport(experts, state);
  for (int step : steps) {
    const int week = state.CurrentWeek + step;
    if (week < kFirstExpertsWeek || week > kLastExpertsWeek) continue;
    state.CurrentWeek = week;
    experts.RecomputeExperts();
    CheckWeek(experts, state);
    CheckReport(experts, state);
  }
  // A fresh load on the settled season shows the same week.
  ProgramState fresh;
  static_cast<TeamTables&>(fresh) = state;
  fresh.CurrentWeek = state.CurrentWeek;
  fresh.PointSpreads = state.PointSpreads;
  fresh.SeasonGames = state.SeasonGames;
  fresh.PoolPlayers = state.PoolPlayers;
  const PoolExperts again(fresh);
  FUZZ_CHECK(again.View().Lines == experts.View().Lines);
  FUZZ_CHECK(again.View().PoolWLT == experts.View().PoolWLT &&
             again.View().ExpertWLT == experts.View().ExpertWLT &&
             again.View().ExpertPct == experts.View().ExpertPct);
  return 0;
}
