#include "platform/number_format.h"

#include <gtest/gtest.h>

namespace quarvell {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, PatternsOfTheReports) {
  const FormatCase cases[] = {
      {6.25, "#0.0", "6.3"},      // half rounds away from zero (printf gives 6.2)
      {56.25, "#0.0", "56.3"},
      {0.05, "#0.0", "0.1"},      // 0.05 is below the half in binary; 15 digits settle it
      {66.666666666, "#0.0", "66.7"},
      {100, "#0.0", "100.0"},
      {0, "#0.0", "0.0"},
      {0, "0.0", "0.0"},
      {-2.25, "#0.0", "-2.3"},
      {-0.04, "#0.0", "0.0"},     // no minus sign on a zero result
      {9.96, "#0.0", "10.0"},
      {99.95, "#0.0", "100.0"},
      {1.005, "#0.00", "1.01"},
      {12.5, "0", "13"},
      {0.4, "#", ""},
      {3.5, "#0", "4"},
      {7, "00", "07"},
      {5, "#.##", "5."},
      {5.1, "#.##", "5.1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

}  // namespace quarvell
