/*
 * Checks ApplyQuickPick, which sets the choice of each visible row of a picks screen from a
 * quick-pick button and the week's game records, and returns a flag the tests compare with whether
 * picks changed. A table runs the five fixed buttons over three games chosen so Favorites and
 * Underdogs must read which side holds the credits, and a seeded run checks Random.
 */
#include "editors/quick_picks.h"

#include <gtest/gtest.h>

#include "platform/random_source.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::ScheduledGame;

struct QuickCase {
  QuickPick Button;
  std::vector<PickChoice> Choices;  // rows 0, 1, 2
  bool SetsPicksChanged;
};

TEST(QuickPicks, EachButtonPicksEveryGame) {
  std::array<GameRecord, 16> week{};
  week[0] = ScheduledGame(1, 2, 0, 3);  // the home team favoured
  week[1] = ScheduledGame(3, 4, 3, 0);  // the away team favoured
  week[2] = ScheduledGame(5, 6);        // equal credits
  using C = PickChoice;
  const QuickCase cases[] = {
      {QuickPick::Clear, {C::None, C::None, C::None}, true},
      {QuickPick::Home, {C::Home, C::Home, C::Home}, false},
      {QuickPick::Away, {C::Away, C::Away, C::Away}, false},
      {QuickPick::Favorites, {C::Home, C::Away, C::Home}, false},
      {QuickPick::Underdogs, {C::Away, C::Home, C::Away}, false},
  };
  // Each case builds a fresh screen, so no case sees choices left by the one before it.
  for (const QuickCase& c : cases) {
    PicksScreen s;
    for (int i = 0; i < 3; ++i) s.Rows[static_cast<std::size_t>(i)].Visible = true;
    s.Rows[4].Choice = PickChoice::Unset;  // not a game: untouched
    EXPECT_EQ(ApplyQuickPick(c.Button, s, week), c.SetsPicksChanged);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(s.Rows[static_cast<std::size_t>(i)].Choice, c.Choices[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.Rows[4].Choice, PickChoice::Unset);
  }
}

TEST(QuickPicks, RandomPicksOneSideOfEveryGame) {
  std::array<GameRecord, 16> week{};
  PicksScreen s;
  for (int i = 0; i < 15; ++i) {
    week[static_cast<std::size_t>(i)] = ScheduledGame(i + 1, i + 16);
    s.Rows[static_cast<std::size_t>(i)].Visible = true;
  }
  // A fixed seed keeps the draw repeatable; across 15 games both sides are expected to come up at
  // least once.
  SeedRandom(11);
  EXPECT_TRUE(ApplyQuickPick(QuickPick::Random, s, week));
  int home = 0, away = 0;
  for (const PickRowScreen& row : s.Rows) (row.Choice == PickChoice::Home ? home : away)++;
  EXPECT_EQ(home + away, 15);
  EXPECT_GT(home, 0);
  EXPECT_GT(away, 0);
}

}  // namespace
}  // namespace quarvell
