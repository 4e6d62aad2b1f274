/*
 * Checks StepWeek, which moves the week in a text by a delta within limits and gives the new week
 * and its text.
 */
#include "data/week_step.h"

#include <gtest/gtest.h>

namespace quarvell {

TEST(WeekStep, StepsWithTheSignPositionBlank) {
  // BlankLed text keeps a blank where a sign would go, so 5 is " 5"; Plain gives "10" with none.
  const WeekStep down = StepWeek("6", -1, WeekTextForm::BlankLed);
  ASSERT_TRUE(down.Moved);
  EXPECT_EQ(down.Week, 5);
  EXPECT_EQ(down.Text, " 5");
  const WeekStep up = StepWeek(down.Text, +1, WeekTextForm::BlankLed);
  EXPECT_EQ(up.Week, 6);
  EXPECT_EQ(up.Text, " 6");
  EXPECT_EQ(StepWeek("9", +1, WeekTextForm::Plain).Text, "10");
}

TEST(WeekStep, LimitsAndTextsThatAreNoWeek) {
  struct Case {
    const char* shown;
    int delta, low, high;
    bool moves;
  } cases[] = {
      {"1", -1, 1, 21, false},   {" 21", +1, 1, 21, false}, {"20", +1, 1, 20, false},
      {"19", +1, 1, 20, true},   {"2", -1, 1, 21, true},    {"", +1, 1, 21, false},
      {"abc", +1, 1, 21, false}, {"3.5", -1, 1, 21, false}, {"0", +1, 1, 21, false},
      {"22", -1, 1, 21, false},  {"-3", +1, 1, 21, false},  {" 7 ", -1, 1, 21, true},
  };
  // No step leaves the limits, and a text that is not a whole week in range, such as "22", "3.5"
  // or "", never moves; blanks around a number, as in " 7 ", are allowed.
  for (const Case& c : cases)
    EXPECT_EQ(StepWeek(c.shown, c.delta, WeekTextForm::BlankLed, c.low, c.high).Moved, c.moves)
        << '"' << c.shown << '"' << c.delta;
}

}  // namespace quarvell
