/*
 * Tests PoolAnalyst, which lists one formatted line per pool player for a chosen category or team
 * and a which-games mode, counting the weeks up to the state's CurrentWeek. It is loading until
 * both a team box and a which-games choice have been made; nothing is computed until PickCategory,
 * UseTeam or Open. WeekStepped brings the lines up to a changed CurrentWeek, and PoolSort and
 * PointSpreads are read from the shared ProgramState. The last test checks that stepping weeks
 * down and up gives the same lines as a fresh analyst.
 */
#include "analysts/pool_analyst.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "analysts/analyst_games.h"
#include "data/team_tables.h"

namespace quarvell {
namespace {

using namespace test;

// Three players; Dallas beats Atlanta in week 1 and Buffalo beats Denver in week 2.
ProgramState Pool(const char* poolSort = "Wins") {
  ProgramState s;
  // Assigning through the TeamTables base replaces only the team-table part of the state.
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  s.SeasonGames[0][0] = ScoredGame(kDallas, kAtlanta, 24, 17, 0, 3);
  s.SeasonGames[1][0] = ScoredGame(kBuffalo, kDenver, 27, 20, 0, 3);
  s.PoolPlayers = {NamedPlayer("Abe"), NamedPlayer("Bea"), NamedPlayer("Cy")};
  Pick(s.PoolPlayers[0], 0, 0, kAtlanta, 2);  // lost
  Pick(s.PoolPlayers[0], 1, 0, kBuffalo, 1);  // won
  Pick(s.PoolPlayers[1], 0, 0, kDallas, 1);   // won
  Pick(s.PoolPlayers[2], 1, 0, kDenver, 4);   // lost
  // CurrentWeek counts from 1, so only the week-0 games are counted here.
  s.CurrentWeek = 1;
  s.PoolSort = poolSort;
  s.PointSpreads = "No";
  return s;
}

TEST(PoolAnalyst, LoadComputesOnceOnAllTeams) {
  ProgramState s = Pool();
  PoolAnalyst a(s);
  // The analyst stays loading until both the team box and the which-games choice are made, and
  // these choices compute nothing.
  EXPECT_TRUE(a.Loading());
  a.ChooseTeamBox(kArizona);
  a.ChooseWhichGames(WhichGames::Involving);
  EXPECT_FALSE(a.Loading());
  EXPECT_EQ(a.Computations(), 0);
  // Only picking a category runs the first computation.
  a.PickCategory(0);
  EXPECT_EQ(a.Computations(), 1);
  EXPECT_TRUE(a.CategoryMode());
  EXPECT_EQ(a.Category(), 0);
  EXPECT_EQ(a.CategoryLine(), std::string(14, ' ') + "Category: In Games Involving All Teams");
  // Week 1 only: Bea won (two credits), Abe lost; Cy picked nothing that week.
  ASSERT_EQ(a.LineCount(), 3);
  // All Teams, involving, credits both teams of the game, so Bea's one win counts twice. Points
  // show "N/A" under the Wins sort.
  EXPECT_EQ(a.LineAt(0), "Bea                  2    0   0  100.0    N/A ");
  EXPECT_EQ(a.LineAt(1), "Abe                  0    2   0    0.0    N/A ");
  // Cy picked nothing in week 1 yet is still listed, with zeros.
  EXPECT_EQ(a.LineAt(2), "Cy                   0    0   0    0.0    N/A ");
  // An index past the last line gives an empty string.
  EXPECT_EQ(a.LineAt(3), "");
  // Every line is the same fixed width as the header.
  for (const std::string& line : a.Lines()) EXPECT_EQ(line.size(), 46u);
}

TEST(PoolAnalyst, TeamModeLastsThroughWeekStepsAndWhichGames) {
  ProgramState s = Pool();
  PoolAnalyst a(s);
  a.Open(kArizona);
  // UseTeam switches to team mode, which reports category −1.
  a.UseTeam(kBuffalo);
  EXPECT_FALSE(a.CategoryMode());
  EXPECT_EQ(a.Category(), -1);
  // The leading spaces differ with the caption: 12, 13, 14 or 16 in these tests.
  EXPECT_EQ(a.CategoryLine(), std::string(12, ' ') + "Category: In Games Involving Buffalo Bills");
  EXPECT_EQ(a.Lines()[0].substr(0, 22), "Abe                  0") << "week 2 not yet counted";
  s.CurrentWeek = 2;
  // Stepping the week keeps team mode and the chosen team.
  a.WeekStepped();
  EXPECT_EQ(a.Team(), kBuffalo);
  EXPECT_EQ(a.Lines(),
            (std::vector<std::string>{"Abe                  1    0   0  100.0    N/A ",
                                      "Bea                  0    0   0    0.0    N/A ",
                                      "Cy                   0    1   0    0.0    N/A "}));
  a.ChooseWhichGames(WhichGames::BettingOn);
  EXPECT_FALSE(a.CategoryMode());
  // Betting on Buffalo drops Cy's pick on Denver.
  EXPECT_EQ(a.Lines()[2], "Cy                   0    0   0    0.0    N/A ") << "Cy bet on Denver";
  EXPECT_EQ(a.CategoryLine(), std::string(13, ' ') + "Category: When Betting On Buffalo Bills");
  // A team-box choice after the load switches to that team at once.
  a.ChooseTeamBox(kDenver);
  // The new team takes effect at once: Abe's Buffalo pick no longer counts, while Cy's loss on
  // Denver does.
  EXPECT_EQ(a.Team(), kDenver);
  EXPECT_EQ(a.Lines()[0], "Abe                  0    0   0    0.0    N/A ");
  EXPECT_EQ(a.Lines()[2], "Cy                   0    1   0    0.0    N/A ");
  // Picking a category leaves team mode; the caption shows category 6 is AFC East.
  a.PickCategory(6);
  EXPECT_TRUE(a.CategoryMode());
  EXPECT_EQ(a.CategoryLine(), std::string(16, ' ') + "Category: When Betting On AFC East");
}

TEST(PoolAnalyst, PointsShownAndOrderedWithConfidence) {
  // The Confidence sort shows the points column; week 2 brings both weeks in.
  ProgramState s = Pool("Confidence");
  s.CurrentWeek = 2;
  PoolAnalyst a(s);
  a.Open(kArizona);
  // All Teams, involving, doubles each pick: Abe 2 wins at confidence 1 give 2.0, and his lost
  // pick adds nothing. Abe and Bea tie at 2.0 points, and Abe is listed first.
  EXPECT_EQ(a.Lines(),
            (std::vector<std::string>{"Abe                  2    2   0   50.0     2.0",
                                      "Bea                  2    0   0  100.0     2.0",
                                      "Cy                   0    2   0    0.0     0.0"}));
  s.PoolSort = "WinPct";
  a.ChooseWhichGames(WhichGames::Involving);
  // PoolSort is read again at each computation: WinPct puts Bea, at 100%, first.
  EXPECT_EQ(a.Lines()[0].substr(0, 3), "Bea") << "PoolSort is read at each computation";
  // Column 38 on is the points field, which shows "N/A" again once the sort is not Confidence.
  EXPECT_EQ(a.Lines()[0].substr(38), "    N/A ");
}

TEST(PoolAnalyst, SettlesTheSpreadsWhenTheyAreUsed) {
  ProgramState s = Pool();
  s.SeasonGames[0][1] = ScoredGame(kChicago, kCarolina, 20, 17, 0, 3);  // a push
  s.PointSpreads = "Yes";
  PoolAnalyst a(s);
  // With "Yes" the spreads are settled on construction: a 3-point win against a credit of 3 is
  // recorded as SpreadWinner 0, a push.
  EXPECT_EQ(s.SeasonGames[0][1].SpreadWinner, 0);
  // A game never played is marked kNotPlayed.
  EXPECT_EQ(s.SeasonGames[5][0].SpreadWinner, kNotPlayed);
  s.PointSpreads = "yes";
  ProgramState other = Pool();
  other.PointSpreads = "yes";
  PoolAnalyst b(other);
  // With any value but exactly "Yes", nothing is settled, and the unplayed game keeps the 0 of its
  // default record.
  EXPECT_EQ(other.SeasonGames[5][0].SpreadWinner, 0) << "only exactly \"Yes\"";
}

TEST(PoolAnalystLine, Columns) {
  PoolAnalystRow row;
  row.Wins = 630;
  row.Losses = 12;
  row.Ties = 7;
  row.Pct = 97.538f;
  row.Points = 160650;
  EXPECT_EQ(PoolAnalystLine("Abbott            ", row, true),
            "Abbott             630   12   7   97.5160650.0");
  EXPECT_EQ(PoolAnalystLine("Abbott            ", row, false),
            "Abbott             630   12   7   97.5    N/A ");
  // A longer name is cut so that the line stays 46 characters.
  EXPECT_EQ(PoolAnalystLine("A name longer than eighteen", row, false).size(), 46u);
  EXPECT_EQ(std::string(kPoolAnalystHeader).size(), 46u);
}

// Week steps down to week 1 and back up, in every mode and order, list what a fresh
// computation at that week lists: a step adds or takes away only the weeks between.
TEST(PoolAnalyst, WeekStepsListWhatAFreshComputationLists) {
  // A fixed seed makes the random season the same on every run.
  std::mt19937 random(33);
  // Returns a value from 0 to n, both included.
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  for (int w = 0; w < kWeeks; ++w)
    for (int g = 0; g < kSlots; ++g) {
      // Home and away cycle through teams 1 to 30 and differ in every slot.
      const int home = 1 + (w + 2 * g) % 30, away = 1 + (w + 2 * g + 1) % 30;
      // Some games drawn, some pushes, some not yet played.
      if (upTo(9) > 0)
        s.SeasonGames[w][g] =
            ScoredGame(home, away, 10 + upTo(3), 10 + upTo(3), static_cast<float>(upTo(2)), 0);
    }
  for (int p = 0; p < 40; ++p) {
    PlayerRecord player = NamedPlayer("Player " + std::to_string(p));
    // About five picks in six are made, on the slot's home or away team, with confidence 1 to 16.
    for (int w = 0; w < kWeeks; ++w)
      for (int g = 0; g < kSlots; ++g)
        if (upTo(5) > 0) Pick(player, w, g, 1 + (w + 2 * g + upTo(1)) % 30, 1 + upTo(15));
    s.PoolPlayers.push_back(player);
  }
  // Every combination of spread use, sort and which-games mode is stepped in turn.
  for (const char* spreads : {"No", "Yes"})
    for (const char* poolSort : {"Wins", "WinPct", "Confidence"})
      for (const WhichGames which : {WhichGames::Involving, WhichGames::BettingOn}) {
        s.PointSpreads = spreads;
        s.PoolSort = poolSort;
        // Each pass starts at the last week, steps down to week 1 and then back up.
        s.CurrentWeek = kWeeks;
        PoolAnalyst stepped(s);
        stepped.Open(kArizona);
        stepped.ChooseWhichGames(which);
        stepped.PickCategory(3);
        auto expectFresh = [&] {
          PoolAnalyst fresh(s);
          fresh.Open(kArizona);
          fresh.ChooseWhichGames(which);
          fresh.PickCategory(3);
          // After every single step the lines must equal those of a new analyst opened the same
          // way at that week.
          ASSERT_EQ(stepped.Lines(), fresh.Lines())
              << spreads << " " << poolSort << " week " << s.CurrentWeek;
        };
        while (s.CurrentWeek > 1) {
          --s.CurrentWeek;
          stepped.WeekStepped();
          expectFresh();
        }
        while (s.CurrentWeek < kWeeks) {
          ++s.CurrentWeek;
          stepped.WeekStepped();
          expectFresh();
        }
      }
}

}  // namespace
}  // namespace quarvell
