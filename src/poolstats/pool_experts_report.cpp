/*
 * Turns an ExpertsView into fixed-column text lines. ExpertsReportLines stacks the title, the
 * heading and its rule, one row per game slot, and the record and percentage blocks;
 * ExpertsClipboardText and ExpertsWebPage only pass those same lines on. ExpertsPrintout builds
 * its page from the same pieces but leaves out the text title and the rule. The printout's lines
 * are made when ExpertsPrintout is called and kept inside the returned function.
 */
#include "poolstats/pool_experts_report.h"

#include "data/text.h"
#include "output/output_files.h"

namespace quarvell {
namespace {

constexpr const char* kTitle = "The Pool Experts";

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// The heading over the game table, from the column captions of the window.
std::string HeadingLine() {
  // "Expert" starts at column 12, the same column where the game row's player caption starts after
  // its 10-column game and 2 blanks.
  return Blanks(3) + "Game" + Blanks(5) + "Expert" + Blanks(10) + "Record" + Blanks(2) + "Pick" +
         Blanks(3) + "Won?" + Blanks(3) + "Game Result";
}

// Lines 22 to 25 of the report: the two records' captions and their won-loss-tie counts.
std::vector<std::string> RecordLines(const ExpertsView& view) {
  // The count line right-aligns the experts' record in 12 columns and the pool's in the next 40,
  // so each count ends at a fixed column when it fits.
  return {Blanks(2) + "Pool Experts" + Blanks(25) + "Pool (Overall)",
          Blanks(2) + std::string(12, '-') + Blanks(25) + std::string(14, '-'),
          Blanks(2) + "Won-Loss-Tie" + Blanks(26) + "Won-Loss-Tie",
          RightAlign(view.ExpertWLT, 12) + RightAlign(view.PoolWLT, 40)};
}

// Lines 27 and 28: the two percentages.
std::vector<std::string> PctLines(const ExpertsView& view) {
  return {Blanks(4) + "Win Pct." + Blanks(31) + "Win Pct.",
          RightAlign(view.ExpertPct, 10) + RightAlign(view.PoolPct, 39)};
}

}  // namespace

// The columns add up to 10 + 2 + 18 before the record, then 2 blanks and 7, 6, 4, 4 and 4 for
// pick, won, winner, winning score and loser, with the loss score written as it is.
std::string ExpertsGameLine(const ExpertGameLine& l) {
  std::string line = RightAlign(l.Game, 10);
  line += Blanks(2);
  line += LeftAlign(l.Player, 18);
  // The record is appended unpadded, so its length moves every later column of the row.
  line += l.Record;
  line += Blanks(2);
  line += LeftAlign(l.Pick, 7);
  line += LeftAlign(l.Won, 6);
  line += LeftAlign(l.Winner, 4);
  line += LeftAlign(l.WonScore, 4);
  line += LeftAlign(l.Loser, 4);
  line += l.LossScore;
  return line;
}

std::vector<std::string> ExpertsReportLines(const ExpertsView& view) {
  // With 15 slots this gives 4 head lines + 15 game rows + 2 blanks + 4 record lines + 1 blank + 2
  // percentage lines = 28 lines.
  std::vector<std::string> lines{Blanks(26) + "THE POOL EXPERTS", "", HeadingLine(),
                                 std::string(62, '-')};
  for (const ExpertGameLine& game : view.Lines) lines.push_back(ExpertsGameLine(game));
  lines.emplace_back();
  lines.emplace_back();
  for (std::string& line : RecordLines(view)) lines.push_back(std::move(line));
  lines.emplace_back();
  for (std::string& line : PctLines(view)) lines.push_back(std::move(line));
  return lines;
}

std::string ExpertsClipboardText(const ExpertsView& view) {
  return TextFileBytes(ExpertsReportLines(view));
}

PrintCopyFunction ExpertsPrintout(const ExpertsView& view) {
  std::vector<std::string> games;
  for (const ExpertGameLine& game : view.Lines) games.push_back(ExpertsGameLine(game));
  // The lambda owns its own copies of every line, so it can still run after `view` is gone.
  return [games = std::move(games), records = RecordLines(view), pcts = PctLines(view)](
             Printer& printer, int) {
    printer.CurrentY = 360;
    printer.Font = {"Arial", 20, 700, false, true};
    PrintCentred(printer, kTitle);
    printer.Font = {"Courier New", 12, 500, false, false};
    printer.Print();
    // Underlining stays on from the heading through the last game row and is turned off before the
    // blank lines and the records.
    printer.Font.Underline = true;
    printer.Print(HeadingLine());
    for (const std::string& line : games) printer.Print(line);
    printer.Font.Underline = false;
    printer.Print();
    printer.Print();
    for (const std::string& line : records) printer.Print(line);
    printer.Print();
    for (const std::string& line : pcts) printer.Print(line);
  };
}

WebPage ExpertsWebPage(const ExpertsView& view) {
  WebPage page(WebPageKind::Experts);
  page.AddLines(ExpertsReportLines(view));
  return page;
}

}  // namespace quarvell
