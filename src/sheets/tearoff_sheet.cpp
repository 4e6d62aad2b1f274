/*
 * Lays out the tear-off pick sheet: an upper sheet like the standard one with its middle shifted
 * right of centre, a heavier rule across the page, the comment, and a strip that lists every game
 * by team abbreviations. BuildSheetText gives the same parts as padded text with three strip
 * entries a row; PrintCopy prints them in that order with four entries a row. Before any entry
 * prints, StripStep and EntryRight measure the printed strip's spacing, which widens beyond 1800
 * twips when its widest entry needs it. Every part reads the games, settings and comment that
 * SheetLayout prepared.
 */
#include "sheets/tearoff_sheet.h"

#include <algorithm>

#include "data/text.h"
#include "sheets/sheet_printing.h"

namespace quarvell {
namespace {

constexpr const char* kCrLf = "\r\n";

constexpr double kNameSize = 12;
constexpr double kBodySize = 14;  // the title too, in weight 600
constexpr double kRecordSize = 10;
constexpr double kNameTop = 180;
constexpr double kNameLeft = 720;
constexpr double kShift = 360;  // the upper sheet's centred lines stand right of centre
constexpr double kSelectionsLeft = 180;
constexpr double kSecondTeamAt = 1 / 1.6;  // of the printable width
constexpr int kTearRuleWidth = 4;
// The strip: four entries a row, anchored 1800 twips apart from 720.
constexpr int kPrintedPerRow = 4;
constexpr double kFirstAnchor = 720;
constexpr double kAnchorStep = 1800;
constexpr double kStripEntryGap = 180;   // the least room between two entries of a row
constexpr double kStripPointsEnd = 360;  // after the anchor
constexpr double kStripUnderdogGap = 180;
constexpr double kStripHomeLeft = 540;
constexpr double kStripTiebreakerLeft = 360;
constexpr double kStripCapsLeft = 5000;
constexpr int kTextPerRow = 3;
constexpr std::size_t kStripAbbrWidth = 8;  // an entry's last abbreviation, filled out

}  // namespace

TearoffSheet::TearoffSheet(const PickSheet& sheet, const ProgramState& state)
    : SheetLayout(sheet, state) {}

std::string TearoffSheet::BuildSheetText() const {
  const TeamTable& names = sheet_.SheetTeamNames;
  // The name blank is indented 6 spaces and the title 18.
  std::string t = TextHead(6, 18,
                           sheet_.FavUnd ? "Pks    Favorite         Pts     Underdog"
                                         : "Pks    Away Team           Home Team");
  t += "      " + std::string(37, '_') + "   " + kCrLf;
  for (const SheetGame& game : games_) {
    if (game.IsMonday())
      t += std::string(kCrLf) + "                " + std::string(kMondayHeader) + kCrLf + kCrLf;
    t += "_____  ";
    // Every row shares one pick blank. In favourite order the points (right-aligned in 4) and five
    // spaces come before the second name; in home/away order it is four spaces, so there the
    // second name starts five columns sooner.
    AppendLeftAligned(t, FirstName(game, names), 16);
    if (sheet_.FavUnd) {
      AppendRightAligned(t, game.Points, 4);
      t += "     ";
    } else {
      t += "    ";
    }
    t += SecondName(game, names) + kCrLf;
  }
  // No extra line end follows the tiebreaker here, so in favourite order exactly one empty line
  // stands between it and the capitals note.
  if (tiebreaker_) t += kCrLf + std::string(11, ' ') + TiebreakerText(measure_);
  if (sheet_.FavUnd)
    t += std::string(kCrLf) + kCrLf + std::string(11, ' ') + std::string(kCapsLine);
  // A 48-dash line ends the upper part before the comment and the strip.
  t += kCrLf + std::string(48, '-') + kCrLf + kCrLf;
  for (std::size_t i = 0; i < comment_.size(); ++i) t += (i > 0 ? kCrLf : "") + comment_[i];
  t += std::string(kCrLf) + kCrLf;
  t += StripText();
  t += std::string(kCrLf) + kCrLf + TiebreakerText(measure_);
  if (sheet_.FavUnd) t += "  " + std::string(kCapsLine);
  return t;
}

std::string TearoffSheet::StripText() const {
  const TeamTable& abbrs = sheet_.SheetTeamAbbrs;
  std::string t;
  std::size_t lastLength = 0;
  for (std::size_t i = 0; i < games_.size(); ++i) {
    const SheetGame& game = games_[i];
    // Every third entry starts a new row after an empty line. Each other entry is padded so the
    // entry before it, counted from its second abbreviation, fills 8 columns: "NYG" (3) is
    // followed by 5 spaces. The min stops the count from underflowing for an abbreviation over 8
    // characters, which then gets no padding.
    if (i % kTextPerRow == 0) {
      if (i > 0) t += std::string(kCrLf) + kCrLf;
    } else {
      t += std::string(kStripAbbrWidth - std::min(kStripAbbrWidth, lastLength), ' ');
    }
    const std::string second = SecondName(game, abbrs);
    // The first abbreviation is right-aligned in 3 columns, so the points or "vs." of every entry
    // start at the same column in its slot.
    AppendRightAligned(t, FirstName(game, abbrs), 3);
    if (sheet_.FavUnd) {
      t += " ";
      AppendRightAligned(t, game.Points, 4);
      t += " ";
    } else {
      t += " vs. ";
    }
    t += second;
    lastLength = second.size();
  }
  return t;
}

void TearoffSheet::PrintCopy(Printer& printer, int copy) const {
  PrintUpperSheet(printer, copy);
  const double w = printer.ScaleWidth();
  // The font is reset in full, dropping whatever the upper sheet left in force, before the rule,
  // the comment and the strip.
  printer.Font = PrinterFont{kSheetFont, kBodySize, 400, false, false};
  printer.Print();
  // The rule is drawn after an empty line, 4 wide, across the whole printable width.
  printer.DrawWidth = kTearRuleWidth;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
  printer.CurrentX = 0;
  printer.Print();
  // The comment prints here in the body size with no fitting or split.
  for (const std::string& line : comment_) PrintCentredOn(printer, w / 2, line);
  printer.Print();
  PrintStrip(printer);
}

void TearoffSheet::PrintUpperSheet(Printer& printer, int copy) const {
  const double w = printer.ScaleWidth();
  printer.Font = PrinterFont{kSheetFont, kNameSize, 400, false, false};
  printer.CurrentX = kNameLeft;
  printer.CurrentY = kNameTop;
  printer.Print(NameLine(copy, 17));
  printer.Print();
  SetSize(printer, kBodySize, 600);
  const std::string title = "NFL Schedule:  Week " + sheet_.WeekText;
  // The title, the "Pts" heading, the Monday header, the tiebreaker and the capitals note are all
  // centred kShift right of the page's centre, on the points column's middle.
  PrintCentredOn(printer, w / 2 + kShift, title);
  SetSize(printer, kBodySize);
  printer.Print();
  printer.Font.Underline = true;
  // "Your Selections" heads the pick blanks at 180 twips, and the first team's column starts at a
  // quarter of the width.
  PrintAt(printer, kSelectionsLeft, "Your Selections");
  if (sheet_.FavUnd) {
    PrintAt(printer, w / 4, "Favorite");
    PrintAt(printer, CentredX(printer, w / 2 + kShift, "Pts"), "Pts");
    PrintAt(printer, w * kSecondTeamAt, "Underdog");
  } else {
    PrintAt(printer, w / 4, "Away Team");
    PrintAt(printer, w * kSecondTeamAt, "Home Team");
  }
  printer.Print();
  printer.Font.Underline = false;
  // The empty line after the headings puts the first game one line below them.
  printer.Print();
  for (const SheetGame& game : games_) PrintGame(printer, game);

  double tiebreakerX = 0;
  const bool tiebreaker = tiebreaker_;
  if (tiebreaker) {
    const std::string text = TiebreakerText(measure_);
    printer.Print();
    tiebreakerX = CentredX(printer, w / 2 + kShift, text);
    printer.CurrentX = tiebreakerX;
    printer.Print(text);
  }
  if (sheet_.FavUnd) {
    printer.Print();
    printer.CurrentX = tiebreaker ? tiebreakerX : CentredX(printer, w / 2 + kShift, kCapsLine);
    printer.Print(kCapsLine);
  }
}

void TearoffSheet::PrintGame(Printer& printer, const SheetGame& game) const {
  const double w = printer.ScaleWidth();
  const TeamTable& names = sheet_.SheetTeamNames;
  if (game.IsMonday()) {
    printer.Print();
    printer.Font.Underline = true;
    PrintCentredOn(printer, w / 2 + kShift, kMondayHeader);
    printer.Font.Underline = false;
    printer.Print();
  }
  PrintAt(printer, kSelectionsLeft, "______________");
  const double middle = w / 2 + kShift;
  // This is the standard sheet's middle column moved kShift right: on a 10000-twip width the
  // decimal points line up at 5360.
  const double middleLeft = middle - printer.TextWidth(sheet_.FavUnd ? game.PointsWhole : "vs.");
  PrintTeamAndRecord(printer, w / 4, FirstName(game, names), RecordText(game.FirstTeam, "  "),
                     kBodySize, kRecordSize, middleLeft - ClearGap(printer));
  if (sheet_.FavUnd)
    PrintPointsEndingAt(printer, middle, game.PointsWhole, game.Points);
  else
    PrintAt(printer, middleLeft, "vs.");
  PrintTeamAndRecord(printer, w * kSecondTeamAt, SecondName(game, names),
                     RecordText(game.SecondTeam, "  "), kBodySize, kRecordSize, w);
  printer.Print();
}

void TearoffSheet::PrintStrip(Printer& printer) const {
  // The step is found once, before any entry, so every row uses the same spacing.
  const double step = StripStep(printer);
  for (std::size_t i = 0; i < games_.size(); ++i) {
    const int place = static_cast<int>(i % kPrintedPerRow);
    // Each row after the first follows an empty line: the first Print ends the row, and the second
    // leaves a blank line.
    if (place == 0 && i > 0) {
      printer.Print();
      printer.Print();
    }
    // Places 0..3 sit at 720, 720 + step, and so on; with the least step of 1800 these are 720,
    // 2520, 4320 and 6120.
    PrintStripEntry(printer, games_[i], kFirstAnchor + step * place);
  }
  printer.Print();
  printer.Print();
  PrintAt(printer, kStripTiebreakerLeft, TiebreakerText(measure_));
  if (sheet_.FavUnd) PrintAt(printer, kStripCapsLeft, kCapsLine);
  printer.Print();
}

// The entries stand 1800 twips apart, or further apart where the sheet's widest entry needs it:
// with a favourite's abbreviation in capitals they would otherwise run into each other.
double TearoffSheet::StripStep(const Printer& printer) const {
  const TeamTable& abbrs = sheet_.SheetTeamAbbrs;
  double left = 0;
  double right = 0;
  for (const SheetGame& game : games_) {
    // The widest first abbreviation, which ends at its anchor, and the widest reach past the
    // anchor may come from different games, so their sum bounds every entry.
    left = std::max(left, printer.TextWidth(FirstName(game, abbrs)));
    right = std::max(right, EntryRight(printer, game));
  }
  // The 180-twip gap is added between entries: left 600 and right 1200 give 1980, which is more
  // than the 1800 least step.
  return std::max(kAnchorStep, left + right + kStripEntryGap);
}

// Where an entry ends, from its anchor.
double TearoffSheet::EntryRight(const Printer& printer, const SheetGame& game) const {
  const double second = printer.TextWidth(SecondName(game, sheet_.SheetTeamAbbrs));
  if (!sheet_.FavUnd) return kStripHomeLeft + second;
  // The points start at 360 less the whole part's width, then the full points text, the 180 gap
  // and the second abbreviation follow. With a whole part of 200 and points of 380, this gives 720
  // plus the abbreviation's width.
  return kStripPointsEnd - printer.TextWidth(game.PointsWhole) + printer.TextWidth(game.Points) +
         kStripUnderdogGap + second;
}

void TearoffSheet::PrintStripEntry(Printer& printer, const SheetGame& game, double anchor) const {
  const TeamTable& abbrs = sheet_.SheetTeamAbbrs;
  const std::string first = FirstName(game, abbrs);
  // The first abbreviation is right-aligned to end at the anchor.
  PrintAt(printer, anchor - printer.TextWidth(first), first);
  if (sheet_.FavUnd) {
    // The whole part must start at least a clear gap after the first abbreviation and end 360 past
    // the anchor. It is drawn smaller when that room is too narrow.
    PrintPointsBetween(printer, anchor + ClearGap(printer), anchor + kStripPointsEnd,
                       game.PointsWhole, game.Points);
    // The underdog starts 180 twips after CurrentX as the points left it, so its place moves with
    // the points text.
    PrintAt(printer, printer.CurrentX + kStripUnderdogGap, SecondName(game, abbrs));
  } else {
    // In home/away order, "at" ends 360 past the anchor and the home abbreviation starts at 540.
    PrintAt(printer, anchor + kStripPointsEnd - printer.TextWidth("at"), "at");
    PrintAt(printer, anchor + kStripHomeLeft, SecondName(game, abbrs));
  }
}

}  // namespace quarvell
