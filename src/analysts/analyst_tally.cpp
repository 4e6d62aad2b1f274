/*
 * Credits graded picks to win, loss and tie counts and their points, and derives the
 * betting-against record by subtraction. It also lays a record out as fixed-width text rows and
 * centres report lines. The width helpers count only the whole digits, so values of different
 * sizes end in the same column.
 */
#include "analysts/analyst_tally.h"

#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

// The number of digits of the value's whole part (the value cut toward zero); 1 below 1.
int WholeDigits(float value) {
  // Cast first, then negate: -0.5 gives 0, which counts as 1 digit, and 123.4 gives 3.
  long long whole = static_cast<long long>(value);
  if (whole < 0) whole = -whole;
  int digits = 1;
  while (whole >= 10) {
    whole /= 10;
    ++digits;
  }
  return digits;
}

// The value after `width` - d blanks (none once the digits fill the width).
void AppendValue(std::string& out, float value, int width) {
  // Digits are counted before rounding: with width 4, 12.5 gets 2 blanks and reads "  12.5".
  const int blanks = width - WholeDigits(value);
  if (blanks > 0) out.append(static_cast<std::size_t>(blanks), ' ');
  AppendNumber(out, value, "#0.0");
}

}  // namespace

void AnalystTally::Credit(PickGrade grade, float points) {
  switch (grade) {
    case PickGrade::Win:
      ++Wins;
      break;
    case PickGrade::Loss:
      ++Losses;
      break;
    case PickGrade::Tie:
      ++Ties;
      break;
    // These leave the counts and the points untouched.
    case PickGrade::NoPick:
    case PickGrade::Undecided:
      return;
  }
  Points += points;
}

AnalystTally BettingAgainst(const AnalystTally& involving, const AnalystTally& bettingOn) {
  AnalystTally against;
  // Field by field: involving 10-4-1 less betting-on 6-2-0 gives 4-2-1.
  against.Wins = involving.Wins - bettingOn.Wins;
  against.Losses = involving.Losses - bettingOn.Losses;
  against.Ties = involving.Ties - bettingOn.Ties;
  against.Points = involving.Points - bettingOn.Points;
  against.CalcPct();
  return against;
}

std::string FormatTallyRow(const std::string& name, const AnalystTally& tally, bool showPoints) {
  std::string line;
  // 13+3+3+2 columns, then (4-d) blanks and d+2 characters, make 27; the spare column is for a
  // value whose rounding adds a digit.
  line.reserve(28);
  AppendLeftAligned(line, TrimBlanks(name), 13);
  AppendRightAligned(line, tally.Wins, 3);
  AppendRightAligned(line, tally.Losses, 3);
  AppendRightAligned(line, tally.Ties, 2);
  AppendValue(line, showPoints ? tally.Points : tally.Pct, 4);
  return line;
}

std::string FormatSummaryLine(const AnalystTally& tally, bool showPoints) {
  std::string line;
  // 3+6+4+2 columns, then (5-d) blanks and d+2 characters, make 22.
  line.reserve(23);
  AppendRightAligned(line, tally.Games(), 3);
  AppendRightAligned(line, tally.Wins, 6);
  AppendRightAligned(line, tally.Losses, 4);
  AppendRightAligned(line, tally.Ties, 2);
  AppendValue(line, showPoints ? tally.Points : tally.Pct, 5);
  return line;
}

std::string CentredIn66(const std::string& text) {
  // A 10-character text gets 28 blanks; an 11-character text gets 27.
  const int blanks = (66 - static_cast<int>(text.size())) / 2;
  return std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' ') + text;
}

}  // namespace quarvell
