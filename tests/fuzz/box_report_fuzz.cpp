// The sports box's printed page and selection sheet from arbitrary owners bytes, digits and
// game: every ownership entry is the box number, ": " and the stored name up to any NUL, and
// the page prints on the recording printer with its 100 squares, one page per copy.
//
// Input: the owners file first; from the back the week, the game slot, the scores and a
// digits text.
#include <cstdint>
#include <memory>

#include "data/team_tables.h"
#include "fuzz/fuzz_support.h"
#include "output/report_printing.h"
#include "sidepools/sports_box.h"
#include "sidepools/sports_box_printout.h"
#include "support/recording_printer.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const int week = input.Number(1, 21);
  const int slot = input.Number(0, 14);
  const int home = input.Number(0, 255);
  const int away = input.Number(0, 255);
  const int homeTeam = input.Number(0, 255);
  const int awayTeam = input.Number(0, 255);
  const std::string digits = input.Text();
  const std::string bytes = input.Rest();

  SeasonGames games{};
  GameRecord& game = games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(slot)];
  game.HomeTeam = static_cast<std::uint8_t>(homeTeam);
  game.AwayTeam = static_cast<std::uint8_t>(awayTeam);
  game.HomeScore = static_cast<std::uint8_t>(home);
  game.AwayScore = static_cast<std::uint8_t>(away);
  BoxSettings settings;
  settings.TopDigits[static_cast<std::size_t>(week - 1)] = digits;
  settings.GameNumbers[static_cast<std::size_t>(week - 1)] = std::to_string(slot + 1);
  const TeamTable& locations = DefaultTeamTables().TeamLocation;
  SportsBox box(games, locations);
  box.Load(settings, {}, DecodeBoxOwners(bytes), week);
  FUZZ_CHECK(box.WinningBox() >= -1 && box.WinningBox() < kBoxes);
  FUZZ_CHECK(box.GameScored() == (home != 0 || away != 0));

  const SportsBoxPage page = MakeSportsBoxPage(box);
  for (int b = 0; b < kBoxes; ++b) {
    const std::string& entry = page.Entries[static_cast<std::size_t>(b)];
    const std::string head = std::to_string(b) + ": ";
    FUZZ_CHECK(entry.compare(0, head.size(), head) == 0);
    FUZZ_CHECK(entry.size() <= head.size() + kBoxNameLength);
    FUZZ_CHECK(entry.find('\0') == std::string::npos);
  }
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  FUZZ_CHECK(PrintCopies(printer, 2, [&](Printer& p, int) { PrintSportsBoxCopy(p, page); }).Ok);
  int squares = 0;
  for (const std::string& line : device->Lines()) squares += line.rfind("box ", 0) == 0;
  FUZZ_CHECK(squares == 2 * kBoxes);

  device->Clear();
  const SheetTeams teams = SelectionSheetTeams(games, locations, week);
  FUZZ_CHECK(PrintCopies(printer, 1, [&](Printer& p, int) {
               PrintSelectionSheet(p, week, (home & 1) != 0, teams);
             }).Ok);
  return 0;
}
