#include "sidepools/digital_pool.h"

#include <gtest/gtest.h>

#include "sidepools/digital_records.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {
using test::PlayedGame;

constexpr int kArizona = 1, kAtlanta = 2, kBaltimore = 3, kBuffalo = 4, kCarolina = 5;

DigitalPlayerRecord Player(const std::string& name, int team) {
  return test::DigitalPlayer(name, team);
}

// The digit cells of counts given digit by digit.
std::string Cells(const std::array<int, 10>& counts) {
  TeamDigitTally tally;
  tally.DigitCount = counts;
  return BuildTeamDigitText(tally);
}

TEST(DigitalDigits, CellsAndTotal) {
  EXPECT_EQ(Cells({0, 0, 0, 0, 0, 0, 0, 3, 0, 0}), "X  X  X  X  X  X  X  3  X  X    1  ");
  EXPECT_EQ(Cells({}), "X  X  X  X  X  X  X  X  X  X    0  ");
  EXPECT_EQ(Cells({1, 1, 1, 1, 1, 1, 1, 1, 1, 2}), "1  1  1  1  1  1  1  1  1  2  Bingo!");
  // A count of 10 takes four columns and moves the rest of the row one column.
  EXPECT_EQ(Cells({10, 0, 0, 0, 0, 0, 0, 0, 0, 1}), "10  X  X  X  X  X  X  X  X  1    2  ");
  TeamDigitTally tally;
  tally.DigitCount = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  BuildTeamDigitText(tally);
  EXPECT_EQ(tally.DigitsSeen, 10);
}

// Only a team's own score counts, post season included; 0-0 never; 10-0 counts 0 for both;
// weeks after the one asked for do not count.
TEST(DigitalDigits, CountTeamDigits) {
  SeasonGames games{};
  games[0][0] = PlayedGame(kArizona, kAtlanta, 17, 27);
  games[1][3] = PlayedGame(kBaltimore, kArizona, 20, 7);
  games[2][0] = PlayedGame(kBuffalo, kCarolina, 10, 0);
  games[2][1] = PlayedGame(kBaltimore, kAtlanta, 0, 0);
  games[20][14] = PlayedGame(kAtlanta, kArizona, 3, 31);
  games[3][0] = PlayedGame(200, 0, 13, 14);  // no team to credit

  const auto through3 = CountTeamDigits(games, 3);
  ASSERT_EQ(through3.size(), 30u);
  EXPECT_EQ(through3[0].Team, 1);
  EXPECT_EQ(through3[0].DigitCount, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(through3[1].DigitCount, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(through3[2].DigitCount, (std::array<int, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(through3[3].DigitCount[0], 1);
  EXPECT_EQ(through3[4].DigitCount[0], 1);

  const auto all = CountTeamDigits(games, 21);
  EXPECT_EQ(all[0].DigitCount[1], 1);  // week 21's 31
  EXPECT_EQ(all[1].DigitCount[3], 1);
  for (const auto& tally : all) EXPECT_EQ(tally.DigitsSeen, 0);
}

class DigitalPoolViews : public ::testing::Test {
 protected:
  DigitalPoolViews() {
    // Arizona shows 17, 27 and 7: one digit. Atlanta two digits, Baltimore two, Buffalo all ten.
    games[0][0] = PlayedGame(kArizona, kAtlanta, 17, 21);
    games[1][0] = PlayedGame(kArizona, kAtlanta, 27, 22);
    games[2][0] = PlayedGame(kArizona, kBaltimore, 7, 13);
    games[3][0] = PlayedGame(kBaltimore, 6, 14, 3);
    for (int d = 0; d < 10; ++d) games[4 + d][1] = PlayedGame(kBuffalo, 7, 10 + d, 3);
  }
  SeasonGames games{};
  TeamTables teams = DefaultTeamTables();
};

TEST_F(DigitalPoolViews, TeamsUnsortedAndSorted) {
  DigitalPool pool(games, teams, {});
  pool.Count(21);
  pool.Refresh(false, DigitalView::TeamsOnly);
  ASSERT_EQ(pool.Rows().size(), 30u);
  EXPECT_EQ(pool.Rows()[0], "Arizona                  X  X  X  X  X  X  X  3  X  X    1  ");
  EXPECT_EQ(pool.Rows()[0].find('3'), 25u + 3 * 7);  // column 26 + 3d, counted from 1

  pool.Refresh(true, DigitalView::TeamsOnly);
  // Bingo first; then the two teams of two digits in team-number order.
  EXPECT_EQ(pool.Rows()[0], "Buffalo                  1  1  1  1  1  1  1  1  1  1  Bingo!");
  EXPECT_EQ(pool.Rows()[1].substr(0, 8), "Atlanta ");
  EXPECT_EQ(pool.Rows()[2].substr(0, 9), "Baltimore");
  EXPECT_EQ(pool.Rows()[2].substr(55), "  2  ");

  pool.Refresh(false, DigitalView::TeamsOnly);
  EXPECT_EQ(pool.Rows()[0].substr(0, 7), "Arizona");
}

// Unsorted players go by the bytes of their names: capitals first, "Al" before "Alan".
TEST_F(DigitalPoolViews, PlayersByNameThenByDigitsSeen) {
  DigitalPool pool(games, teams,
                   {Player("adam", kBuffalo), Player("Alan", kArizona), Player("Zoe", kBaltimore),
                    Player("Al", kAtlanta), Player("Bad", 200)});
  pool.Count(21);
  pool.Refresh(false, DigitalView::PlayersOnly);
  ASSERT_EQ(pool.Rows().size(), 5u);
  EXPECT_EQ(pool.Rows()[0], "Al (Atl)                 X  1  1  X  X  X  X  X  X  X    2  ");
  EXPECT_EQ(pool.Rows()[1].substr(0, 12), "Alan (Ari)  ");
  EXPECT_EQ(pool.Rows()[2], "Bad ()                   X  X  X  X  X  X  X  X  X  X    0  ");
  EXPECT_EQ(pool.Rows()[3].substr(0, 3), "Zoe");
  EXPECT_EQ(pool.Rows()[4].substr(0, 11), "adam (Buf) ");

  // Sorted by digits seen from the order above: equal counts keep it.
  pool.Refresh(true, DigitalView::PlayersOnly);
  std::vector<std::string> names;
  for (const auto& p : pool.Players()) names.push_back(p.TrimmedName());
  EXPECT_EQ(names, (std::vector<std::string>{"adam", "Al", "Zoe", "Alan", "Bad"}));
}

TEST_F(DigitalPoolViews, BothGroupsPlayersUnderTheirTeams) {
  DigitalPool pool(games, teams,
                   {Player("Zoe", kArizona), Player("Ann", kArizona), Player("Bad", 0)});
  pool.Count(21);
  pool.Refresh(false, DigitalView::Both);
  const auto& rows = pool.Rows();
  ASSERT_EQ(rows.size(), 30u * 2 + 2);  // Bad holds no team and shows nowhere
  EXPECT_EQ(rows[0].substr(0, 7), "Arizona");
  EXPECT_EQ(rows[1], " Zoe (Ari)");
  EXPECT_EQ(rows[2], " Ann (Ari)");
  EXPECT_EQ(rows[3], std::string(61, '-'));
  EXPECT_EQ(rows[4].substr(0, 7), "Atlanta");
  EXPECT_EQ(rows[5], std::string(61, '-'));

  pool.Refresh(true, DigitalView::Both);
  EXPECT_EQ(pool.Rows()[0].substr(0, 7), "Buffalo");
  EXPECT_EQ(pool.Rows()[1], std::string(61, '-'));
}

TEST_F(DigitalPoolViews, NoPlayers) {
  DigitalPool pool(games, teams, {});
  pool.Count(1);
  pool.Refresh(false, DigitalView::PlayersOnly);
  EXPECT_TRUE(pool.Rows().empty());
  pool.Refresh(false, DigitalView::Both);
  ASSERT_EQ(pool.Rows().size(), 60u);
  for (std::size_t i = 1; i < 60; i += 2) EXPECT_EQ(pool.Rows()[i], std::string(61, '-'));
}

// A week step counts again without touching the players' order; stepping back gives the
// same rows.
TEST_F(DigitalPoolViews, WeekStepsRecount) {
  DigitalPool pool(games, teams, {Player("Zoe", kArizona), Player("Ann", kBuffalo)});
  pool.Count(21);
  pool.Refresh(true, DigitalView::TeamsOnly);
  const auto before = pool.Rows();
  pool.Count(2);
  pool.Refresh(true, DigitalView::TeamsOnly);
  EXPECT_EQ(pool.Rows()[0].substr(0, 7), "Atlanta");
  EXPECT_EQ(pool.Players()[1].DigitsSeen, 0);
  EXPECT_EQ(pool.Players()[0].TrimmedName(), "Zoe");
  pool.Count(21);
  pool.Refresh(true, DigitalView::TeamsOnly);
  EXPECT_EQ(pool.Rows(), before);
  EXPECT_EQ(pool.Players()[1].DigitsSeen, 10);
}

}  // namespace
}  // namespace quarvell
