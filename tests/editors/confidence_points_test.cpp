/*
 * Checks the confidence-point helpers on a PicksScreen: the value range and Available column, the
 * Ascend, Descend and Random fills, clearing, the two-digit key rule and the duplicate and range
 * check on one box. Screen builds a screen with its first rows visible and the Available column
 * narrowed to the range that ConfidenceLimitOf derives from the setting string. Boxes and
 * AvailableValues turn the screen into plain strings so each step can be compared whole. Count
 * gives the expected fill order.
 */
#include "editors/confidence_points.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random_source.h"

namespace quarvell {
namespace {

// A screen whose first `games` rows hold games (the Monday row among them when 15).
PicksScreen Screen(int games, const std::string& maxCPoints) {
  // Rows past `games` stay hidden; every value starts available before LimitAvailable narrows the
  // column to the range.
  PicksScreen s;
  for (int i = 0; i < games; ++i) s.Rows[static_cast<std::size_t>(i)].Visible = true;
  s.GameCount = games;
  s.Available.fill(true);
  LimitAvailable(s, ConfidenceLimitOf(maxCPoints));
  return s;
}

// Only visible rows are collected, in row order, so hidden rows holding text never reach the
// comparison.
std::vector<std::string> Boxes(const PicksScreen& s) {
  std::vector<std::string> boxes;
  for (const PickRowScreen& row : s.Rows)
    if (row.Visible) boxes.push_back(row.ConfText);
  return boxes;
}

// Renders the Available flags for values 1 to 15 as a blank-separated list, e.g. flags for 1 to 3
// give "1 2 3"; no flag gives "".
std::string AvailableValues(const PicksScreen& s) {
  std::string shown;
  for (int v = 1; v <= 15; ++v)
    if (s.Available[static_cast<std::size_t>(v - 1)])
      shown += (shown.empty() ? "" : " ") + std::to_string(v);
  return shown;
}

// Inclusive in either direction: Count(1, 3) gives 1 2 3 and Count(3, 1) gives 3 2 1. The test
// calls it only when there are games, since Count(1, 0) would give 1 0.
std::vector<std::string> Count(int from, int to) {
  std::vector<std::string> values;
  for (int v = from; from <= to ? v <= to : v >= to; v += from <= to ? 1 : -1)
    values.push_back(std::to_string(v));
  return values;
}

struct RangeCase {
  int Games;
  const char* MaxCPoints;
  int Min, Max;
  // The Available column expected both right after Screen and after ClearConfidence, as both
  // restore the whole range.
  std::string ClearedAvailable;
};

TEST(ConfidencePoints, RangesFillsAndTheAvailableColumn) {
  // With 14 games, "MaxGames" shifts the range up to 2..15 so it ends at 15; with none, the range
  // is empty either as 1..0 or 16..15. The lowercase "maxgames" yields the same results as
  // "GamesPlayed".
  const RangeCase cases[] = {
      {15, "GamesPlayed", 1, 15, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
      {15, "MaxGames", 1, 15, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
      {14, "GamesPlayed", 1, 14, "1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
      {14, "MaxGames", 2, 15, "2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
      {0, "GamesPlayed", 1, 0, ""},
      {0, "MaxGames", 16, 15, ""},
      {3, "maxgames", 1, 3, "1 2 3"},  // compared exactly
  };
  for (const RangeCase& c : cases) {
    const std::string name = std::to_string(c.Games) + " " + c.MaxCPoints;
    PicksScreen s = Screen(c.Games, c.MaxCPoints);
    EXPECT_EQ(s.MinConfValue, c.Min) << name;
    EXPECT_EQ(s.MaxConfValue, c.Max) << name;
    EXPECT_EQ(AvailableValues(s), c.ClearedAvailable) << name;

    // A fill uses every value of the range, so the Available column ends empty.
    FillConfidence(ConfFill::Ascend, s, ConfidenceLimitOf(c.MaxCPoints));
    EXPECT_EQ(Boxes(s), c.Games ? Count(c.Min, c.Max) : std::vector<std::string>{}) << name;
    EXPECT_EQ(AvailableValues(s), "") << name;
    FillConfidence(ConfFill::Descend, s, ConfidenceLimitOf(c.MaxCPoints));
    EXPECT_EQ(Boxes(s), c.Games ? Count(c.Max, c.Min) : std::vector<std::string>{}) << name;

    // A fixed seed keeps the random draw repeatable; the test only checks that the draw is a
    // permutation of the range.
    SeedRandom(7);
    FillConfidence(ConfFill::Random, s, ConfidenceLimitOf(c.MaxCPoints));
    std::vector<std::string> drawn = Boxes(s);
    std::vector<std::string> expected = c.Games ? Count(c.Min, c.Max) : std::vector<std::string>{};
    auto byValue = [](const std::string& a, const std::string& b) {
      // Sorted by number rather than text, since "10" would sort before "2" as a string.
      return std::stoi(a) < std::stoi(b);
    };
    std::sort(drawn.begin(), drawn.end(), byValue);
    EXPECT_EQ(drawn, expected) << name << ": each value once";
    EXPECT_EQ(AvailableValues(s), "") << name;

    // ClearConfidence returns true when it emptied at least one value, i.e. exactly when the
    // screen had games, and gives the whole range back to the Available column.
    EXPECT_EQ(ClearConfidence(s), c.Games > 0) << name;
    EXPECT_EQ(AvailableValues(s), c.ClearedAvailable) << name;
    EXPECT_FALSE(ClearConfidence(s)) << name << ": nothing left to clear";
  }
}

TEST(ConfidencePoints, ClearCountsOnlyValuesAboveZero) {
  PicksScreen s = Screen(3, "GamesPlayed");
  // Row 0 is a visible game row, so its "0" is erased, yet the clear still returns false because
  // only values above zero count.
  s.Rows[0].ConfText = "0";
  s.Rows[5].ConfText = "7";  // not a game row
  EXPECT_FALSE(ClearConfidence(s));
  EXPECT_EQ(s.Rows[0].ConfText, "");
  EXPECT_EQ(s.Rows[5].ConfText, "7");
}

struct KeyCase {
  const char* Text;
  int Selected;
  bool Armed;
  char Key;
  ConfKeyOutcome::Kind Action;
  const char* NewText;
  bool ArmedAfter;
};

// Selected is the length of the selection, Armed the state before the key. An armed box, or a
// caret with no selection, turns "12" plus '3' into "23"; a full selection with the box disarmed
// lets the key replace it normally and arms the box. Discarded keys leave Armed as it was.
TEST(ConfidencePoints, TwoDigitKeyRule) {
  const KeyCase cases[] = {
      {"12", 0, true, '3', ConfKeyOutcome::Replace, "23", true},  // "12" then 3 gives "23"
      {"12", 2, false, '3', ConfKeyOutcome::Normal, "",
       true},  // the first key replaces the selection
      {"12", 0, false, '3', ConfKeyOutcome::Replace, "23",
       true},  // the caret placed with the mouse
      {"1", 0, true, '2', ConfKeyOutcome::Normal, "", true},
      {"", 0, false, '0', ConfKeyOutcome::Normal, "", true},
      {"12", 0, true, '\b', ConfKeyOutcome::Normal, "", true},
      {"12", 2, false, 'a', ConfKeyOutcome::Discard, "", false},
      {"1", 0, true, '-', ConfKeyOutcome::Discard, "", true},
      {"1", 0, false, '\r', ConfKeyOutcome::Discard, "", false},  // Enter too
  };
  for (const KeyCase& c : cases) {
    const ConfKeyOutcome outcome = ConfidenceKey(c.Text, c.Selected, c.Armed, c.Key);
    const std::string name = std::string(c.Text) + " + " + c.Key;
    EXPECT_EQ(outcome.Action, c.Action) << name;
    // The replacement text is compared only when the key rule itself rewrites the box.
    if (c.Action == ConfKeyOutcome::Replace) {
      EXPECT_EQ(outcome.Text, c.NewText) << name;
    }
    EXPECT_EQ(outcome.Armed, c.ArmedAfter) << name;
  }
}

TEST(ConfidencePoints, CheckFindsDuplicatesAboveThenBelowAndTheRange) {
  PicksScreen s = Screen(14, "GamesPlayed");
  s.Rows[1].ConfText = "5";
  s.Rows[3].ConfText = "5";
  s.Rows[6].ConfText = "5";
  s.Rows[8].ConfText = "05";  // the same value, not the same text
  s.Rows[14].ConfText = "5";  // not a game this week
  // Rows 1 and 6 hold "5"; row 8's "05" is not listed, so duplicates match by text, and row 14
  // lies past the 14 visible game rows.
  ConfCheck check = CheckConfidenceBox(s, 3);
  EXPECT_EQ(check.Duplicates, (std::vector<int>{1, 6}));
  EXPECT_FALSE(check.OutOfRange);
  EXPECT_EQ(check.Value, 5);
  // The range for 14 games is 1..14, so 0 and 15 fall outside as well as 99.
  for (const char* text : {"0", "15", "99"}) {
    s.Rows[3].ConfText = text;
    EXPECT_TRUE(CheckConfidenceBox(s, 3).OutOfRange) << text;
  }
  // The message takes the range as {min, max} and keeps a blank before the question mark.
  EXPECT_EQ(OutOfRangeText({1, 14}),
            "You should be entering a value between 1 and 14. Would you like to correct it ?");
}

}  // namespace
}  // namespace quarvell
