#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iterator>
#include <random>

namespace quarvell {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, PatternsOfTheReports) {
  const FormatCase cases[] = {
      {6.25, "#0.0", "6.3"},  // half rounds away from zero (printf gives 6.2)
      {56.25, "#0.0", "56.3"},
      {0.05, "#0.0", "0.1"},  // 0.05 is below the half in binary; 15 digits settle it
      {66.666666666, "#0.0", "66.7"},
      {100, "#0.0", "100.0"},
      {0, "#0.0", "0.0"},
      {0, "0.0", "0.0"},
      {-2.25, "#0.0", "-2.3"},
      {-0.04, "#0.0", "0.0"},  // no minus sign on a zero result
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
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    EXPECT_EQ(FormatNumberGeneral(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

}  // namespace quarvell

namespace quarvell {
namespace {

// The integer path and the 15-digit path give the same text for values of every kind the
// displays show (whole numbers, halves and sums of half points, single-precision
// percentages) and for values built to sit on or beside a rounding half.
TEST(FormatNumber, SameTextAsTheGeneralPathOnAMillionValues) {
  std::mt19937_64 random(20240611);
  const char* patterns[] = {"#0.0", "0.0", "#0.00", "0", "#0", "#", "00", "#.##", "0.000"};
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto value = [&]() -> double {
    switch (below(8)) {
      case 0:
        return below(200001) / 2.0;  // points
      case 1:
        return static_cast<float>((below(316) + below(316) / 2.0) /  // percentages
                                  (below(316) + 1) * 100.0);
      case 2:
        return (below(2000001) - 1000000) / 16.0;  // exact sixteenths
      case 3:
        return (below(20001) - 10000) / 100.0 + 0.005;  // beside a half
      case 4:
        return (below(2000001) - 1000000) / 1000.0;
      case 5:
        return std::ldexp(static_cast<double>(random() >> 11), below(80) - 100);
      case 6:
        return std::uniform_real_distribution<double>(-1e9, 1e9)(random);
      default:
        return std::nextafter(below(10000) / 10.0 + 0.05, below(2) ? 0.0 : 1e9);
    }
  };
  int differences = 0;
  for (int i = 0; i < 1000000; ++i) {
    const double v = value();
    const char* pattern = patterns[below(static_cast<int>(std::size(patterns)))];
    const std::string fast = FormatNumber(v, pattern);
    const std::string general = FormatNumberGeneral(v, pattern);
    if (fast != general && ++differences <= 10)
      ADD_FAILURE() << std::setprecision(17) << v << " " << pattern << ": " << fast << " vs "
                    << general;
  }
  EXPECT_EQ(differences, 0);
}

TEST(FormatNumber, AppendsToALine) {
  std::string line = "Pts:";
  AppendNumber(line, 6.25, "#0.0");
  AppendNumber(line, -0.5, "0");
  EXPECT_EQ(line, "Pts:6.3-1");
}

}  // namespace
}  // namespace quarvell
