/*
 * Tests the ways the hundred boxes of a week are filled with players, and the digit shuffle. The
 * fixture loads a SportsBox for week 5 over a season whose week-index-4 game 14 ended 41-13, with
 * n generated players. Each fill runs with a seeded random source so that its result repeats.
 * Count walks every box, checks that it agrees with its label, and tallies boxes per identifier,
 * which the tests compare with the expectations of each fill.
 */
#include "sidepools/sports_box_fills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "data/team_tables.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

// A seeded source of values in [0, 1).
UnitRandom Seeded(unsigned seed) {
  // The generator sits behind a shared_ptr so that every copy of the returned lambda draws from
  // one stream. Dividing a 32-bit draw by 2^32 keeps the result below 1; for example, 2147483648
  // gives 0.5.
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen] { return (*gen)() / 4294967296.0; };
}

// Names are "P" plus the number padded to four digits (i = 7 gives "P0007"), and identifiers run
// 1..n, so the tally keys are the player numbers.
std::vector<BoxPlayerRecord> Players(int n) {
  std::vector<BoxPlayerRecord> players;
  for (int i = 1; i <= n; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "P%04d", i);
    players.push_back({BoxName(name), static_cast<std::int16_t>(i)});
  }
  return players;
}

// PerPlayer holds the number of boxes each identifier owns, and Empty the number of boxes with no
// owner.
struct Tally {
  std::map<int, int> PerPlayer;  // identifier -> boxes
  int Empty = 0;
};

Tally Count(const SportsBox& box) {
  Tally t;
  for (int b = 0; b < kBoxes; ++b) {
    const BoxPlayerRecord& owner = box.WeekOwners()[static_cast<std::size_t>(b)];
    // An empty box must hold a record that is not owned, and an owned box must show its owner's
    // identifier as decimal text.
    if (box.BoxEmpty(b)) {
      ++t.Empty;
      EXPECT_FALSE(owner.Owned());
    } else {
      EXPECT_EQ(box.BoxLabels()[static_cast<std::size_t>(b)], std::to_string(owner.Id));
      ++t.PerPlayer[owner.Id];
    }
  }
  return t;
}

class FillsTest : public ::testing::Test {
 protected:
  FillsTest() : box(games, DefaultTeamTables().TeamLocation) {
    // This result gives the loaded week a scored game, so every fill also has a winning box to
    // check.
    games[4][14] = test::PlayedGame(1, 2, 41, 13);
  }
  // Each call replaces the box's players and owners, so one fixture can serve every case of a
  // loop.
  void Load(int n) { box.Load(BoxSettings(), Players(n), DecodeBoxOwners(""), 5); }
  SeasonGames games{};
  SportsBox box;
};

TEST(ShuffleBoxOrderTest, IsAPermutationWithEntry100Zero) {
  const auto order = ShuffleBoxOrder(Seeded(3));
  // Sorting the first 100 entries and finding 0..99 proves that they are a permutation; entry 100
  // is checked on its own and must be 0.
  std::vector<int> first(order.begin(), order.begin() + 100);
  std::sort(first.begin(), first.end());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(first[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(order[100], 0);
}

TEST_F(FillsTest, EachFillGivesItsBoxesPerPlayer) {
  struct Case {
    BoxFill Fill;
    int Players;
    int MinEach;  // boxes of each player, at least
    int MaxEach;  // and at most (0: no limit)
    int Empty;    // empty boxes afterwards
    int Owners;   // players with a box
  };
  // Worked cases for EqualNumber: 3 players get 33 boxes each, with 1 left empty; 7 get 14 each
  // (98 boxes), with 2 empty; 101 get none. Owners of -1 skips the owner count, and MaxEach of 0
  // skips the upper bound.
  const Case cases[] = {
      {BoxFill::OnePerBox, 1, 1, 1, 99, 1},
      {BoxFill::OnePerBox, 7, 1, 1, 93, 7},
      {BoxFill::OnePerBox, 99, 1, 1, 1, 99},
      {BoxFill::OnePerBox, 100, 1, 1, 0, 100},
      {BoxFill::OnePerBox, 101, 1, 1, 0, 100},
      {BoxFill::OnePerBoxRandom, 3, 1, 0, 0, 3},
      {BoxFill::OnePerBoxRandom, 100, 1, 1, 0, 100},
      {BoxFill::OnePerBoxRandom, 101, 1, 1, 0, 100},
      {BoxFill::EqualNumber, 1, 100, 100, 0, 1},
      {BoxFill::EqualNumber, 3, 33, 33, 1, 3},
      {BoxFill::EqualNumber, 7, 14, 14, 2, 7},
      {BoxFill::EqualNumber, 99, 1, 1, 1, 99},
      {BoxFill::EqualNumber, 100, 1, 1, 0, 100},
      {BoxFill::EqualNumber, 101, 0, 0, 100, 0},
      {BoxFill::EqualRandom, 3, 33, 34, 0, 3},
      {BoxFill::EqualRandom, 7, 14, 16, 0, 7},
      {BoxFill::EqualRandom, 101, 0, 0, 0, -1},
      {BoxFill::Grid, 1, 100, 100, 0, 1},
      {BoxFill::Grid, 3, 1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    Load(c.Players);
    // The seed is the player count, so each case draws its own repeatable sequence.
    ASSERT_TRUE(RunBoxFill(box, c.Fill, Seeded(static_cast<unsigned>(c.Players))));
    const Tally t = Count(box);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Fill) << " with " << c.Players);
    EXPECT_EQ(t.Empty, c.Empty);
    if (c.Owners >= 0) {
      EXPECT_EQ(static_cast<int>(t.PerPlayer.size()), c.Owners);
    }
    for (const auto& [id, boxes] : t.PerPlayer) {
      EXPECT_GE(boxes, c.MinEach);
      if (c.MaxEach > 0) {
        EXPECT_LE(boxes, c.MaxEach);
      }
    }
    EXPECT_TRUE(box.BoxesChanged());
    // The winner follows the new boxes (41-13 with digits in order: box 31).
    EXPECT_EQ(box.Winner(), box.OwnerName(31));
  }
}

TEST_F(FillsTest, OnePerBoxGivesThe100thPlayerTheLastFreeBox) {
  // With exactly 100 players, player 100 must still receive one box.
  Load(100);
  RunBoxFill(box, BoxFill::OnePerBox, Seeded(8));
  EXPECT_EQ(Count(box).PerPlayer.count(100), 1u);
}

TEST_F(FillsTest, NoPlayersRefusesEveryFillAndChangesNothing) {
  // With no players, every fill returns false and no box changes; shuffling the digits is still a
  // change.
  Load(0);
  for (BoxFill fill : {BoxFill::OnePerBox, BoxFill::OnePerBoxRandom, BoxFill::Grid,
                       BoxFill::EqualNumber, BoxFill::EqualRandom}) {
    EXPECT_FALSE(RunBoxFill(box, fill, Seeded(1)));
  }
  EXPECT_FALSE(box.BoxesChanged());
  EXPECT_EQ(Count(box).Empty, 100);
  ShuffleDigits(box, Seeded(1));  // the digits are still dealt
  EXPECT_TRUE(box.BoxesChanged());
}

TEST_F(FillsTest, ShuffledDigitsArePermutationsOnEachSide) {
  Load(2);
  // For each seed, the ten labels on each side, concatenated and sorted, must read "0123456789".
  for (unsigned seed : {1u, 2u, 99u}) {
    ShuffleDigits(box, Seeded(seed));
    for (const auto& side : {box.TopLabels(), box.LeftLabels()}) {
      std::string digits;
      for (const std::string& d : side) digits += d;
      std::sort(digits.begin(), digits.end());
      EXPECT_EQ(digits, "0123456789");
    }
  }
  // The two sides are dealt independently.
  std::string top, left;
  // Compares the two sides as they stand after the last seed, 99.
  for (int i = 0; i < 10; ++i) top += box.TopLabels()[i], left += box.LeftLabels()[i];
  EXPECT_NE(top, left);
}

TEST_F(FillsTest, OnePerBoxPlacesASinglePlayerAnywhere) {
  std::set<int> boxes;
  // Each seed reloads a single player, and the indexes of the boxes it lands in are gathered over
  // 400 runs.
  for (unsigned seed = 0; seed < 400; ++seed) {
    Load(1);
    RunBoxFill(box, BoxFill::OnePerBox, Seeded(seed));
    for (int b = 0; b < kBoxes; ++b)
      if (!box.BoxEmpty(b)) boxes.insert(b);
  }
  EXPECT_GT(boxes.size(), 95u);  // every box within reach, box 0 included
  EXPECT_TRUE(boxes.count(0));
}

}  // namespace
}  // namespace quarvell
