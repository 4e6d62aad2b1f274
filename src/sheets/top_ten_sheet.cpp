/*
 * Renders the top-ten pick sheet as text or as a printed page. BuildSheetText reuses the standard
 * sheet's text and appends LeaderBlockText, a fixed-width table that puts the k-th last-week
 * leader and the k-th season leader on one line. PrintCopy draws the page top to bottom through
 * PrintHeadings, PrintGame for each game, PrintTail and PrintLeaders. Each step starts at the
 * CurrentY the previous one left, so their call order is the page's order. Places come from the
 * constants below and from the unit u, a twentieth of the page's width.
 */
#include "sheets/top_ten_sheet.h"

#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"
#include "sheets/sheet_printing.h"
#include "sheets/standard_sheet.h"

namespace quarvell {
namespace {

constexpr const char* kCrLf = "\r\n";

// Printed sizes, in points, and places, in twips or units of a twentieth of the page's width.
constexpr double kBodySize = 12;
constexpr double kRecordSize = 10;
constexpr double kLeaderSize = 11;
constexpr double kNameTop = 240;
constexpr double kNameLeft = 720;
// u = ScaleWidth / 20; on a page 12000 wide u is 600, so the week wins column ends at 2700 and the
// season value's whole part at 11100.
constexpr double kUnits = 20;
constexpr double kGameDrop = 75;
constexpr int kHeavyRule = 3;
constexpr int kLightRule = 2;
constexpr double kLeaderGap = 50;

// The shown value of a leader: points when the pool sorts by them, else the percentage.
template <class Row>
float ShownValue(const Row& row, bool points) {
  return points ? row.Points : row.WinPct;
}

// The value after as many blanks as `width` less the digits of its whole part, so that the
// whole parts end in one column; a value that gains a digit by rounding ends one further on.
void AppendValue(std::string& t, float value, std::size_t width) {
  // Example: width 5 and a two-digit whole part give three blanks before "12.5"; a whole part as
  // wide as width or wider gets no blanks instead of an unsigned wrap.
  const std::size_t digits = WholePartText(value).size();
  t.append(width > digits ? width - digits : 0, ' ');
  AppendNumber(t, value, "#0.0");
}

const std::string& NameOf(const ProgramState& state, int player) {
  // at() throws std::out_of_range for an index outside PoolPlayers rather than reading past the
  // vector.
  return state.PoolPlayers.at(static_cast<std::size_t>(player)).Name;
}

// A text that ends at x.
void PrintRightAt(Printer& printer, double x, const std::string& text) {
  // Measures with the printer's current font, so the font size must be set before the call for the
  // text to end exactly at x.
  PrintAt(printer, x - printer.TextWidth(text), text);
}

// A value whose whole part ends at x.
void PrintValueAt(Printer& printer, double x, float value) {
  PrintPointsEndingAt(printer, x, WholePartText(value), FormatNumber(value, "#0.0"));
}

}  // namespace

std::string LeaderBlockText(const TopTenLeaders& leaders, const ProgramState& state) {
  const int count = LeaderCount(state.PoolSize());
  // Points are shown only with PoolSort Confidence, percentages otherwise; the TB column reads NA
  // unless the Monday tiebreaker is on.
  const bool points = SortChoiceOf(state.PoolSort) == SortChoice::Confidence;
  const bool monday = MondayTiebreakOf(state.SecondaryTB) == MondayTiebreak::Monday;
  std::string t = kCrLf;
  t += "   Last Weeks Top " + std::to_string(count) + std::string(34, ' ') + "Season Standings";
  t += std::string(kCrLf) + kCrLf;
  t += "Name" + std::string(15, ' ') +
       (points ? "W  L  T  TB   Pts.    Name" : "W  L  T  TB   Pct.    Name");
  t += std::string(15, ' ') + (points ? "W    L   T    Pts." : "W    L   T    Pct.");
  t += std::string(kCrLf) + kCrLf;
  // Each line pairs two possibly different players: the k-th of last week's order on the left and
  // the k-th of the season order on the right, padded to sit under the heads above.
  for (int k = 0; k < count; ++k) {
    const WeekLeaderRow& w = leaders.LastWeekLeaders.at(static_cast<std::size_t>(k));
    const SeasonLeaderRow& s = leaders.SeasonLeaders.at(static_cast<std::size_t>(k));
    AppendLeftAligned(t, NameOf(state, w.PlayerIndex), kNameLength);
    AppendRightAligned(t, w.Wins, 2);
    AppendRightAligned(t, w.Losses, 3);
    AppendRightAligned(t, w.Ties, 3);
    AppendRightAligned(t, monday ? std::to_string(w.TiebreakDiff) : std::string("NA"), 4);
    AppendValue(t, ShownValue(w, points), 5);
    t += "    ";
    AppendLeftAligned(t, NameOf(state, s.PlayerIndex), kNameLength);
    AppendRightAligned(t, s.Wins, 3);
    AppendRightAligned(t, s.Losses, 5);
    AppendRightAligned(t, s.Ties, 4);
    AppendValue(t, ShownValue(s, points), 6);
    t += kCrLf;
  }
  return t;
}

TopTenSheet::TopTenSheet(const PickSheet& sheet, const ProgramState& state,
                         const TopTenLeaders& leaders)
    : SheetLayout(sheet, state), leaders_(leaders) {}

std::string TopTenSheet::BuildSheetText() const {
  // The leader block starts with its own CR LF after the one added here.
  return StandardSheet(sheet_, state_).BuildSheetText() + kCrLf + LeaderBlockText(leaders_, state_);
}

void TopTenSheet::PrintCopy(Printer& printer, int copy) const {
  const double w = printer.ScaleWidth();
  printer.Font = PrinterFont{kSheetFont, kBodySize, 400, false, false};
  printer.CurrentX = kNameLeft;
  printer.CurrentY = kNameTop;
  printer.Print(NameLine(copy, 17));
  printer.Print();
  PrintCentredOn(printer, w / 2, "NFL Schedule:  Week " + sheet_.WeekText);
  printer.Print();
  // Pulls the next line up 100 twips to tighten the space the blank Print left.
  printer.CurrentY -= 100;
  // Each following call continues from the CurrentY the one before left, so reordering them
  // reorders the page.
  PrintHeadings(printer);
  for (const SheetGame& game : games_) PrintGame(printer, game);
  PrintTail(printer);
  PrintLeaders(printer);
  PrintMakerFooter(printer);
}

void TopTenSheet::PrintHeadings(Printer& printer) const {
  const double w = printer.ScaleWidth();
  const double u = w / kUnits;
  printer.Font.Underline = true;
  // With favourite and underdog, a Pts head is centred at the middle and Selections moves 100
  // twips right; otherwise only the two team heads follow it.
  if (sheet_.FavUnd) {
    PrintAt(printer, u + 100, "Selections");
    PrintAt(printer, 4.5 * u, "Favorite");
    PrintAt(printer, CentredX(printer, w / 2, "Pts"), "Pts");
    PrintAt(printer, 12 * u, "Underdog");
  } else {
    PrintAt(printer, u, "Selections");
    PrintAt(printer, 4.5 * u, "Away Team");
    PrintAt(printer, 12 * u, "Home Team");
  }
  // Underline is cleared before the line break so nothing printed below is underlined.
  printer.Font.Underline = false;
  printer.Print();
  printer.CurrentY -= 100;
}

void TopTenSheet::PrintGame(Printer& printer, const SheetGame& game) const {
  const double w = printer.ScaleWidth();
  const double u = w / kUnits;
  const TeamTable& names = sheet_.SheetTeamNames;
  printer.CurrentY += kGameDrop;
  printer.Font.Size = kBodySize;
  // The Monday game gets a centred, underlined header above it, with the space around the header
  // pulled in.
  if (game.IsMonday()) {
    printer.Print();
    printer.CurrentY -= 150;
    printer.Font.Underline = true;
    PrintCentredOn(printer, w / 2, kMondayHeader);
    printer.Print();
    printer.CurrentY -= 100;
    printer.Font.Underline = false;
  }
  PrintAt(printer, u, "_____________");
  // The middle text, points or "vs.", ends at w/2, so its left edge is w/2 less its width. Only
  // the whole part of the points is measured because PrintPointsEndingAt ends that part at w/2.
  // The first team and its record must stop ClearGap short of that edge.
  const double middleLeft = w / 2 - printer.TextWidth(sheet_.FavUnd ? game.PointsWhole : "vs.");
  PrintTeamAndRecord(printer, 4.5 * u, FirstName(game, names), RecordText(game.FirstTeam, "  "),
                     kBodySize, kRecordSize, middleLeft - ClearGap(printer), 0);
  if (sheet_.FavUnd)
    PrintPointsEndingAt(printer, w / 2, game.PointsWhole, game.Points);
  else
    PrintRightAt(printer, w / 2, "vs.");
  // The second team and its record may run to the page's right edge w.
  PrintTeamAndRecord(printer, 12 * u, SecondName(game, names), RecordText(game.SecondTeam, "  "),
                     kBodySize, kRecordSize, w, 0);
  // The line break is taken at the record size, then the body size is restored for the next game.
  printer.Font.Size = kRecordSize;
  printer.Print();
  printer.Font.Size = kBodySize;
}

void TopTenSheet::PrintTail(Printer& printer) const {
  const double w = printer.ScaleWidth();
  const bool tiebreaker = tiebreaker_;
  double tiebreakerX = 0;
  // The tiebreaker line is centred, and its left edge is kept so the caps line below can start at
  // the same x.
  if (tiebreaker) {
    const std::string text = TiebreakerText(measure_);
    printer.Print();
    tiebreakerX = CentredX(printer, w / 2, text);
    printer.CurrentX = tiebreakerX;
    printer.Print(text);
  }
  if (sheet_.FavUnd) {
    printer.Print();
    printer.CurrentY -= 180;
    printer.CurrentX = tiebreaker ? tiebreakerX : CentredX(printer, w / 2, kCapsLine);
    printer.Print(kCapsLine);
  }
  printer.Font.Size = kBodySize;
  printer.Print();
  printer.CurrentY -= 150;
  // Each comment line is centred on its own, so lines of different lengths share one centre.
  for (const std::string& line : comment_) PrintCentredOn(printer, w / 2, line);
  printer.Print();
  printer.DrawWidth = kHeavyRule;
  // A heavy rule across the full width separates the games from the leader tables.
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
}

void TopTenSheet::PrintLeaders(Printer& printer) const {
  const double w = printer.ScaleWidth();
  const double u = w / kUnits;
  // At most ten rows: a pool of 7 shows 7 rows under "Last Weeks Top 7", and a pool of 25 shows
  // 10.
  const int count = LeaderCount(state_.PoolSize());
  const bool points = points_;
  // The TB column prints NA when the layout's tiebreaker flag is off.
  const bool monday = tiebreaker_;
  printer.Print();
  printer.Font.Size = kLeaderSize;
  printer.Font.Underline = true;
  const std::string title = "Last Weeks Top " + std::to_string(count);
  PrintAt(printer, CentredX(printer, 0.3 * w - 300, title), title);
  PrintAt(printer, CentredX(printer, 0.75 * w, "Season Standings"), "Season Standings");
  printer.Print();
  printer.Print();
  printer.Font.Underline = false;

  // Number heads are right-aligned at the same x as the numbers below them, so heads and values
  // end together; the value heads are centred on the x where the whole parts end.
  PrintAt(printer, 0.2 * u, "Name");
  PrintRightAt(printer, 4.5 * u, "W");
  PrintRightAt(printer, 5.5 * u, "L");
  PrintRightAt(printer, 6.5 * u, "T");
  PrintRightAt(printer, 7.5 * u, "TB");
  const std::string weekHead = points ? "Pts." : "Pct.";
  PrintAt(printer, CentredX(printer, 8.5 * u, weekHead), weekHead);
  PrintAt(printer, 11 * u - 180, "Name");
  PrintRightAt(printer, 15 * u, "TW");
  PrintRightAt(printer, 16 * u, "TL");
  PrintRightAt(printer, 17 * u, "TT");
  const std::string seasonHead = points ? "TPts." : "Pct.";
  PrintAt(printer, CentredX(printer, 18.5 * u, seasonHead), seasonHead);
  printer.Print();
  printer.DrawWidth = kLightRule;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
  printer.CurrentY += kLeaderGap;

  for (int k = 0; k < count; ++k) {
    const WeekLeaderRow& r = leaders_.LastWeekLeaders.at(static_cast<std::size_t>(k));
    const SeasonLeaderRow& s = leaders_.SeasonLeaders.at(static_cast<std::size_t>(k));
    printer.CurrentY += kLeaderGap;
    // A long name is drawn smaller where it would run into the wins beside it.
    const std::string wins = std::to_string(r.Wins);
    // A name may fill the space from its start to ClearGap before the wins' left edge; with u 600
    // and wins "10", it must end before 2700 less the width of "10" and the gap.
    PrintFittedAt(printer, 0.2 * u, NameOf(state_, r.PlayerIndex),
                  4.5 * u - printer.TextWidth(wins) - ClearGap(printer));
    PrintRightAt(printer, 4.5 * u, wins);
    PrintRightAt(printer, 5.5 * u, std::to_string(r.Losses));
    PrintRightAt(printer, 6.5 * u, std::to_string(r.Ties));
    PrintRightAt(printer, 7.5 * u, monday ? std::to_string(r.TiebreakDiff) : std::string("NA"));
    PrintValueAt(printer, 8.5 * u, ShownValue(r, points));
    const std::string seasonWins = std::to_string(s.Wins);
    PrintFittedAt(printer, 11 * u - 180, NameOf(state_, s.PlayerIndex),
                  15 * u - printer.TextWidth(seasonWins) - ClearGap(printer));
    PrintRightAt(printer, 15 * u, seasonWins);
    PrintRightAt(printer, 16 * u, std::to_string(s.Losses));
    PrintRightAt(printer, 17 * u, std::to_string(s.Ties));
    PrintValueAt(printer, 18.5 * u, ShownValue(s, points));
    printer.Print();
  }
  // A gap and then the closing rule, still at the light width set for the head rule.
  printer.CurrentY += kLeaderGap;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
}

}  // namespace quarvell
