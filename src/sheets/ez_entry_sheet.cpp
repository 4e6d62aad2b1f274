/*
 * Prints the EZ entry score sheet as two week blocks on one page. Each block has a centred title,
 * one underlined line of column heads, and then one line per scheduled game, with blanks for
 * spreads and scores around the away and home team locations. PrintEzEntrySheet sets the top and
 * the font once, prints the first week, leaves two blank lines and prints the next week. Every
 * column's x comes from u, a twentieth of the page's width.
 */
#include "sheets/ez_entry_sheet.h"

#include <cmath>

#include "sheets/sheet_printing.h"

namespace quarvell {
namespace {

constexpr double kTop = 40;
constexpr double kSpreadLeft = 1260;

// One week: its title, the heads and its games. U is a twentieth of the page's width.
void PrintWeek(Printer& printer, const SeasonGames& games, const TeamTable& location, int week,
               const std::string& label, double u) {
  const double w = printer.ScaleWidth();
  PrintCentredOn(printer, w / 2, "NFL Score Sheet:  Week " + label);
  printer.Font.Weight = 400;
  printer.Print();
  printer.Font.Underline = true;
  // Each heading and team ends a clear gap before the next column.
  const double gap = ClearGap(printer);
  // "Scores" is centred 180 twips left of the page's middle, and its left edge is where the away
  // team heading must stop.
  const double scoresLeft = CentredX(printer, w / 2 - 180, "Scores");
  PrintFittedAt(printer, kSpreadLeft, "Spreads", 4 * u + 180 - gap);
  PrintFittedAt(printer, 4 * u + 180, "Away Team", scoresLeft - gap);
  PrintAt(printer, scoresLeft, "Scores");
  PrintFittedAt(printer, 12 * u, "Home Team", 16 * u - 360 - gap);
  PrintFittedAt(printer, 16 * u - 360, "Spreads", w);
  printer.Print();
  printer.Font.Underline = false;
  // A week outside 1..games.size() still gets its title and heads but no game lines.
  if (week < 1 || week > static_cast<int>(games.size())) return;
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& g = games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(s)];
    // A slot without a game leaves no empty line, so a block is only as tall as its week's games.
    if (!g.IsGame()) continue;
    PrintFittedAt(printer, kSpreadLeft, "______", 4 * u + 180 - gap);
    PrintFittedAt(printer, 4 * u + 180, TeamEntry(location, g.AwayTeam), 8 * u - gap);
    PrintAt(printer, 8 * u, "_____");
    PrintAt(printer, 10 * u, "_____");
    PrintFittedAt(printer, 12 * u, TeamEntry(location, g.HomeTeam), 16 * u - 360 - gap);
    PrintFittedAt(printer, 16 * u - 360, "_____", w);
    printer.Print();
  }
}

}  // namespace

void PrintEzEntrySheet(Printer& printer, const SeasonGames& games, const TeamTable& location,
                       const EzEntryWeeks& weeks) {
  // The width is rounded to whole twips and then floored after dividing. For example, a width of
  // 15,840 gives u = 792, so the home team starts at 12u = 9,504 and its spread at 16u - 360 =
  // 12,312.
  const double u = std::floor(std::nearbyint(printer.ScaleWidth()) / 20);
  printer.CurrentY = kTop;
  printer.Font = PrinterFont{kSheetFont, 16, 400, false, false};
  PrintWeek(printer, games, location, weeks.Week, weeks.FirstLabel, u);
  printer.Print();
  printer.Print();
  PrintWeek(printer, games, location, weeks.Week + 1, weeks.SecondLabel, u);
}

}  // namespace quarvell
