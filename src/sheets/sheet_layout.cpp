/*
 * Holds what every sheet layout works out once: the Monday tiebreaker and its measure, whether the
 * pool sorts by confidence, the listed games and the comment lines. It also holds the text and
 * print steps built on them. The sheet and the state are kept by reference, so both must outlive
 * the layout. PrintScheduleBody runs a landscape schedule in a fixed order on the printer's
 * running position: headings, each game through the caller's callback, the tiebreaker, the
 * capitals note, then the fitted comment.
 */
#include "sheets/sheet_layout.h"

#include <algorithm>

#include "sheets/sheet_printing.h"

namespace quarvell {

// Where the split of a comment too wide for its half page looks from, as the two-up sheets
// split their long comments.
constexpr int kTwoUpSplitBack = 3;

// The settings and the game list are read once here, so a later change to the state does not reach
// them. NameLine still reads the players through state_ each time it is called.
SheetLayout::SheetLayout(const PickSheet& sheet, const ProgramState& state)
    : sheet_(sheet),
      state_(state),
      tiebreaker_(MondayTiebreakOf(state.SecondaryTB) == MondayTiebreak::Monday),
      measure_(MondayMeasureOf(state.MondayPts)),
      points_(SortChoiceOf(state.PoolSort) == SortChoice::Confidence),
      games_(ListSheetGames(state.SeasonGames, sheet.Week, sheet.FavUnd)),
      comment_(SheetCommentLines(sheet, state.PicksheetComment)) {}

std::string SheetLayout::NameLine(int copy, int underscores) const {
  // A copy beyond the pool has no player: at() stops the printout with its failure.
  if (sheet_.NamesOn)
    return "Player Sheet For " + state_.PoolPlayers.at(static_cast<std::size_t>(copy)).Name;
  // With names off, the copy number is not used; 17 underscores give a 17-character blank.
  return "Player Sheet For " + std::string(static_cast<std::size_t>(underscores), '_');
}

std::string SheetLayout::TextHead(int nameIndent, int titleIndent, std::string_view heading) const {
  const std::string crLf = "\r\n";
  const std::string title(static_cast<std::size_t>(titleIndent), ' ');
  // titleIndent pads both the title line and the week line, and the week line adds five more
  // spaces. With titleIndent 22, "Week" follows 27 spaces.
  return crLf + std::string(static_cast<std::size_t>(nameIndent), ' ') +
         "Player Name ___________________________" + crLf + crLf + title + "NFL  Schedule" + crLf +
         title + "     Week  " + std::to_string(sheet_.Week) + crLf + crLf + std::string(heading) +
         crLf;
}

std::string SheetLayout::RecordText(int team, const char* lead) const {
  const std::string counts = RecordCounts(sheet_.Records, team);
  // The lead and the parentheses are added only when RecordCounts gives text, so a team number
  // outside 1..30 leaves nothing beside the name.
  return counts.empty() ? counts : lead + ("(" + counts + ")");
}

void SheetLayout::PrintScheduleBody(Printer& printer, const ScheduleColumns& c,
                                    const std::function<void(const SheetGame&)>& printGame,
                                    const ScheduleColumns* pageMate) const {
  // The underline covers every heading printed without a break on this line. It is cleared only
  // after Print ends the line.
  printer.Font.Underline = true;
  if (sheet_.FavUnd) {
    PrintAt(printer, c.FirstTeam, "Favorite");
    PrintAt(printer, CentredX(printer, c.PointsEnd, "Pts"), "Pts");
    PrintAt(printer, c.UnderdogHead, "Underdog");
  } else {
    PrintAt(printer, c.FirstTeam, "Away Team");
    PrintAt(printer, c.HomeHead, "Home Team");
  }
  printer.Print();
  printer.Font.Underline = false;
  for (const SheetGame& game : games_) {
    // Each game starts with Print, which ends the line before it. After the heading line, this
    // leaves one empty line above the first game.
    printer.Print();
    if (game.IsMonday()) {
      printer.Print();
      printer.Font.Underline = true;
      PrintCentredOn(printer, c.Centre, kMondayHeader);
      printer.Font.Underline = false;
      printer.Print();
    }
    printGame(game);
  }
  // Ends the last game's line.
  printer.Print();

  const bool tiebreaker = tiebreaker_;
  double tiebreakerX = 0;
  if (tiebreaker) {
    const std::string text = TiebreakerText(measure_);
    printer.Print();
    tiebreakerX = CentredX(printer, c.Centre, text);
    printer.CurrentX = tiebreakerX;
    printer.Print(text);
  }
  if (sheet_.FavUnd) {
    printer.Print();
    // When the tiebreaker line was printed, the capitals note starts at the same x so the two
    // lines stand left-aligned; otherwise the note is centred on its own.
    printer.CurrentX = tiebreaker ? tiebreakerX : CentredX(printer, c.Centre, kCapsLine);
    printer.Print(kCapsLine);
  }
  printer.Print();
  // The comment keeps a clear gap inside both edges, and its room is twice the shorter distance
  // from its centre. With centre 4000, edges 500 and 7000 and a gap of 100, the room is 2 ×
  // min(3400, 2900) = 5800.
  const double gap = ClearGap(printer);
  double room = CommentRoom(c.CommentCentre, c.Left + gap, c.Right - gap);
  // With a page mate, the smaller of the two rooms is used, so a comment that fits here also fits
  // the other sheet's columns.
  if (pageMate)
    room = std::min(
        room, CommentRoom(pageMate->CommentCentre, pageMate->Left + gap, pageMate->Right - gap));
  PrintFittedComment(printer, comment_, c.CommentCentre, room, kTwoUpSplitBack);
}

}  // namespace quarvell
