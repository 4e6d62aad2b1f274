/*
 * Keeps one Mersenne Twister, seeded from the high-resolution clock on first use; SeedRandom
 * reseeds it so that draws repeat.
 */
#include "platform/random_source.h"

#include <chrono>
#include <random>

namespace quarvell {
namespace {

std::mt19937& Generator() {
  static std::mt19937 gen(static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return gen;
}

}  // namespace

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

int RandomBetween(int low, int high) {
  if (high < low) return low;
  return std::uniform_int_distribution<int>(low, high)(Generator());
}

// Dividing the 32-bit draw by 2^32 keeps the result below 1.
double RandomUnit() { return Generator()() / 4294967296.0; }

}  // namespace quarvell
