#pragma once
// The random choices of the generated test fixtures: a small fixed generator, so that a
// fixture comes out the same on every machine and library.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quarvell::test {

class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  // A number from 0 to n - 1.
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t state_;
};

// Confidence points 1..count in a shuffled order.
inline std::vector<int> ShuffledPoints(std::size_t count, Lcg& random) {
  std::vector<int> points(count);
  for (std::size_t i = 0; i < count; ++i) points[i] = static_cast<int>(i) + 1;
  for (std::size_t i = count; i > 1; --i)
    std::swap(points[i - 1], points[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
  return points;
}

}  // namespace quarvell::test
