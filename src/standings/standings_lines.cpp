/*
 * Builds the column headings and the fixed-width player lines of the two standings views.
 * FormatWeekLine and FormatSeasonLine append each field in turn to one reserved string through the
 * Append helpers. The LineStyle from LineStyleFor chooses between points and percentages and
 * between the Monday difference and "N/A". Either choice also widens or narrows a neighbouring
 * column, so the fields stay under their headings.
 */
#include "standings/standings_lines.h"

#include "data/player_record.h"
#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

// A value "#0.0", right-aligned in `width` columns.
void AppendValue(std::string& line, float value, std::size_t width) {
  // The start position is noted so the padding can go in front of the number once its written
  // width is known. Example: 12.5 writes "12.5", 4 characters, so with width 8 four spaces are
  // inserted before it. A value wider than `width` gets no padding and pushes the later columns
  // right.
  const std::size_t at = line.size();
  AppendNumber(line, value, "#0.0");
  const std::size_t written = line.size() - at;
  if (written < width) line.insert(at, width - written, ' ');
}

// T/B: the Monday difference in 4 columns, or two blanks and "N/A".
void AppendTiebreak(std::string& line, const StandingsRow& row, LineStyle style) {
  // "  N/A" takes 5 columns against the 4 of the Monday field, so callers give the next column one
  // column less.
  if (style.MondayTB)
    AppendRightAligned(line, row.TB, 4);
  else
    line += "  N/A";
}

// Room for the longest line, 70 columns, without regrowing the string.
constexpr std::size_t kLineCapacity = 72;

}  // namespace

std::string WeekHeading(SortChoice sort) {
  return sort == SortChoice::Confidence
             ? " Dovidovudora        W  L  T    Pts.  T/B   TW   TL   TT   TPts.  SRank"
             : " Dovidovudora        W  L  T    Pct.  T/B   TW   TL  TT    Pct.   SRank";
}

std::string SeasonHeading(SortChoice sort) {
  return sort == SortChoice::Confidence
             ? "Pos  Dovidovudora         TW   TL   TT   TPts.    W  L  T    Pts.  T/B"
             : "Pos  Dovidovudora         TW   TL  TT     Pct.    W  L  T    Pct.  T/B";
}

LineStyle LineStyleFor(SortChoice sort, MondayTiebreak monday) {
  // Aggregate order: Confidence first, then MondayTB.
  return {sort == SortChoice::Confidence, monday == MondayTiebreak::Monday};
}

std::string FormatWeekLine(const StandingsRow& row, const std::string& name, LineStyle style) {
  std::string line;
  line.reserve(kLineCapacity);
  AppendLeftAligned(line, name, kNameLength);
  line += ' ';
  AppendRightAligned(line, row.W, 3);
  AppendRightAligned(line, row.L, 3);
  AppendRightAligned(line, row.T, 3);
  AppendValue(line, style.Confidence ? row.Pts : row.Pct, 8);
  AppendTiebreak(line, row, style);
  // With the 4-column Monday field TW gets 6 columns, and after the 5-column "N/A" it gets 5, so
  // TW ends in the same column either way.
  AppendRightAligned(line, row.TW, style.MondayTB ? 6 : 5);
  AppendRightAligned(line, row.TL, 5);
  AppendRightAligned(line, row.TT, 4);
  // Points take 9 columns and then the rank 5, percentages 8 and then the rank 6, so the line
  // length does not depend on the sort.
  if (style.Confidence)
    AppendValue(line, row.TPts, 9);
  else
    AppendValue(line, row.TPct, 8);
  AppendRightAligned(line, row.SRank, style.Confidence ? 5 : 6);
  return line;
}

std::string FormatSeasonLine(const StandingsRow& row, const std::string& name, LineStyle style) {
  std::string line;
  line.reserve(kLineCapacity);
  AppendRightAligned(line, row.SRank, 3);
  line += ' ';
  AppendLeftAligned(line, name, kNameLength);
  line += ' ';
  AppendRightAligned(line, row.TW, 5);
  AppendRightAligned(line, row.TL, 5);
  AppendRightAligned(line, row.TT, 4);
  AppendValue(line, style.Confidence ? row.TPts : row.TPct, 9);
  AppendRightAligned(line, row.W, 5);
  AppendRightAligned(line, row.L, 3);
  AppendRightAligned(line, row.T, 3);
  AppendValue(line, style.Confidence ? row.Pts : row.Pct, 8);
  AppendTiebreak(line, row, style);
  return line;
}

}  // namespace quarvell
