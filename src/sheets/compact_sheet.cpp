/*
 * Prints pick sheets two to a landscape page. PrintPage places sheet 2*page on the left half,
 * places the next sheet on the right when Copies allows one, and draws a vertical rule between
 * them. ColumnsOf derives every item's position from fractions of the page width, offset for the
 * right-hand sheet. PrintSheet prints the name line and title, then hands a per-game callback to
 * the shared PrintScheduleBody, along with the other sheet's columns when there is one. PrintGame
 * draws the blank, the first team, the spread or "vs." and the second team, each team's text
 * ending before the next item.
 */
#include "sheets/compact_sheet.h"

#include "sheets/sheet_printing.h"

namespace quarvell {
namespace {

constexpr double kNameSize = 12;
constexpr double kBodySize = 14;
constexpr double kRecordSize = 10;
constexpr double kTop = 360;
constexpr double kNameLeft = 720;
constexpr double kRightSheetGap = 180;  // the right-hand sheet starts this far right of the middle
constexpr int kRuleWidth = 4;

}  // namespace

// Where one sheet's items stand, in twips from the page's left edge.
struct CompactSheet::Columns {
  double Name;
  double Centre;  // the title, "Monday Nite Game", the tiebreaker and caps lines
  double CommentCentre;
  double PickBlank;
  double FirstTeam;
  double PointsEnd;      // the "Pts" heading is centred here too
  double SecondTeamFav;  // "Underdog" and the underdog's name
  double HomeHeading;
  double SecondTeamHome;
  double VsEnd;
  double Left;  // the sheet's edges: the page's edges and the middle rule
  double Right;
};

CompactSheet::CompactSheet(const PickSheet& sheet, const ProgramState& state)
    : SheetLayout(sheet, state) {}

void CompactSheet::SetLandscape(Printer& printer) {
  printer.SetOrientation(PrinterOrientation::Landscape);
}

CompactSheet::Columns CompactSheet::ColumnsOf(const Printer& printer, bool right) const {
  const double w = printer.ScaleWidth();
  // Example: w = 15840 gives r = 8100.
  const double r = w / 2 + kRightSheetGap;
  // The left sheet's right edge is r, the same place as the middle rule.
  if (!right)
    return {kNameLeft,     w / 4, w / 4, 0, w / 14 - 360, w / 4 + 240, w / 3.2 - 180, w / 3.2 - 180,
            w / 3.2 - 240, w / 4, 0,     r};
  return {r + kNameLeft,
          r + w / 4,
          3 * w / 4,
          r + 180,
          r + w / 14 - 360,
          r + w / 4 + 240,
          r + w / 3.2 - 180,
          r + w / 3.2 - 240,
          r + w / 3.2 - 240,
          r + w / 4 + 180,
          r,
          w};
}

void CompactSheet::PrintPage(Printer& printer, int page) const {
  // Page 1 prints sheets 2 and 3.
  const int left = 2 * page;
  // Example: Copies 3 on page 1 gives 3 < 3, false, so only sheet 2 is printed.
  const bool two = left + 1 < sheet_.Copies;
  PrintSheet(printer, left, false, two);
  const double r = printer.ScaleWidth() / 2 + kRightSheetGap;
  printer.DrawWidth = kRuleWidth;
  // The middle rule is drawn even when the right half stays empty.
  printer.Line(r, 0, r, printer.ScaleHeight());
  if (two) PrintSheet(printer, left + 1, true, true);
}

CompactSheet::ScheduleColumns CompactSheet::ScheduleOf(const Columns& c) const {
  // Positional, so this order must match ScheduleColumns' field order.
  return {c.Centre,        c.CommentCentre, c.FirstTeam, c.PointsEnd,
          c.SecondTeamFav, c.HomeHeading,   c.Left,      c.Right};
}

void CompactSheet::PrintSheet(Printer& printer, int sheet, bool right, bool hasMate) const {
  const Columns c = ColumnsOf(printer, right);
  printer.Font = PrinterFont{kSheetFont, kNameSize, 400, false, false};
  printer.CurrentX = c.Name;
  printer.CurrentY = kTop;
  printer.Print(NameLine(sheet, 22));
  printer.Print();
  SetSize(printer, kBodySize, 600);
  PrintCentredOn(printer, c.Centre, "NFL Schedule:  Week " + sheet_.WeekText);
  SetSize(printer, kBodySize);
  printer.Print();
  // The two sheets of a page carry their comments alike.
  const ScheduleColumns mate = ScheduleOf(ColumnsOf(printer, !right));
  PrintScheduleBody(
      printer, ScheduleOf(c), [&](const SheetGame& game) { PrintGame(printer, game, c); },
      hasMate ? &mate : nullptr);
}

void CompactSheet::PrintGame(Printer& printer, const SheetGame& game, const Columns& c) const {
  const TeamTable& names = sheet_.SheetTeamNames;
  PrintAt(printer, c.PickBlank, "___");
  // Where the middle item starts: with favourite and underdog the points end at PointsEnd,
  // otherwise "vs." ends at VsEnd.
  const double middleLeft = sheet_.FavUnd ? c.PointsEnd - printer.TextWidth(game.PointsWhole)
                                          : c.VsEnd - printer.TextWidth("vs.");
  PrintTeamAndRecord(printer, c.FirstTeam, FirstName(game, names), RecordText(game.FirstTeam, " "),
                     kBodySize, kRecordSize, middleLeft - ClearGap(printer));
  if (sheet_.FavUnd)
    PrintPointsEndingAt(printer, c.PointsEnd, game.PointsWhole, game.Points);
  else
    PrintAt(printer, middleLeft, "vs.");
  PrintTeamAndRecord(printer, sheet_.FavUnd ? c.SecondTeamFav : c.SecondTeamHome,
                     SecondName(game, names), RecordText(game.SecondTeam, " "), kBodySize,
                     kRecordSize, c.Right - ClearGap(printer));
}

}  // namespace quarvell
