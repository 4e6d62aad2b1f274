#include "standings/standings_lines.h"

#include "core/player_record.h"
#include "core/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

std::string Value(float value, std::size_t width) {
  return RightAlign(FormatNumber(value, "#0.0"), width);
}

// T/B: the Monday difference in 4 columns, or two blanks and "N/A".
std::string Tiebreak(const StandingsRow& row, LineStyle style) {
  return style.MondayTB ? RightAlign(row.TB, 4) : std::string("  N/A");
}

}  // namespace

std::string WeekHeading(const std::string& standingsSort) {
  return standingsSort == "Confidence"
             ? " Dovidovudora        W  L  T    Pts.  T/B   TW   TL   TT   TPts.  SRank"
             : " Dovidovudora        W  L  T    Pct.  T/B   TW   TL  TT    Pct.   SRank";
}

std::string SeasonHeading(const std::string& standingsSort) {
  return standingsSort == "Confidence"
             ? "Pos  Dovidovudora         TW   TL   TT   TPts.    W  L  T    Pts.  T/B"
             : "Pos  Dovidovudora         TW   TL  TT     Pct.    W  L  T    Pct.  T/B";
}

LineStyle LineStyleFor(const std::string& standingsSort, const std::string& secondaryTB) {
  return {standingsSort == "Confidence", secondaryTB == "Monday"};
}

std::string FormatWeekLine(const StandingsRow& row, const std::string& name, LineStyle style) {
  std::string line = LeftAlign(name, kNameLength) + " ";
  line += RightAlign(row.W, 3) + RightAlign(row.L, 3) + RightAlign(row.T, 3);
  line += Value(style.Confidence ? row.Pts : row.Pct, 8);
  line += Tiebreak(row, style);
  line += RightAlign(row.TW, style.MondayTB ? 6 : 5);
  line += RightAlign(row.TL, 5) + RightAlign(row.TT, 4);
  line += style.Confidence ? Value(row.TPts, 9) : Value(row.TPct, 8);
  line += RightAlign(row.SRank, style.Confidence ? 5 : 6);
  return line;
}

std::string FormatSeasonLine(const StandingsRow& row, const std::string& name, LineStyle style) {
  std::string line = RightAlign(row.SRank, 3) + " " + LeftAlign(name, kNameLength) + " ";
  line += RightAlign(row.TW, 5) + RightAlign(row.TL, 5) + RightAlign(row.TT, 4);
  line += Value(style.Confidence ? row.TPts : row.TPct, 9);
  line += RightAlign(row.W, 5) + RightAlign(row.L, 3) + RightAlign(row.T, 3);
  line += Value(style.Confidence ? row.Pts : row.Pct, 8);
  line += Tiebreak(row, style);
  return line;
}

}  // namespace quarvell
