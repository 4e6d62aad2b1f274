/*
 * Produces the weekly results report outside the window: a file name built from the week label, a
 * web page wrapping the report text, and a printed copy. PrintWeekResultsCopy walks the label's
 * week slot by slot. For each game, PrintGameLine places five pieces at the WeekResultsColumns
 * fractions of the printable width. It uses SidesOf and SideName, so the printed sides match the
 * text rows.
 */
#include "nfl/week_results_report.h"

#include "data/week_step.h"
#include "nfl/week_results.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

constexpr double kTextSize = 20;
constexpr double kCreditSize = 12;

// Prints `text` so that it ends at x = `end`, staying on the line.
void PrintEndingAt(Printer& printer, double end, const std::string& text) {
  // Right alignment: the start x is `end` less the text's width in the current font.
  printer.CurrentX = end - printer.TextWidth(text);
  printer.PrintNoBreak(text);
}

// A side's name and, when its own credit is not 0, "+" and the credit in the smaller size
// right after it.
void PrintSide(Printer& printer, double x, const std::string& name, float credit) {
  printer.CurrentX = x;
  printer.PrintNoBreak(name);
  // Unlike the text rows, each side shows its own non-zero credit, so both sides can carry a mark
  // on one line.
  if (credit != 0) {
    printer.Font.Size = kCreditSize;
    printer.PrintNoBreak("+" + CreditText(credit));
    // Restores the line size so the credit's smaller size does not carry into the next column.
    printer.Font.Size = kTextSize;
  }
}

void PrintGameLine(Printer& printer, const TeamTable& location, const GameRecord& game) {
  const WeekResultsColumns at;
  const double w = printer.ScaleWidth();
  const GameSides sides = SidesOf(game);
  PrintSide(printer, w * at.LeftName, SideName(location, sides.LeftTeam, sides.HomeLeft),
            sides.LeftCredit);
  // The scores printed here are each side's own score, right-aligned at their column ends.
  PrintEndingAt(printer, w * at.LeftScoreEnd, std::to_string(sides.LeftScore));
  PrintEndingAt(printer, w * at.DashEnd, "-");
  PrintEndingAt(printer, w * at.RightScoreEnd, std::to_string(sides.RightScore));
  PrintSide(printer, w * at.RightName, SideName(location, sides.RightTeam, !sides.HomeLeft),
            sides.RightCredit);
  // Ends the game's line only after the right side has been printed.
  printer.Print();
}

}  // namespace

std::string WeekResultsFileName(const std::string& weekLabel) {
  return "NFLWk" + weekLabel + ".txt";
}

WebPage WeekResultsWebPage(const std::string& reportText) {
  WebPage page{WebPageKind::NflResults};
  page.Add(reportText);
  return page;
}

void PrintWeekResultsCopy(Printer& printer, const SeasonGames& games, const TeamTable& location,
                          const std::string& weekLabel) {
  // A label that does not parse becomes week 0, which the range check below skips. Only the title
  // and the closing note are then printed.
  const int week = WeekOfText(weekLabel).value_or(0);
  printer.CurrentX = 720;
  printer.CurrentY = 720;
  printer.Font = PrinterFont{"Arial", 17, 400, false, false};
  printer.Print();
  printer.Font = PrinterFont{"Arial", 24, 600, false, true};
  PrintCentred(printer, "NFL Results:  Week " + weekLabel);
  printer.Font = PrinterFont{"Arial", kTextSize, 400, false, false};
  printer.Print();
  if (week >= 1 && week <= kWeeks) {
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(s)];
      if (!g.IsGame()) continue;
      if (s == kMondaySlot) {
        printer.Print();
        // The Monday heading is printed bold and underlined, then weight and underline go back to
        // the line style.
        printer.Font.Weight = 600;
        printer.Font.Underline = true;
        PrintCentred(printer, "Monday Nite Game");
        printer.Print();
        printer.Font.Weight = 400;
        printer.Font.Underline = false;
      }
      PrintGameLine(printer, location, g);
    }
  }
  printer.Print();
  PrintCentred(printer, "Home teams are in CAPS");
}

}  // namespace quarvell
