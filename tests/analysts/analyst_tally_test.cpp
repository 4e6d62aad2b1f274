/*
 * Tests the analyst's fixed-column text and percentage helpers with tables of inputs and expected
 * lines. FormatTallyRow and FormatSummaryLine are checked for column positions, rounding, wide
 * values and name trimming. CentredIn66 is checked for its left padding, and the tally for its
 * percentage and betting-against arithmetic.
 */
#include "analysts/analyst_tally.h"

#include <gtest/gtest.h>

namespace quarvell {
namespace {

// Every field is set directly, so a case can give Pct and Points apart from the counts; nothing is
// computed here.
AnalystTally Tally(int w, int l, int t, float points, float pct) {
  AnalystTally tally;
  tally.Wins = w;
  tally.Losses = l;
  tally.Ties = t;
  tally.Points = points;
  tally.Pct = pct;
  return tally;
}

TEST(FormatTallyRow, Columns) {
  struct Case {
    const char* name;
    AnalystTally tally;
    bool points;
    const char* line;
  };
  const Case cases[] = {
      // The value fills columns 22 to 27.
      {"Arizona", Tally(15, 7, 0, 0, 68.18f), false, "Arizona       15  7 0  68.2"},
      {"Arizona", Tally(15, 7, 0, 98.5f, 68.18f), true, "Arizona       15  7 0  98.5"},
      {"NFC East", Tally(0, 0, 0, 0, 0), false, "NFC East       0  0 0   0.0"},
      {"Dallas", Tally(3, 0, 0, 0, 100), false, "Dallas         3  0 0 100.0"},
      {"Dallas", Tally(1, 2, 1, 0, 0.4f), false, "Dallas         1  2 1   0.4"},
      // Rounding adds a digit: the blanks follow the digits before rounding.
      {"Dallas", Tally(1, 0, 0, 99.96f, 0), true, "Dallas         1  0 0  100.0"},
      {"Dallas", Tally(1, 0, 0, 9.96f, 0), true, "Dallas         1  0 0   10.0"},
      // Wide values and counts are written whole.
      {"Dallas", Tally(630, 0, 0, 1234.5f, 0), true, "Dallas       630  0 01234.5"},
      {"Dallas", Tally(1, 0, 150, 12345.5f, 0), true, "Dallas         1  015012345.5"},
      // Names are trimmed and cut to 13 columns.
      {"  Green Bay ", Tally(1, 0, 0, 0, 100), false, "Green Bay      1  0 0 100.0"},
      {"Saint Louis Of Missouri", Tally(1, 0, 0, 0, 100), false, "Saint Louis O  1  0 0 100.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatTallyRow(c.name, c.tally, c.points), c.line) << c.line;
}

TEST(FormatSummaryLine, Columns) {
  struct Case {
    AnalystTally tally;
    bool points;
    const char* line;
  };
  const Case cases[] = {
      {Tally(0, 0, 0, 0, 0), false, "  0     0   0 0    0.0"},
      {Tally(0, 0, 0, 0, 0), true, "  0     0   0 0    0.0"},
      {Tally(35, 30, 2, 259, 53.73f), false, " 67    35  30 2   53.7"},
      {Tally(35, 30, 2, 259, 53.73f), true, " 67    35  30 2  259.0"},
      {Tally(3, 0, 0, 0, 100), false, "  3     3   0 0  100.0"},
      {Tally(10, 2, 1, 1234.5f, 0), true, " 13    10   2 1 1234.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSummaryLine(c.tally, c.points), c.line) << c.line;
}

TEST(CentredIn66, TheOddHalfBlankIsDropped) {
  struct Case {
    std::string text;
    std::size_t blanks;
  };
  // 38 characters leave 28 of 66, so 14 blanks; 17 leave 49, half is 24 once the odd blank is
  // dropped; 65 or more get none; an empty text gets 33.
  const Case cases[] = {
      {"Abe's Personalized Handicapping Record", 14},  // 38 characters
      {"Week 1 To Week 12", 24},                       // 17
      {"Category: In Games Involving All Teams", 14},  // 38
      {std::string(65, 'x'), 0},
      {std::string(80, 'x'), 0},
      {"", 33},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CentredIn66(c.text), std::string(c.blanks, ' ') + c.text) << c.text;
}

TEST(AnalystTally, PercentageOfTheCounts) {
  AnalystTally t = Tally(2, 0, 1, 0, 0);
  t.CalcPct();
  // A tie counts half a win: (2 + 0.5) / 3 = 83.33 percent.
  EXPECT_FLOAT_EQ(t.Pct, 83.333333f);
  AnalystTally none;
  none.CalcPct();
  // With no games CalcPct leaves Pct at 0.
  EXPECT_EQ(none.Pct, 0);
  // Taking the second tally from the first leaves 2 wins, 0 losses and 2 ties: 4 games, 10 - 4 = 6
  // points and (2 + 1) / 4 = 75 percent.
  const AnalystTally against = BettingAgainst(Tally(3, 1, 2, 10, 0), Tally(1, 1, 0, 4, 0));
  EXPECT_EQ(against.Games(), 4);
  EXPECT_EQ(against.Points, 6);
  EXPECT_FLOAT_EQ(against.Pct, 75);
}

}  // namespace
}  // namespace quarvell
