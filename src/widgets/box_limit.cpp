#include "widgets/box_limit.h"

#include <algorithm>

namespace quarvell {

std::optional<TextSpan> OverflowOfChange(int newLength, int caret, int oldLength, int limit) {
  const int excess = newLength - std::max(limit, oldLength);
  if (excess <= 0) return std::nullopt;
  // What was put in ends at the caret and is at least `excess` long; a caret nearer the start
  // drops what stands before it.
  const int length = std::min(excess, std::max(caret, 0));
  return TextSpan{std::max(caret, 0) - length, length};
}

}  // namespace quarvell
