/*
 * Fills, clears and checks the confidence boxes of a picks screen. Screen.Available records which
 * values 1..kSlots are still free: MarkValueUsed clears one flag, and LimitAvailable also clears
 * every value outside the range the limit allows. Fill and clear both leave Available matching
 * that range. ConfidenceKey decides what a typed key does to a box, CheckConfidenceBox reports a
 * box's duplicates and range, and OutOfRangeText words the question.
 */
#include "editors/confidence_points.h"

#include <numeric>

#include "platform/random_source.h"
#include "widgets/byte_box.h"

namespace quarvell {
namespace {

bool IsMaxGames(ConfidenceLimit limit) { return limit == ConfidenceLimit::MaxGames; }

// The game rows from the top down.
std::vector<int> GameRows(const PicksScreen& screen) {
  std::vector<int> rows;
  for (int i = 0; i < kSlots; ++i)
    if (screen.Rows[static_cast<std::size_t>(i)].Visible) rows.push_back(i);
  return rows;
}

}  // namespace

void MarkValueUsed(PicksScreen& screen, int value) {
  // A value outside 1..kSlots, such as the number of an empty box, marks nothing.
  if (value >= 1 && value <= kSlots) screen.Available[static_cast<std::size_t>(value - 1)] = false;
}

ConfRange ConfidenceRange(int gameCount, ConfidenceLimit limit) {
  // MaxGames counts down from 15, so 10 games give 6..15; GamesPlayed gives 1..10 for the same
  // games.
  if (IsMaxGames(limit)) return {16 - gameCount, 15};
  return {1, gameCount};
}

void LimitAvailable(PicksScreen& screen, ConfidenceLimit limit) {
  const ConfRange range = ConfidenceRange(screen.GameCount, limit);
  screen.MinConfValue = range.Min;
  screen.MaxConfValue = range.Max;
  for (int v = 1; v <= kSlots; ++v)
    if (!range.Contains(v)) MarkValueUsed(screen, v);
}

void FillConfidence(ConfFill fill, PicksScreen& screen, ConfidenceLimit limit) {
  // Every value is freed first, so earlier marks from the screen do not survive the fill.
  screen.Available.fill(true);
  const std::vector<int> rows = GameRows(screen);
  const int n = static_cast<int>(rows.size());
  std::vector<int> values(rows.size());
  const ConfRange range = ConfidenceRange(n, limit);
  if (fill == ConfFill::Random) {
    // Each of 1..N once, in an order drawn by swapping from the end.
    std::iota(values.begin(), values.end(), 1);
    // Each pass picks an index among the first k and swaps it into place k - 1, so every value
    // 1..N is used exactly once.
    for (int k = n; k >= 1; --k)
      std::swap(values[static_cast<std::size_t>(RandomBetween(1, k) - 1)],
                values[static_cast<std::size_t>(k - 1)]);
    // Adding 15 - N moves 1..N onto 16 - N..15, the MaxGames range.
    if (IsMaxGames(limit))
      for (int& v : values) v += 15 - n;
  } else {
    // Ascend gives the top row range.Min. For example, 10 games under GamesPlayed give 1..10 from
    // the top, and Descend gives 10..1.
    for (int k = 0; k < n; ++k)
      values[static_cast<std::size_t>(k)] =
          fill == ConfFill::Ascend ? range.Min + k : range.Max - k;
  }
  for (int k = 0; k < n; ++k) {
    const int v = values[static_cast<std::size_t>(k)];
    screen.Rows[static_cast<std::size_t>(rows[static_cast<std::size_t>(k)])].ConfText =
        std::to_string(v);
    MarkValueUsed(screen, v);
  }
  // GameCount must hold the number of visible rows before LimitAvailable reads it.
  screen.GameCount = n;
  LimitAvailable(screen, limit);
}

bool ClearConfidence(PicksScreen& screen) {
  bool held = false;
  for (PickRowScreen& row : screen.Rows) {
    if (!row.Visible) continue;
    // The result tells whether any visible box held a positive number before clearing.
    if (BoxNumber(row.ConfText) > 0) held = true;
    row.ConfText.clear();
  }
  // Available is rebuilt from the Min and Max already stored on the screen, not from a recomputed
  // range.
  const ConfRange range{screen.MinConfValue, screen.MaxConfValue};
  for (int v = 1; v <= kSlots; ++v)
    screen.Available[static_cast<std::size_t>(v - 1)] = range.Contains(v);
  return held;
}

// Backspace is always typed normally. Any other non-digit is discarded and keeps the armed state.
// A digit is typed normally when the box has fewer than two characters, or when the box is not
// armed and the digit fits. Otherwise the box takes its last digit and the new one: "12" then '3'
// gives "23".
ConfKeyOutcome ConfidenceKey(const std::string& text, int selectionLength, bool armed, char key) {
  if (key == '\b') return {ConfKeyOutcome::Normal, {}, true};
  if (key < '0' || key > '9') return {ConfKeyOutcome::Discard, {}, armed};
  const int length = static_cast<int>(text.size());
  const bool fits = length - selectionLength + 1 <= 2;
  if ((!armed && fits) || length < 2) return {ConfKeyOutcome::Normal, {}, true};
  // Two digits already: the last one and the new one.
  const std::string last = text.empty() ? std::string{} : text.substr(text.size() - 1);
  return {ConfKeyOutcome::Replace, last + key, true};
}

ConfCheck CheckConfidenceBox(const PicksScreen& screen, int row) {
  ConfCheck check;
  const std::string& text = screen.Rows[static_cast<std::size_t>(row)].ConfText;
  // The texts are compared as typed, so "5" and "05" do not count as duplicates.
  for (int other : GameRows(screen))
    if (other != row && screen.Rows[static_cast<std::size_t>(other)].ConfText == text)
      check.Duplicates.push_back(other);
  check.Value = BoxNumber(text);
  // The range is the Min and Max stored on the screen by the last fill or LimitAvailable.
  check.OutOfRange = check.Value > screen.MaxConfValue || check.Value < screen.MinConfValue;
  return check;
}

std::string OutOfRangeText(const ConfRange& range) {
  return "You should be entering a value between " + std::to_string(range.Min) + " and " +
         std::to_string(range.Max) + ". Would you like to correct it ?";
}

}  // namespace quarvell
