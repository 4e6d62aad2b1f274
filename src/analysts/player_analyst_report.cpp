/*
 * Turns the player analyst's current state into a report snapshot and lays it out three ways. The
 * text file and the printed page get three columns per team and division row, and the clipboard
 * text, with CRLF line ends, gets only the first two. MakePlayerAnalystReport comes first, and
 * every layout then reads only the report, whose View is a copy. The row helpers are shared, so
 * the text file and the page line up column for column.
 */
#include "analysts/player_analyst_report.h"

#include "data/text.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

constexpr const char* kThreeCategories =
    "    In Games Involving                  When Betting On               When Betting Against";
constexpr const char* kTwoCategories = "    In Games Involving                  When Betting On";
constexpr const char* kDashes = "-------------------------------------------------------------";

// Repeats the team head once per column, joined by the same five blanks the rows use, so columns 3
// gives three heads and two gaps; "Pts." replaces "Pct." when points are shown.
std::string ColumnHeads(bool showPoints, int columns) {
  const std::string head =
      showPoints ? "Team           W  L T   Pts." : "Team           W  L T   Pct.";
  std::string line = head;
  for (int c = 1; c < columns; ++c) line += "     " + head;
  return line;
}

std::string TwoColumns(const std::string& involving, const std::string& bettingOn) {
  return involving + "     " + bettingOn;
}

std::string ThreeColumns(const std::string& involving, const std::string& bettingOn,
                         const std::string& against) {
  return TwoColumns(involving, bettingOn) + "     " + against;
}

// A summary row: its caption label, two blanks and its line, after `blanks` blanks; the
// favourite and underdog rows (shorter captions) get `blanks` + 1.
std::string SummaryRow(const PlayerAnalystReport& report, int record, int blanks) {
  // The short captions are 15 characters against 16. With blanks 20, Overall leads with 20 blanks
  // and AFCFav with 21, so both lines start after 38 characters (20 + 16 + 2 = 21 + 15 + 2). The
  // test relies on AFCFav..NFCUnd being the last enumerators.
  const int lead = record >= AFCFav ? blanks + 1 : blanks;
  return std::string(static_cast<std::size_t>(lead), ' ') +
         kSummaryCaptions[static_cast<std::size_t>(record)] + "  " +
         report.View.SummaryLines[static_cast<std::size_t>(record)];
}

std::string TeamRow(const PlayerAnalystReport& r, std::size_t i) {
  return ThreeColumns(r.View.TeamInvolvingLines[i], r.View.TeamBettingOnLines[i],
                      r.Against.TeamAgainstLines[i]);
}

std::string DivisionRow(const PlayerAnalystReport& r, std::size_t i) {
  return ThreeColumns(r.View.DivInvolvingLines[i], r.View.DivBettingOnLines[i],
                      r.Against.DivAgainstLines[i]);
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

PlayerAnalystReport MakePlayerAnalystReport(const PlayerAnalyst& analyst) {
  PlayerAnalystReport report;
  const ProgramState& state = analyst.State();
  const int player = analyst.Player();
  // A player index outside the pool leaves PlayerName at its default, and nothing is read from
  // PoolPlayers.
  if (player >= 0 && player < state.PoolSize())
    report.PlayerName = TrimBlanks(state.PoolPlayers[static_cast<std::size_t>(player)].Name);
  // The analyst holds a 0-based start week index, so index 2 is reported as Week 3.
  report.StartWeek = analyst.StartWeekIndex() + 1;
  report.EndWeek = analyst.EndWeek();
  report.ShowPoints = analyst.ShowPoints();
  report.View = analyst.View();
  // The Against rows are derived here from the raw tallies and the team location table; the
  // window's view has no such column.
  report.Against =
      BuildBettingAgainstLines(analyst.Tallies(), state.TeamLocation, report.ShowPoints);
  return report;
}

std::string PlayerAnalystTitle(const PlayerAnalystReport& report) {
  return report.PlayerName + "'s Personalized Handicapping Record";
}

std::string PlayerAnalystRangeLine(const PlayerAnalystReport& report) {
  return "Week " + std::to_string(report.StartWeek) + " To Week " + std::to_string(report.EndWeek);
}

// Built in page order: the title block, thirty team rows, six division rows, then the nine summary
// rows grouped 1, 4, 4. That makes 63 lines: 8 + 30 + 3 + 6 + 3 + 2 + 2 + 4 + 1 + 4.
std::vector<std::string> PlayerAnalystTextFileLines(const PlayerAnalystReport& report) {
  std::vector<std::string> lines = {"",
                                    CentredIn66(PlayerAnalystTitle(report)),
                                    CentredIn66(PlayerAnalystRangeLine(report)),
                                    "",
                                    kThreeCategories,
                                    "",
                                    ColumnHeads(report.ShowPoints, 3),
                                    ""};
  for (std::size_t i = 0; i < kTeams; ++i) lines.push_back(TeamRow(report, i));
  lines.push_back("");
  lines.push_back(Blanks(42) + "Divisions");
  lines.push_back("");
  for (std::size_t d = 0; d < kAnalystDivisions; ++d) lines.push_back(DivisionRow(report, d));
  lines.push_back("");
  lines.push_back(Blanks(40) + "Conferences");
  lines.push_back("");
  // 38 blanks equal the 20 leading blanks plus a 16-character caption plus 2, so the header stands
  // over the first column of the summary lines.
  lines.push_back(Blanks(38) + WonLossHeader(report.ShowPoints));
  lines.push_back("");
  lines.push_back(SummaryRow(report, Overall, 20));
  lines.push_back("");
  for (int r : {AFCHome, AFCAway, NFCHome, NFCAway}) lines.push_back(SummaryRow(report, r, 20));
  lines.push_back("");
  for (int r : {AFCFav, AFCUnd, NFCFav, NFCUnd}) lines.push_back(SummaryRow(report, r, 20));
  return lines;
}

// Only two columns go to the clipboard, so the report's Against lines are not used here. Summary
// rows lead with 7 blanks instead of 20.
std::string PlayerAnalystClipboardText(const PlayerAnalystReport& report) {
  const std::string crlf = "\r\n";
  std::string text;
  text += CentredIn66(PlayerAnalystTitle(report)) + crlf;
  text += CentredIn66(PlayerAnalystRangeLine(report)) + crlf + crlf;
  text += kTwoCategories + crlf + crlf;
  text += ColumnHeads(report.ShowPoints, 2) + "   NOTES:" + crlf + crlf;
  for (std::size_t i = 0; i < kTeams; ++i)
    text += TwoColumns(report.View.TeamInvolvingLines[i], report.View.TeamBettingOnLines[i]) + crlf;
  text += crlf;
  text += "                          Divisions" + crlf + crlf;
  for (std::size_t d = 0; d < kAnalystDivisions; ++d)
    text += TwoColumns(report.View.DivInvolvingLines[d], report.View.DivBettingOnLines[d]) + crlf;
  text += kDashes + crlf + crlf;
  // 25 = 7 + 16 + 2, the same alignment of header over summary lines as the text file's 38.
  text += Blanks(25) + WonLossHeader(report.ShowPoints) + crlf + crlf;
  text += SummaryRow(report, Overall, 7) + crlf + crlf;
  for (int r : {AFCHome, AFCAway, NFCHome}) text += SummaryRow(report, r, 7) + crlf;
  text += SummaryRow(report, NFCAway, 7) + crlf + crlf;
  for (int r : {AFCFav, AFCUnd, NFCFav, NFCUnd}) text += SummaryRow(report, r, 7) + crlf;
  return text;
}

std::string PlayerAnalystClipboardMessage(const PlayerAnalystReport& report) {
  return report.PlayerName + "'s Handicapping Statistics are now on the Clipboard";
}

namespace {

// A rule `width` printer pixels wide from `left` to the page's right edge.
void RuleFrom(Printer& printer, double left, int width) {
  // DrawWidth is not restored, so later lines drawn keep this width until something sets it again.
  printer.DrawWidth = width;
  printer.Line(left, printer.CurrentY, printer.ScaleWidth(), printer.CurrentY);
}

void Indented(Printer& printer, double left, const std::string& text) {
  printer.CurrentX = left;
  printer.Print(text);
}

// Blanks, then `text` underlined, on an indented line.
void IndentedUnderlined(Printer& printer, double left, int blanks, const std::string& text) {
  // Only the text is underlined: the blanks are printed first without underline and without ending
  // the line, and underline is switched off before returning.
  printer.CurrentX = left;
  printer.PrintNoBreak(Blanks(blanks));
  printer.Font.Underline = true;
  printer.Print(text);
  printer.Font.Underline = false;
}

}  // namespace

// Draws the page top down by moving CurrentY in twips: a heading band between two rules starting
// at 240, the title and week range in 10-point type, and the column blocks in the body font. The
// footer follows at a fixed distance above the page bottom. Each font assignment replaces the
// whole font, so the Italic and Size changes last only until the next one.
void PrintPlayerAnalystCopy(Printer& printer, const PlayerAnalystReport& report,
                            const PlayerAnalystPrintout& look) {
  const double left = look.Left;
  printer.Print();
  printer.Print();
  printer.CurrentX = left;
  printer.CurrentY = 240;
  printer.Font = look.HeadFont;
  PrintRule(printer, 3);
  printer.CurrentY += 50;
  PrintCentred(printer, look.Heading);
  printer.Font.Italic = false;
  printer.CurrentY += 50;
  PrintRule(printer, 3);
  printer.Print();

  printer.Font.Size = 10;
  PrintCentred(printer, PlayerAnalystTitle(report));
  PrintCentred(printer, PlayerAnalystRangeLine(report));
  printer.Print();

  // Courier New is monospaced, which keeps the blank-padded columns aligned on paper.
  printer.Font = look.BodyFont;
  Indented(printer, left, kThreeCategories);
  printer.CurrentY += 50;
  RuleFrom(printer, left, 2);
  printer.CurrentY += 50;
  Indented(printer, left, ColumnHeads(report.ShowPoints, 3) + "    NOTES:");
  printer.CurrentY += 50;
  RuleFrom(printer, left, 2);
  printer.CurrentY += 50;

  for (std::size_t i = 0; i < kTeams; ++i) Indented(printer, left, TeamRow(report, i));
  printer.Print();
  IndentedUnderlined(printer, left, 43, "Divisions");
  printer.Print();
  for (std::size_t d = 0; d < kAnalystDivisions; ++d)
    Indented(printer, left, DivisionRow(report, d));
  printer.Print();
  printer.CurrentY += 360;
  IndentedUnderlined(printer, left, 42, "Conferences");
  printer.Print();
  IndentedUnderlined(printer, left, 38, WonLossHeader(report.ShowPoints));
  printer.Print();
  Indented(printer, left, SummaryRow(report, Overall, 20));
  printer.Print();
  for (int r : {AFCHome, AFCAway, NFCHome, NFCAway})
    Indented(printer, left, SummaryRow(report, r, 20));
  printer.Print();
  for (int r : {AFCFav, AFCUnd, NFCFav, NFCUnd}) Indented(printer, left, SummaryRow(report, r, 20));

  printer.Font = look.FooterFont;
  // The footer's position depends only on the page height, not on where the body ended.
  printer.CurrentY = printer.ScaleHeight() - look.FooterAbove;
  PrintRule(printer, 3);
  printer.CurrentY += 50;
  PrintCentred(printer, look.Brand);
  printer.Font.Italic = false;
  PrintCentred(printer, look.Address);
  printer.CurrentY += 50;
  printer.SetFontBold(false);
  PrintRule(printer, 3);
}

}  // namespace quarvell
