#include "data/text.h"

#include <gtest/gtest.h>

namespace quarvell {
namespace {

// The appending helpers give the texts of the returning ones, also for negative numbers and
// texts wider than their columns (kept whole right-aligned, cut left-aligned).
TEST(Text, AppendingGivesTheSameColumns) {
  const long numbers[] = {0, 7, -7, 12345, -2147483648L};
  for (long n : numbers) {
    for (std::size_t width : {0u, 3u, 6u}) {
      std::string line = "|";
      AppendRightAligned(line, n, width);
      EXPECT_EQ(line, "|" + RightAlign(n, width)) << n << " in " << width;
    }
  }
  std::string line;
  AppendLeftAligned(line, "Abbott", 4);
  AppendLeftAligned(line, "Ng", 4);
  AppendRightAligned(line, "N/A", 5);
  AppendRightAligned(line, "100.0", 3);
  EXPECT_EQ(line, "AbboNg    N/A100.0");
}

}  // namespace
}  // namespace quarvell
