// The pool statpak: the pool's weekly totals, running totals, lines and averages per player
// who played, on the small pool worked by hand, the standings fixture and bad input.

#include "poolstats/pool_statpak.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/setting_choices.h"
#include "poolstats/pool_week_totals.h"
#include "poolstats/statpak_hand_season.h"
#include "support/program_files.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::vector<std::string> LabelTexts(const PoolStatLabels& l) {
  return {l.Wins, l.Losses, l.Pct, l.Tb, l.Con};
}

// Week 1: Ann 2-0-1, Bob 0-2-1, Di 1-0-0 (Cy missed it). Week 2: Ann 3-0-0, Cy 0-3-0, Di
// 3-0-0 (Bob missed it). Week 3: Ann 1-0-0, Bob 0-1-0, Di 1-0-0, and Cy, whose one pick is on
// the unplayed Monday game, played: four players, 106 off the Monday totals.
TEST(PoolStatPak, HandWorkedWeeks) {
  ProgramState s = test::HandSeason();
  PoolStatPak statPak(s);
  EXPECT_EQ(statPak.PoolStatLines(),
            (Lines{" 1)     3     2   2     12.0        3      2   2      12.0     3",
                   " 2)     6     3   0     12.0        9      5   2      24.0     3",
                   " 3)     2     1   0      5.0       11      6   2      29.0     4"}));
  EXPECT_EQ(LabelTexts(statPak.Labels()),
            (std::vector<std::string>{"0.50", "0.25", "66.67", "26.50", "1.25"}));
  EXPECT_EQ(statPak.PoolWeekLabel(), "Week 3");

  s.PoolSort = "WinPct";
  PoolStatPak byPct(s);
  EXPECT_FALSE(byPct.Confidence());
  EXPECT_EQ(byPct.ColumnHeader(), kPoolStatPctHeader);
  EXPECT_EQ(byPct.PoolStatLines()[2],
            " 3)     2     1   0     66.7       11      6   2    63.2       4");
}

// The averages divide by the players who played the week, not by the pool.
TEST(PoolStatPak, AveragesPerPlayerWhoPlayed) {
  ProgramState s = test::HandSeason();
  s.CurrentWeek = 1;
  PoolStatPak statPak(s);
  // 3 wins, 2 losses, 12 points and 10 off the Monday total among the three who played.
  EXPECT_EQ(LabelTexts(statPak.Labels()),
            (std::vector<std::string>{"1.00", "0.67", "57.14", "3.33", "4.00"}));
}

// Against the spread the week totals follow the settled results.
TEST(PoolStatPak, AgainstTheSpread) {
  ProgramState s = test::HandSeason();
  s.PointSpreads = "Yes";
  const PoolStatPak statPak(s);
  const PoolStatWeek& week2 = statPak.Totals().Weeks[1];
  EXPECT_EQ((std::vector{week2.Wins, week2.Losses, week2.Ties, week2.PlayersPlayed}),
            (std::vector{4, 5, 0, 3}));  // Ann 1-2-0, Cy 2-1-0, Di 1-2-0
  EXPECT_EQ(week2.Points(), 8.0);
}

// An empty pool: every count 0 and every label 0.00.
TEST(PoolStatPak, EmptyPool) {
  ProgramState s = test::HandSeason();
  s.PoolPlayers.clear();
  s.CurrentWeek = 2;
  PoolStatPak statPak(s);
  EXPECT_EQ(statPak.PoolStatLines(),
            (Lines{" 1)     0     0   0      0.0        0      0   0       0.0     0",
                   " 2)     0     0   0      0.0        0      0   0       0.0     0"}));
  EXPECT_EQ(LabelTexts(statPak.Labels()),
            (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

// Stepping down and up again gives the same totals, lines and labels; the Post Season line
// comes before week 18.
TEST(PoolStatPak, StepsAndPostSeason) {
  ProgramState s = test::HandSeason();
  PoolStatPak statPak(s);
  const PoolStatTotals before = statPak.Totals();
  const Lines lines = statPak.PoolStatLines();
  s.CurrentWeek = 1;
  statPak.FollowCurrentWeek();
  EXPECT_EQ(statPak.PoolStatLines(), Lines{lines[0]});
  EXPECT_EQ(statPak.Totals().RunningWins, 3);
  s.CurrentWeek = 3;
  statPak.FollowCurrentWeek();
  EXPECT_EQ(statPak.PoolStatLines(), lines);
  EXPECT_EQ(statPak.Totals().Weeks, before.Weeks);

  s.CurrentWeek = 18;
  statPak.FollowCurrentWeek();
  EXPECT_EQ(statPak.LineCount(), 19);
  EXPECT_EQ(statPak.LineAt(17),
            " ------------------------- Post Season --------------------------");
  EXPECT_EQ(statPak.PoolWeekLabel(), "Week 18");
}

// The standings fixture: week 5 graded against the spread, then week 6 without scores.
TEST(PoolStatPak, StandingsFixture) {
  test::TempFolder folder;
  const fs::path fixture = fs::path(QUARVELL_SOURCE_DIR) / "tests/scenarios/fixtures/standings";
  for (const char* name : {"1997.NFL", "Pool97.dat", "Vorn97.ini"})
    fs::copy_file(fixture / name, folder / name);
  ProgramState s;
  test::LoadProgramFiles(s, folder.path(), 1 << 24);
  ASSERT_EQ(s.CurrentWeek, 5);
  PoolStatPak statPak(s);
  const PoolStatWeek& week5 = statPak.Totals().Weeks[4];
  EXPECT_EQ(
      (std::vector{week5.Wins, week5.Losses, week5.Ties, week5.PlayersPlayed, week5.TiebreakSum}),
      (std::vector{54, 76, 0, 12, 169}));
  EXPECT_EQ(week5.Points(), 402.0);
  EXPECT_EQ(LabelTexts(statPak.Labels()),
            (std::vector<std::string>{"4.50", "6.33", "41.54", "14.08", "33.50"}));
  s.CurrentWeek = 6;
  statPak.FollowCurrentWeek();
  const PoolStatWeek& week6 = statPak.Totals().Weeks[5];
  EXPECT_EQ((std::vector{week6.Wins, week6.Losses, week6.Ties, week6.PlayersPlayed}),
            (std::vector{0, 0, 0, 3}));
  EXPECT_EQ(statPak.Labels().Tb, "38.67");
}

// Bad input from the files: a Monday total past 255 held whole, pick bytes naming no team.
TEST(PoolWeekTotals, BadInput) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(1, 2, 20, 10);
  games[0][kMondaySlot] = test::PlayedGame(3, 4, 130, 130);
  PlayerRecord guessed = test::NamedPlayer("Guess");
  test::Pick(guessed, 0, 0, 1, 7);
  PlayerRecord noTeam = test::NamedPlayer("Bytes");
  for (int slot : {0, kMondaySlot}) test::Pick(noTeam, 0, slot, slot == 0 ? 31 : 255, 9);
  const PoolWeekTotals totals = GetPoolWeekTotals(
      games, {guessed, noTeam}, 0, GradingMode::StraightUp, MondayMeasure::TotalPoints);
  EXPECT_EQ(totals.TiebreakSum, 260);  // the guess 0 against 130 + 130
  EXPECT_EQ(totals.PlayersPlayed, 1);  // bytes naming no team are no picks
  EXPECT_EQ(totals.Wins, 1);
  EXPECT_EQ(totals.Points(), 7.0);
  // Weeks outside the season sum nothing.
  EXPECT_EQ(
      GetPoolWeekTotals(games, {guessed}, 21, GradingMode::StraightUp, MondayMeasure::TotalPoints),
      PoolWeekTotals{});
}

// Thirty thousand players winning every pick of a full week: season sums far past 16 bits,
// exact.
TEST(PoolStatPak, LargePoolSumsExactly) {
  ProgramState s;
  for (int w = 0; w < 2; ++w)
    for (int slot = 0; slot < kSlots; ++slot)
      s.SeasonGames[w][slot] = test::PlayedGame(2 * slot + 1, 2 * slot + 2, 21, 20);
  PlayerRecord p = test::NamedPlayer("Winner");
  for (int w = 0; w < 2; ++w) {
    for (int slot = 0; slot < kSlots; ++slot) test::Pick(p, w, slot, 2 * slot + 1, 255);
    p.Tiebreaker[static_cast<std::size_t>(w)] = 255;
  }
  s.PoolPlayers.assign(30000, p);
  s.CurrentWeek = 2;
  s.PoolSort = "Confidence";
  PoolStatPak statPak(s);
  const PoolStatWeek& week2 = statPak.Totals().Weeks[1];
  EXPECT_EQ(week2.SeasonWins, 900000);
  EXPECT_EQ(week2.PlayersPlayed, 30000);
  EXPECT_EQ(week2.TiebreakSum, 30000 * 214);
  EXPECT_EQ(week2.SeasonPoints(), 30000.0 * 15 * 255 * 2);
  EXPECT_EQ(statPak.PoolStatLines()[1],
            " 2)450000     0   0114750000.0   900000      0   0229500000.0 30000");
  // Numbers wider than their columns are written whole.
  EXPECT_EQ(statPak.Labels().Wins, "15.00");
  EXPECT_EQ(statPak.Labels().Con, "3825.00");
}

}  // namespace
}  // namespace quarvell
