/*
 * Compares names byte by byte with letters folded to capitals, so letter case decides only between
 * names equal in every folded byte and in length. OrderByName sorts index positions with that
 * comparison and leaves the names themselves untouched.
 */
#include "data/name_order.h"

#include <algorithm>
#include <numeric>

#include "data/text.h"

namespace quarvell {

bool NameOrderLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = UpperCaseByte(static_cast<unsigned char>(a[i]));
    const unsigned char y = UpperCaseByte(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  // A name that is a prefix of the other comes first: "Al" sorts before "alan".
  if (a.size() != b.size()) return a.size() < b.size();
  // Equal but for letter case: byte order.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

std::vector<int> OrderByName(const std::vector<std::string>& names) {
  std::vector<int> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps equal names in the order of their positions in `names`.
  std::stable_sort(order.begin(), order.end(), [&names](int x, int y) {
    return NameOrderLess(names[static_cast<std::size_t>(x)], names[static_cast<std::size_t>(y)]);
  });
  return order;
}

}  // namespace quarvell
