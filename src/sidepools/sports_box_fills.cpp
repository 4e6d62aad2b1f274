/*
 * Fills the shown week's boxes and deals its digits, working on a SportsBox through AssignBox,
 * SetDigitLabel and the list's player count, then asking it for the winner again. Every random
 * number passes through Draw, so out-of-range draws count as 0. Box orders come from one shuffle
 * of boxes 0..99 with a spare entry 100 that holds 0.
 */
#include "sidepools/sports_box_fills.h"

#include <algorithm>
#include <utility>

namespace quarvell {
namespace {

// A draw kept within [0, 1), whatever the source gives.
double Draw(const UnitRandom& random) {
  const double r = random();
  // A NaN fails both comparisons and also gives 0.
  return r >= 0 && r < 1 ? r : 0;
}

void FillEmptyBoxesAtRandom(SportsBox& box, const UnitRandom& random) {
  const int n = box.List().PlayerCount();
  // Only boxes whose label is empty are assigned, so boxes filled by an earlier step keep their
  // owners.
  for (int b = 0; b < kBoxes; ++b)
    if (box.BoxEmpty(b)) box.AssignBox(b, RandomPlayer(n, random));
}

// Every player one box of his own: players 1..99 the table's entries 1..99, the 100th player
// entry 0 (the one box left free), later players none.
void OneBoxEach(SportsBox& box, const UnitRandom& random) {
  const auto order = ShuffleBoxOrder(random);
  const int n = std::min(box.List().PlayerCount(), kBoxes);
  // k % kBoxes sends players 1..99 to order[1..99] and the 100th player to order[0]. Over 100
  // boxes that covers every order entry exactly once.
  for (int k = 1; k <= n; ++k) box.AssignBox(order[static_cast<std::size_t>(k % kBoxes)], k);
}

// Int(100 / n) boxes for each player, dealt a pass at a time in list order.
void EqualBoxes(SportsBox& box, const UnitRandom& random) {
  box.ClearWeekBoxes();
  const auto order = ShuffleBoxOrder(random);
  const int n = box.List().PlayerCount();
  // Whole division: 30 players get 3 boxes each, so 90 are dealt and 10 stay empty for EqualRandom
  // to fill. With over 100 players, `each` is 0 and nothing is dealt.
  const int each = kBoxes / n;
  std::size_t p = 0;
  for (int pass = 0; pass < each; ++pass)
    for (int k = 1; k <= n; ++k) box.AssignBox(order[p++], k);
}

}  // namespace

std::array<int, 101> ShuffleBoxOrder(const UnitRandom& random) {
  std::array<int, 101> order{};
  for (int i = 0; i < kBoxes; ++i) order[static_cast<std::size_t>(i)] = i;
  order[100] = 0;
  for (int m = 99; m >= 1; --m) {
    // m + 1 scales the draw to 0..m, so each position from 99 down swaps with a random position at
    // or below it.
    const int j = static_cast<int>(Draw(random) * (m + 1));
    std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(m)]);
  }
  return order;
}

int RandomPlayer(int players, const UnitRandom& random) {
  // players * Draw lies in [0, players), and the truncation plus 1 gives 1..players. For example,
  // 7 players and a draw of 0.99 give 7.
  return static_cast<int>(players * Draw(random)) + 1;
}

bool RunBoxFill(SportsBox& box, BoxFill fill, const UnitRandom& random) {
  const int n = box.List().PlayerCount();
  // This returns before the change note, so a fill without players leaves the week untouched and
  // unmarked.
  if (n == 0) return false;
  box.NoteOwnersChanged();
  switch (fill) {
    case BoxFill::OnePerBox:
      box.ClearWeekBoxes();
      OneBoxEach(box, random);
      break;
    case BoxFill::OnePerBoxRandom:
      box.EmptyBoxLabels();
      OneBoxEach(box, random);
      FillEmptyBoxesAtRandom(box, random);
      break;
    case BoxFill::Grid:
      for (int b = 0; b < kBoxes; ++b) box.AssignBox(b, RandomPlayer(n, random));
      break;
    case BoxFill::EqualNumber:
      EqualBoxes(box, random);
      break;
    case BoxFill::EqualRandom:
      EqualBoxes(box, random);
      FillEmptyBoxesAtRandom(box, random);
      break;
  }
  box.RecomputeWinner();
  return true;
}

void ShuffleDigits(SportsBox& box, const UnitRandom& random) {
  for (const bool top : {true, false}) {
    std::array<int, 11> table{};
    for (int i = 1; i <= 10; ++i) table[static_cast<std::size_t>(i)] = i;
    for (int m = 10; m >= 1; --m) {
      // j lies in 1..m. The digit found there goes to label m - 1 and is swapped to the end, so
      // the labels fill from last to first with a permutation of 0..9.
      const int j = static_cast<int>(Draw(random) * m) + 1;
      const int d = table[static_cast<std::size_t>(j)];
      std::swap(table[static_cast<std::size_t>(j)], table[static_cast<std::size_t>(m)]);
      box.SetDigitLabel(top, m - 1, std::to_string(d - 1));
    }
  }
  // The digits count as a settings change for OK and the closing question.
  box.NoteSettingsChanged();
  box.RecomputeWinner();
}

}  // namespace quarvell
