#pragma once
// The one random generator of the program: seeded once per run from the clock; tests and
// the scenario runner set the seed.

#include <cstdint>

namespace quarvell {

void SeedRandom(std::uint32_t seed);
// A whole number in low..High, both included.
int RandomBetween(int low, int high);
// A value in [0, 1), evenly spread.
double RandomUnit();

}  // namespace quarvell
