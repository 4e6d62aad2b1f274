#pragma once
// The sports box's five ways of filling the week's 100 boxes from its player list, and the
// deal of the digits 0 to 9 along each side. Each works on the week shown and ends with the
// winner worked out again. Random draws come from `UnitRandom`, values in [0, 1).

#include <array>
#include <functional>

#include "sidepools/sports_box.h"

namespace quarvell {

using UnitRandom = std::function<double()>;

enum class BoxFill {
  OnePerBox,        // "One Per Box"
  OnePerBoxRandom,  // "One Per Box + Randomize"
  Grid,             // "Totally Randomized Grid"
  EqualNumber,      // "Equal Number"
  EqualRandom,      // "Equal + Randomize"
};

// The box of a fill without players.
inline constexpr const char* kNoPlayersTitle = "Insufficient # of Players";
inline constexpr const char* kNoPlayersText =
    "You need to have at least one player in pool\r\nto use the randomize button. ";

// Entries 0..99 a random arrangement of the boxes 0..99; entry 100 is 0.
std::array<int, 101> ShuffleBoxOrder(const UnitRandom& random);

// A player 1..n drawn at random.
int RandomPlayer(int players, const UnitRandom& random);

// Runs a fill on the week shown. Without players nothing changes and it returns false (the
// window turns the option off and shows the box above).
bool RunBoxFill(SportsBox& box, BoxFill fill, const UnitRandom& random);

// Deals the digits 0 to 9 at random along the top, then down the left.
void ShuffleDigits(SportsBox& box, const UnitRandom& random);

}  // namespace quarvell
