#pragma once
// The confidence points of picks entry: the allowed range of a week, the "Available" column,
// the fill buttons, the two-digit key rule of a confidence box and the check made when a
// box is left.

#include <optional>
#include <string>
#include <vector>

#include "data/setting_choices.h"
#include "editors/picks_entry.h"

namespace quarvell {

struct ConfRange {
  int Min = 1;
  int Max = 0;  // Max < Min: the range is empty (a week without games)
  bool Contains(int value) const { return value >= Min && value <= Max; }
};

// 1..N for "GamesPlayed"; 16 - N..15 for "MaxGames" (N = the week's games).
ConfRange ConfidenceRange(int gameCount, ConfidenceLimit limit);

// Sets the screen's range for its GameCount and hides the "Available" labels outside it.
void LimitAvailable(PicksScreen& screen, ConfidenceLimit limit);

// A value taken by a box: its "Available" label is hidden (values outside 1..15 have none).
void MarkValueUsed(PicksScreen& screen, int value);

enum class ConfFill { Random, Ascend, Descend };

// A fill button: every label visible, the game rows filled from the top down (each value
// written hides its label), then the labels outside the range hidden.
void FillConfidence(ConfFill fill, PicksScreen& screen, ConfidenceLimit limit);
// The confidence Clear: empties the boxes and shows exactly the range's labels. Returns
// whether a game row's box held a value above 0.
bool ClearConfidence(PicksScreen& screen);

// What a key pressed in a confidence box does.
struct ConfKeyOutcome {
  enum Kind { Discard, Normal, Replace };
  Kind Action = Discard;
  std::string Text;  // the box's new text (Replace)
  bool Armed = false;
};
// `key` is the character typed ('\b' for backspace); `selectionLength` the selected
// characters that a typed digit replaces.
ConfKeyOutcome ConfidenceKey(const std::string& text, int selectionLength, bool armed, char key);

// The questions asked when a confidence box is left: the game rows whose boxes hold the same
// text (the rows above from the top, then the rows below), and whether the value lies
// outside the range.
struct ConfCheck {
  std::vector<int> Duplicates;
  bool OutOfRange = false;
  int Value = 0;
};
ConfCheck CheckConfidenceBox(const PicksScreen& screen, int row);

inline constexpr const char* kDuplicateTitle = "Duplicate Value";
inline constexpr const char* kDuplicateText =
    "You have entered a duplicate number.\r\nWould you like to correct it ?";
inline constexpr const char* kRangeTitle = "Possible Incorrect Entry";
std::string OutOfRangeText(const ConfRange& range);

}  // namespace quarvell
