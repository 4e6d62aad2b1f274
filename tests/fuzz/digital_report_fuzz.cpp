// The digital pool's rows and report from arbitrary bytes: a players file (a length byte, then
// that many bytes), the games of a season (six bytes each: week, slot, home, away and the two
// scores), and from the back the week, the view and the sort. Every view holds the rows it
// should, in the order it should, a week step away and back gives the same team rows, and every
// output takes them whole.
#include <algorithm>
#include <cstdint>

#include "data/team_tables.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "output/web_frame.h"
#include "sidepools/digital_report.h"
#include "support/recording_printer.h"

using namespace quarvell;

namespace {

void CheckOrder(const DigitalPool& pool, bool sorted, DigitalView view) {
  if (view == DigitalView::PlayersOnly) {
    const auto& p = pool.Players();
    for (std::size_t i = 1; i < p.size(); ++i) {
      if (sorted)
        FUZZ_CHECK(p[i - 1].DigitsSeen >= p[i].DigitsSeen);
      else
        FUZZ_CHECK(std::string_view(p[i - 1].Name) <= std::string_view(p[i].Name));
    }
    return;
  }
  const auto& t = pool.Tallies();
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (sorted)
      FUZZ_CHECK(t[i - 1].DigitsSeen > t[i].DigitsSeen ||
                 (t[i - 1].DigitsSeen == t[i].DigitsSeen && t[i - 1].Team < t[i].Team));
    else
      FUZZ_CHECK(t[i - 1].Team < t[i].Team);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const int week = input.Number(1, 21);
  const auto view = static_cast<DigitalView>(input.Number(0, 2));
  const bool sorted = input.Number(0, 1) == 1;
  const std::vector<DigitalPlayerRecord> players = DecodeDigitalPlayers(input.Text());
  SeasonGames games{};
  for (std::string g = input.Front(6); g.size() == 6; g = input.Front(6)) {
    GameRecord& game =
        games[static_cast<std::uint8_t>(g[0]) % 22][static_cast<std::uint8_t>(g[1]) % 16];
    game.HomeTeam = static_cast<std::uint8_t>(g[2]);
    game.AwayTeam = static_cast<std::uint8_t>(g[3]);
    game.HomeScore = static_cast<std::uint8_t>(g[4]);
    game.AwayScore = static_cast<std::uint8_t>(g[5]);
  }
  const TeamTables& teams = DefaultTeamTables();

  DigitalPool pool(games, teams, players);
  pool.Count(week);
  for (const TeamDigitTally& tally : pool.Tallies()) {
    FUZZ_CHECK(tally.DigitsSeen >= 0 && tally.DigitsSeen <= 10);
    const std::string& text = pool.TeamDigitText(tally.Team);
    FUZZ_CHECK((tally.DigitsSeen == 10) ==
               (text.size() >= 6 && text.substr(text.size() - 6) == "Bingo!"));
  }
  pool.Refresh(sorted, view);
  CheckOrder(pool, sorted, view);
  const std::size_t held = static_cast<std::size_t>(std::count_if(
      players.begin(), players.end(), [](const auto& p) { return p.Team >= 1 && p.Team <= 30; }));
  const std::size_t expected = view == DigitalView::TeamsOnly     ? 30
                               : view == DigitalView::PlayersOnly ? players.size()
                                                                  : 60 + held;
  FUZZ_CHECK(pool.Rows().size() == expected);
  const std::vector<std::string> rows = pool.Rows();
  for (const std::string& row : rows) FUZZ_CHECK(row.size() <= 100);

  // A step away and back rebuilds the teams in team-number order, so their rows come back; the
  // players keep the order the step's own sort gave them, so players sorted by digits seen may
  // come back with equal counts in another order.
  pool.Count(week == 1 ? 2 : week - 1);
  pool.Refresh(sorted, view);
  pool.Count(week);
  pool.Refresh(sorted, view);
  if (!(sorted && view == DigitalView::PlayersOnly)) FUZZ_CHECK(pool.Rows() == rows);
  CheckOrder(pool, sorted, view);

  const DigitalReport report = MakeDigitalReport(pool);
  FUZZ_CHECK(DigitalTextFileLines(report).size() == rows.size() + 6);
  // Every row whole on the clipboard, each with its line end (names may hold any byte).
  std::size_t length = DigitalTitle(report).size() + 4 + std::string(kDigitalHeader).size() + 2;
  for (const std::string& row : rows) length += row.size() + 2;
  FUZZ_CHECK(DigitalClipboardText(report).size() == length);
  FUZZ_CHECK(!BuildWebPage(DigitalWebPage(report), "Pool", "BW").empty());
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  const PrintOutcome printed =
      PrintCopies(printer, 1, [&](Printer& p, int) { PrintDigitalCopy(p, report); });
  FUZZ_CHECK(printed.Ok);
  return 0;
}
