/*
 * Lays out the standard pick sheet in two forms from the games, settings and comment that
 * SheetLayout holds. BuildSheetText pads a fixed-width text. PrintCopy prints one page: the name
 * line, the title, PrintHeadings, PrintGame for each game, PrintTail and the maker's footer. Each
 * print step starts where the one before ended its line, so this order is needed. The team columns
 * sit at fixed twips from the left and at fractions of the printable width.
 */
#include "sheets/standard_sheet.h"

#include "data/setting_choices.h"
#include "data/text.h"
#include "sheets/sheet_printing.h"

namespace quarvell {
namespace {

constexpr const char* kCrLf = "\r\n";

// Printed sizes, in points, and places, in twips.
constexpr double kNameSize = 17;
constexpr double kTitleSize = 24;
constexpr double kBodySize = 18;
constexpr double kRecordSize = 12;
constexpr double kCommentSize = 16;
constexpr double kNameTop = 240;
constexpr double kNameLeft = 720;
constexpr double kFirstTeamLeft = 1400;
// The second team's column starts at 62.5% of the width, which is 6250 on a 10000-twip width.
constexpr double kSecondTeamAt = 1 / 1.6;  // of the printable width

}  // namespace

StandardSheet::StandardSheet(const PickSheet& sheet, const ProgramState& state)
    : SheetLayout(sheet, state) {}

std::string StandardSheet::BuildSheetText() const {
  const TeamTable& names = sheet_.SheetTeamNames;
  // The name blank is indented 1 space and the title 22. The heading carries its own spacing to
  // match the row padding below.
  std::string t = TextHead(1, 22,
                           sheet_.FavUnd ? "  Pks.     Favorite         Pts     Underdog"
                                         : "  Pks.      Away Team           Home Team");
  t += std::string(48, '_') + kCrLf;
  for (const SheetGame& game : games_) {
    if (game.IsMonday()) {
      t += kCrLf;
      // The Monday header is indented further in favourite order, where each row is four columns
      // wider with its points.
      t += std::string(sheet_.FavUnd ? 20 : 17, ' ') + std::string(kMondayHeader);
      t += std::string(kCrLf) + kCrLf;
    }
    if (sheet_.FavUnd) {
      // A favourite-order row is the pick blank, the first name padded to 16, the points
      // right-aligned in 4, five spaces, then the second name.
      t += " ________  ";
      AppendLeftAligned(t, FirstName(game, names), 16);
      AppendRightAligned(t, game.Points, 4);
      t += "     " + SecondName(game, names);
    } else {
      t += " _________  ";
      AppendLeftAligned(t, FirstName(game, names), 16);
      t += "    " + SecondName(game, names);
    }
    t += kCrLf;
  }
  if (tiebreaker_) {
    t += std::string(kCrLf) + kCrLf + std::string(15, ' ') + TiebreakerText(measure_);
    // Only the total-points line gets an extra line end. The line after it, whether the capitals
    // note or the comment, follows an empty line under the total-points line but comes straight
    // under the winning-margin line.
    if (measure_ != MondayMeasure::WinningMargin) t += kCrLf;
  }
  if (sheet_.FavUnd) t += kCrLf + std::string(15, ' ') + std::string(kCapsLine) + kCrLf;
  t += kCrLf;
  // The comment lines are joined, not ended, so no line end follows the last one.
  for (std::size_t i = 0; i < comment_.size(); ++i) t += (i > 0 ? kCrLf : "") + comment_[i];
  return t;
}

void StandardSheet::PrintCopy(Printer& printer, int copy) const {
  // Every copy resets the font and the position itself, so nothing carries over from the page
  // before.
  printer.Font = PrinterFont{kSheetFont, kNameSize, 400, false, false};
  printer.CurrentX = kNameLeft;
  printer.CurrentY = kNameTop;
  printer.Print(NameLine(copy, 17));
  printer.Print();
  SetSize(printer, kTitleSize, 600);
  // The printed title uses WeekText, while the text form prints the numeric Week.
  PrintCentredOn(printer, printer.ScaleWidth() / 2, "NFL Schedule:  Week " + sheet_.WeekText);
  SetSize(printer, kBodySize);
  printer.Print();
  PrintHeadings(printer);
  printer.Print();
  for (const SheetGame& game : games_) PrintGame(printer, game);
  PrintTail(printer);
  PrintMakerFooter(printer);
}

void StandardSheet::PrintHeadings(Printer& printer) const {
  const double w = printer.ScaleWidth();
  printer.Font.Underline = true;
  if (sheet_.FavUnd) {
    PrintAt(printer, kFirstTeamLeft, "Favorite");
    PrintAt(printer, CentredX(printer, w / 2, "Pts"), "Pts");
    PrintAt(printer, w * kSecondTeamAt, "Underdog");
  } else {
    PrintAt(printer, kFirstTeamLeft, "Away Team");
    PrintAt(printer, w * kSecondTeamAt, "Home Team");
  }
  printer.Print();
  printer.Font.Underline = false;
}

void StandardSheet::PrintGame(Printer& printer, const SheetGame& game) const {
  const double w = printer.ScaleWidth();
  const TeamTable& names = sheet_.SheetTeamNames;
  if (game.IsMonday()) {
    printer.Print();
    printer.Font.Underline = true;
    PrintCentredOn(printer, w / 2, kMondayHeader);
    printer.Font.Underline = false;
    printer.Print();
  }
  // The pick blank starts at the page's left edge on the game's line.
  PrintAt(printer, 0, "______");
  // The first team's room ends a clear gap before the middle column, which is the whole part of
  // the points (its decimal point on the centre) or "vs.". A long name shrinks together with its
  // record instead of running into it.
  const double middleLeft = w / 2 - printer.TextWidth(sheet_.FavUnd ? game.PointsWhole : "vs.");
  PrintTeamAndRecord(printer, kFirstTeamLeft, FirstName(game, names),
                     RecordText(game.FirstTeam, "  "), kBodySize, kRecordSize,
                     middleLeft - ClearGap(printer));
  if (sheet_.FavUnd)
    PrintPointsEndingAt(printer, w / 2, game.PointsWhole, game.Points);
  else
    PrintAt(printer, middleLeft, "vs.");
  // The second team's room runs to the right edge of the printable width.
  PrintTeamAndRecord(printer, w * kSecondTeamAt, SecondName(game, names),
                     RecordText(game.SecondTeam, "  "), kBodySize, kRecordSize, w);
  printer.Print();
}

void StandardSheet::PrintTail(Printer& printer) const {
  const double w = printer.ScaleWidth();
  bool lineAbove = false;
  double tiebreakerX = 0;
  // lineAbove records whether anything was printed after the games, so the comment gets an empty
  // line before it only in that case.
  if (tiebreaker_) {
    const std::string tiebreaker = TiebreakerText(measure_);
    tiebreakerX = CentredX(printer, w / 2, tiebreaker);
    printer.CurrentX = tiebreakerX;
    printer.Print(tiebreaker);
    lineAbove = true;
  }
  if (sheet_.FavUnd) {
    // After the tiebreaker, an empty line comes first, and the note shares the tiebreaker's left
    // edge; without the tiebreaker, the note is centred on its own.
    if (lineAbove) {
      printer.Print();
      printer.CurrentX = tiebreakerX;
      printer.Print(kCapsLine);
    } else {
      PrintCentredOn(printer, w / 2, kCapsLine);
    }
    lineAbove = true;
  }
  // The size changes before the spacing line, so the empty line above the comment is as tall as
  // the comment text.
  SetSize(printer, kCommentSize);
  if (lineAbove) printer.Print();
  for (const std::string& line : comment_) PrintCentredOn(printer, w / 2, line);
}

}  // namespace quarvell
