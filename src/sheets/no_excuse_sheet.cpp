/*
 * Lays out one page of the no-excuse sheet: the standings on the left half, a thick vertical rule
 * at d, and the week's schedule with team records on the right half. d is half the page width plus
 * kMiddleGap. PrintCopy runs the parts in that order, and each part sets its own font and
 * CurrentY. Each method recomputes d and the columns from ScaleWidth, so all of them agree on the
 * same places. Games are printed by the shared PrintScheduleBody, which calls back PrintGame for
 * each game. PrintTeam adds the record text taken from the standings held by reference.
 */
#include "sheets/no_excuse_sheet.h"

#include "sheets/sheet_printing.h"

namespace quarvell {
namespace {

// The fonts of the page's parts.
const PrinterFont kTitleFont{kSheetFont, 14, 600, false, true};
const PrinterFont kHeaderFont{"Courier New", 8, 700, false, true};
const PrinterFont kRowFont{"Courier New", 8, 500, false, false};
// The AFC West rows use this heavier weight instead of kRowFont's 500; it applies only to the last
// block.
constexpr int kAfcWestRowWeight = 550;
const PrinterFont kFooterFont{kSheetFont, 10, 500, true, false};
const PrinterFont kNameFont{kSheetFont, 12, 400, false, false};
const PrinterFont kWeekFont{kSheetFont, 14, 600, false, false};
const PrinterFont kBodyFont{kSheetFont, 14, 400, false, false};
constexpr double kRecordSize = 10;  // points, in the body font

// Places in twips.
constexpr double kTitleTop = 180;
constexpr double kStandingsLeft = 180;
constexpr double kFirstRuleDrop = 720;  // below the last standings line
constexpr double kSecondRuleDrop = 200;
constexpr double kFooterDrop = 50;
// The two horizontal rules are drawn half as thick as the vertical middle rule.
constexpr int kHalfRuleWidth = 2;
constexpr int kMiddleRuleWidth = 4;
constexpr double kMiddleGap = 180;  // the middle rule stands this far right of the page's middle
constexpr double kNameIndent = 720;
constexpr double kNameTop = 360;
constexpr double kBlankIndent = 180;

// The columns of the right half, from its left edge D.
struct Columns {
  double Centre;      // the title, "Monday Nite Game", the tiebreaker and caps lines
  double FirstTeam;   // also "Favorite" and "Away Team"
  double MiddleEnd;   // where the points' whole part and "vs." end; "Pts" is centred on it
  double SecondFav;   // "Underdog" and the underdog's name
  double SecondHome;  // "Home Team" and the home team's name
};

Columns ColumnsOf(double w) {
  // Worked example for w = 15,840: d = 8,100, Centre = 12,060, FirstTeam ≈ 8,871, MiddleEnd =
  // 12,240, SecondFav = 12,870 and SecondHome = 12,810.
  const double d = w / 2 + kMiddleGap;
  return {d + w / 4, d + w / 14 - 360, d + w / 4 + 180, d + w / 3.2 - 180, d + w / 3.2 - 240};
}

}  // namespace

NoExcuseSheet::NoExcuseSheet(const PickSheet& sheet, const ProgramState& state,
                             const NoExcuseStandings& standings)
    : SheetLayout(sheet, state), standings_(standings) {}

void NoExcuseSheet::SetLandscape(Printer& printer) {
  printer.SetOrientation(PrinterOrientation::Landscape);
}

void NoExcuseSheet::PrintCopy(Printer& printer, int copy) const {
  PrintStandings(printer);
  const double d = printer.ScaleWidth() / 2 + kMiddleGap;
  printer.DrawWidth = kMiddleRuleWidth;
  printer.Line(d, 0, d, printer.ScaleHeight());
  PrintSchedule(printer, copy);
}

void NoExcuseSheet::PrintStandings(Printer& printer) const {
  const double w = printer.ScaleWidth();
  const double d = w / 2 + kMiddleGap;
  printer.Font = kTitleFont;
  printer.CurrentY = kTitleTop;
  PrintCentredOn(printer, w / 4, "NFL Standings");
  printer.Print();
  const auto blocks = standings_.Blocks();
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    printer.Font = kHeaderFont;
    printer.CurrentX = kStandingsLeft;
    printer.Print(blocks[b].Header);
    printer.Font = kRowFont;
    // Blocks come in NFC East .. AFC West order, so the last one is the AFC West block.
    if (b + 1 == blocks.size()) printer.Font.Weight = kAfcWestRowWeight;
    for (const std::string& row : blocks[b].Rows) {
      printer.CurrentX = kStandingsLeft;
      printer.Print(row);
    }
    // A blank line separates blocks, but none follows the last one, so the first rule's drop is
    // measured from the last standings row.
    if (b + 1 < blocks.size()) printer.Print();
  }
  printer.DrawWidth = kHalfRuleWidth;
  printer.CurrentY += kFirstRuleDrop;
  // Both horizontal rules run from the left edge to d and so meet the vertical rule.
  printer.Line(0, printer.CurrentY, d, printer.CurrentY);
  printer.CurrentY += kSecondRuleDrop;
  printer.Line(0, printer.CurrentY, d, printer.CurrentY);
  printer.Font = kFooterFont;
  printer.CurrentY += kFooterDrop;
  PrintCentredOn(printer, w / 4, "Brellmont Office Football Pools");
}

void NoExcuseSheet::PrintSchedule(Printer& printer, int copy) const {
  const double w = printer.ScaleWidth();
  const double d = w / 2 + kMiddleGap;
  const Columns c = ColumnsOf(w);
  printer.Font = kNameFont;
  printer.CurrentX = d + kNameIndent;
  printer.CurrentY = kNameTop;
  // The name line sits at a fixed top on the right half, indented from d, and comes before the
  // week title.
  printer.Print(NameLine(copy, 22));
  printer.Print();
  printer.Font = kWeekFont;
  PrintCentredOn(printer, c.Centre, "NFL Schedule:  Week " + sheet_.WeekText);
  printer.Print();

  printer.Font = kBodyFont;
  // The right half's column places and the page's edges go to the shared schedule body, which
  // prints each game through PrintGame in the body font.
  PrintScheduleBody(printer,
                    {c.Centre, 0.75 * w, c.FirstTeam, c.MiddleEnd, c.SecondFav, c.SecondHome, d, w},
                    [&](const SheetGame& game) { PrintGame(printer, game); });
}

void NoExcuseSheet::PrintGame(Printer& printer, const SheetGame& game) const {
  const double w = printer.ScaleWidth();
  const double d = w / 2 + kMiddleGap;
  const Columns c = ColumnsOf(w);
  const TeamTable& names = state_.TeamLocation;
  PrintAt(printer, d + kBlankIndent, "___");
  // The middle item is the points' whole part when grouping by favourite, and "vs." otherwise. It
  // is right-aligned to end at MiddleEnd, and the first team is fitted to end a clear gap before
  // its left edge.
  const double middleLeft =
      c.MiddleEnd - printer.TextWidth(sheet_.FavUnd ? game.PointsWhole : "vs.");
  PrintTeam(printer, c.FirstTeam, FirstName(game, names), game.FirstTeam,
            middleLeft - ClearGap(printer));
  if (sheet_.FavUnd)
    PrintPointsEndingAt(printer, c.MiddleEnd, game.PointsWhole, game.Points);
  else
    PrintAt(printer, middleLeft, "vs.");
  // The second team goes in the underdog column under Fav/Und grouping, and in the home column
  // otherwise. It may run up to the page's right edge.
  PrintTeam(printer, sheet_.FavUnd ? c.SecondFav : c.SecondHome, SecondName(game, names),
            game.SecondTeam, w);
}

void NoExcuseSheet::PrintTeam(Printer& printer, double x, const std::string& name, int team,
                              double end) const {
  // The record prints at 10 points after a 14-point name, and both shrink only when they would
  // pass `end`.
  PrintTeamAndRecord(printer, x, name, standings_.RecordText(team), kBodyFont.Size, kRecordSize,
                     end);
}

}  // namespace quarvell
