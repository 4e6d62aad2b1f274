/*
 * Builds and prints the sports box pages. MakeSportsBoxPage copies what the window shows of the
 * week into a SportsBoxPage, and PrintSportsBoxCopy draws that page at fixed coordinates in
 * printer units. The selection sheet needs only the week number, the game's two teams and whether
 * to print 0..9 along its edges. Every piece of text is placed by setting CurrentX and CurrentY
 * first. The helpers centre text on a point or a row middle using the font in force at the time,
 * so each font must be set before the measures are taken.
 */
#include "sidepools/sports_box_printout.h"

#include "output/report_printing.h"
#include "sidepools/sports_box.h"

namespace quarvell {
namespace {

// The letters spell HOME TEAM across the columns and AWAY TEAM down the rows. The empty entries
// leave gaps, which the helpers skip.
constexpr const char* kColumnLetters[] = {"H", "O", "M", "E", "", "T", "E", "A", "M", ""};
constexpr const char* kRowLetters[] = {"A", "W", "A", "Y", "", "T", "E", "A", "M", ""};

PrinterFont Font(double size, bool bold = false, bool underline = false) {
  // Weight 700 is used for bold and 400 otherwise, and italics are always off.
  return {kBoxPrintFont, size, bold ? 700 : 400, false, underline};
}

// A text centred at x on the line at y.
void TextCentredAt(Printer& printer, double x, double y, const std::string& text) {
  if (text.empty()) return;
  // The text starts half its width to the left of x.
  printer.CurrentX = x - printer.TextWidth(text) / 2;
  printer.CurrentY = y;
  printer.PrintNoBreak(text);
}

// A text starting at x, centred on a row whose middle is at y.
void TextOnRow(Printer& printer, double x, double middle, const std::string& text) {
  if (text.empty()) return;
  printer.CurrentX = x;
  // The text is raised half a line height so its middle falls on `middle`.
  printer.CurrentY = middle - printer.TextHeight() / 2;
  printer.PrintNoBreak(text);
}

void TitleLine(Printer& printer, const std::string& text) {
  // The title is centred across the page width at the very top.
  printer.CurrentX = printer.ScaleWidth() / 2 - printer.TextWidth(text) / 2;
  printer.CurrentY = 0;
  printer.Print(text);
}

}  // namespace

std::string BoxTeamLine(const std::string& location, int score, bool scored) {
  return scored ? location + " : " + std::to_string(score) : location;
}

std::string OwnershipEntry(int box, const BoxPlayerRecord& owner) {
  // The name is kept up to its first NUL byte, and a name with no NUL is kept whole.
  return std::to_string(box) + ": " + owner.Name.substr(0, owner.Name.find('\0'));
}

SportsBoxPage MakeSportsBoxPage(const SportsBox& box) {
  SportsBoxPage page;
  page.Week = box.Week();
  page.TopDigits = box.TopLabels();
  page.LeftDigits = box.LeftLabels();
  page.HomeLine = BoxTeamLine(box.Game().HomeTeam, box.Game().HomeScore, box.GameScored());
  page.AwayLine = BoxTeamLine(box.Game().AwayTeam, box.Game().AwayScore, box.GameScored());
  page.Winner = box.Winner();
  for (int b = 0; b < kBoxes; ++b)
    page.Entries[static_cast<std::size_t>(b)] =
        OwnershipEntry(b, box.WeekOwners()[static_cast<std::size_t>(b)]);
  return page;
}

void PrintSportsBoxCopy(Printer& printer, const SportsBoxPage& page) {
  // The grid is 10 by 10 squares of 600 units. Column centres sit at 1435 + 300 + 600c, which is
  // where 1735 comes from.
  constexpr double kGridLeft = 1435;
  constexpr double kGridTop = 1520;
  constexpr double kSquare = 600;
  printer.Font = Font(20, false, true);
  TitleLine(printer, "The Sports Box  Week " + std::to_string(page.Week));

  printer.Font = Font(12);
  // The letters print at 790 and the digits at 1240, both above the grid top at 1520.
  for (int c = 0; c < 10; ++c) TextCentredAt(printer, 1735 + kSquare * c, 790, kColumnLetters[c]);
  printer.Font = Font(12, true);
  for (int c = 0; c < 10; ++c)
    TextCentredAt(printer, 1735 + kSquare * c, 1240, page.TopDigits[static_cast<std::size_t>(c)]);

  printer.DrawWidth = 2;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      printer.Box(kGridLeft + kSquare * c, kGridTop + kSquare * r, kGridLeft + kSquare * (c + 1),
                  kGridTop + kSquare * (r + 1));
  printer.Font = Font(10);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      TextCentredAt(printer, 1735 + kSquare * c, 1820 + kSquare * r - printer.TextHeight() / 2,
                    std::to_string(r * 10 + c));

  printer.Font = Font(12);
  // The row letters start at x 745 and the digits at 1195, both left of the grid edge at 1435.
  for (int r = 0; r < 10; ++r) TextOnRow(printer, 745, 1820 + kSquare * r, kRowLetters[r]);
  printer.Font = Font(12, true);
  for (int r = 0; r < 10; ++r)
    TextOnRow(printer, 1195, 1820 + kSquare * r, page.LeftDigits[static_cast<std::size_t>(r)]);

  // The game and the winner beside the grid.
  const double right = kGridLeft + 10 * kSquare + 180;
  // The row numbers use the grid's row middles, so the headings sit beside grid rows 1, 4 and 7
  // and their values on rows 2, 5 and 8. The column starts 180 units right of the grid.
  const std::pair<int, std::string> column[] = {{1, "HOME TEAM"},  {2, page.HomeLine},
                                                {4, "AWAY TEAM"},  {5, page.AwayLine},
                                                {7, "BOX WINNER"}, {8, page.Winner}};
  for (const auto& [row, text] : column) {
    // Only the three headings are underlined.
    printer.Font = Font(12, false, row == 1 || row == 4 || row == 7);
    TextOnRow(printer, right, 1820 + kSquare * row, text);
  }

  // The owners, five to a line, each box number right-aligned at its column's edge.
  const double gridBottom = kGridTop + 10 * kSquare;
  printer.Font = Font(12, false, true);
  printer.CurrentX = 4000;
  // The heading goes a text height plus 600 units below the grid bottom, which is 7520.
  printer.CurrentY = gridBottom + printer.TextHeight() + 600;
  printer.Print("Box Ownership");
  printer.Font = Font(8);
  printer.Print();
  printer.CurrentY += 180;
  double lineTop = printer.CurrentY;
  // A long name is drawn smaller where it would run into the next entry or off the page.
  auto entryStart = [&](int b) {
    // Entry columns are 2000 units apart from 200, moved left by the width of the box number, so
    // every number ends on its column line. For example, box 7 sits in column 2, just before 4200.
    return 200 + 2000.0 * (b % 5) - printer.TextWidth(std::to_string(b));
  };
  for (int line = 0; line < kBoxes / 5; ++line) {
    lineTop = printer.CurrentY;
    for (int e = 0; e < 5; ++e) {
      const int b = line * 5 + e;
      // An entry may run up to the next entry's start less ClearGap, and the fifth entry of a line
      // may run to the page width.
      const double end = e < 4 ? entryStart(b + 1) - ClearGap(printer) : printer.ScaleWidth();
      // Every entry of a line restarts at the same top, because a fitted entry may have moved
      // CurrentY.
      printer.CurrentY = lineTop;
      PrintFittedAt(printer, entryStart(b), page.Entries[static_cast<std::size_t>(b)], end);
    }
    printer.CurrentY = lineTop;
    printer.Print();
  }
  printer.Font = Font(12);
  // The closing line is centred and then shifted 400 units left.
  printer.CurrentX = printer.ScaleWidth() / 2 - printer.TextWidth(kBoxClosingLine) / 2 - 400;
  // The closing line goes 360 units below the top of the last owner line.
  printer.CurrentY = lineTop + 360;
  printer.Print(kBoxClosingLine);
}

SheetTeams SelectionSheetTeams(const SeasonGames& games, const TeamTable& locations, int week) {
  // A week outside 1..kWeeks gives two empty team texts.
  if (week < 1 || week > kWeeks) return {};
  const int slot = week <= kRegularWeeks ? kMondaySlot : 0;
  const GameRecord& game =
      games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(slot)];
  // A team number of 0 prints as an empty text.
  return {game.HomeTeam ? TeamEntry(locations, game.HomeTeam) : std::string(),
          game.AwayTeam ? TeamEntry(locations, game.AwayTeam) : std::string()};
}

void PrintSelectionSheet(Printer& printer, int week, bool printDigits, const SheetTeams& teams) {
  // Squares here are 900 units, and the grid starts at x 1125 and y 2340. Column centres fall at
  // 1125 + 450 + 900c, which is where 1575 comes from.
  constexpr double kSquare = 900;
  printer.Font = Font(24, false, true);
  TitleLine(printer, "The Sports Box  Week " + std::to_string(week));

  printer.Font = Font(14);
  for (int c = 0; c < 10; ++c) TextCentredAt(printer, 1575 + kSquare * c, 1340, kColumnLetters[c]);
  if (printDigits)
    for (int c = 0; c < 10; ++c)
      TextCentredAt(printer, 1575 + kSquare * c, 1840, std::to_string(c));

  printer.DrawWidth = 2;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      printer.Box(1125 + kSquare * c, 2340 + kSquare * r, 2025 + kSquare * c, 3240 + kSquare * r);

  printer.Font = Font(14);
  for (int r = 0; r < 10; ++r) TextOnRow(printer, 225, 2790 + kSquare * r, kRowLetters[r]);
  if (printDigits)
    for (int r = 0; r < 10; ++r)
      TextOnRow(printer, r == 0 ? 725 : 750, 2790 + kSquare * r, std::to_string(r));

  const double gridBottom = 2340 + 10 * kSquare;
  const double line = printer.TextHeight();
  // Both halves of a line use the same y, with the left half at x 1125 and the right half at x
  // 5625.
  const auto pair = [&](double y, const std::string& left, const std::string& right) {
    printer.CurrentX = 1125;
    printer.CurrentY = y;
    printer.PrintNoBreak(left);
    printer.CurrentX = 5625;
    printer.CurrentY = y;
    printer.Print(right);
  };
  // The two lines sit one and three text heights below the grid bottom.
  pair(gridBottom + line, "Home Team: " + teams.Home, "Players: Print your name in box.");
  pair(gridBottom + 3 * line, "Away Team: " + teams.Away, "PLEASE PRINT NEATLY.");
}

}  // namespace quarvell
