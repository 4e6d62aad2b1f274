// The top-ten sheet's leader tables: which weeks they grade, the Monday difference of every
// player, and the order of their passes.
#include "sheets/top_ten_leaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team_tables.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;
using test::PlayedGame;

enum Team { Ari = 1, Atl = 2, Buf = 4, Chi = 6, Dal = 8, Den = 9, Gb = 11, Mia = 16 };

// Week 1: Dallas beats Arizona, Buffalo and Miami tie, Green Bay beats Chicago on Monday
// night 24-17 (41 points, a margin of 7). Week 2: Denver beats Atlanta.
ProgramState LeaderState() {
  ProgramState state;
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  state.SeasonGames[0][0] = PlayedGame(Dal, Ari, 27, 10, 0, 3.5f);
  state.SeasonGames[0][1] = PlayedGame(Mia, Buf, 20, 20);
  state.SeasonGames[0][14] = PlayedGame(Gb, Chi, 24, 17, 0, 7);
  state.SeasonGames[1][0] = PlayedGame(Den, Atl, 31, 7);
  state.CurrentWeek = 2;
  return state;
}

std::vector<std::string> WeekOrder(const TopTenLeaders& leaders, const ProgramState& state) {
  std::vector<std::string> names;
  for (const WeekLeaderRow& r : leaders.LastWeekLeaders)
    names.push_back(state.PoolPlayers[static_cast<std::size_t>(r.PlayerIndex)].TrimmedName());
  return names;
}

std::vector<std::string> SeasonOrder(const TopTenLeaders& leaders, const ProgramState& state) {
  std::vector<std::string> names;
  for (const SeasonLeaderRow& r : leaders.SeasonLeaders)
    names.push_back(state.PoolPlayers[static_cast<std::size_t>(r.PlayerIndex)].TrimmedName());
  return names;
}

TEST(TopTenLeaders, LastWeekAndLeaderCount) {
  for (const auto& [current, last] : {std::pair{1, 0}, {2, 0}, {3, 1}, {9, 7}, {21, 19}})
    EXPECT_EQ(LastWeekIndexFor(current), last) << current;
  for (const auto& [pool, count] : {std::pair{0, 0}, {4, 4}, {10, 10}, {14, 10}})
    EXPECT_EQ(LeaderCount(pool), count) << pool;
}

TEST(TopTenLeaders, WeekOneBeforeAnyScoreOrdersByTheGuesses) {
  ProgramState state;
  state.SeasonGames[0][14] = test::ScheduledGame(Gb, Chi);
  state.CurrentWeek = 1;
  for (const auto& [name, guess] :
       {std::pair{"Abbott", 40}, {"Baxter", 30}, {"Castillo", 50}, {"Delgado", 0}}) {
    PlayerRecord p = NamedPlayer(name);
    p.Tiebreaker[0] = static_cast<std::uint8_t>(guess);
    Pick(p, 0, 14, Gb, 3);
    state.PoolPlayers.push_back(p);
  }
  TopTenLeaders leaders = ComputeLeaders(state, LastWeekIndexFor(1));
  EXPECT_EQ(WeekOrder(leaders, state),
            (std::vector<std::string>{"Delgado", "Baxter", "Abbott", "Castillo"}));
  for (const WeekLeaderRow& r : leaders.LastWeekLeaders) {
    EXPECT_EQ(r.TiebreakDiff,
              state.PoolPlayers[static_cast<std::size_t>(r.PlayerIndex)].Tiebreaker[0]);
    EXPECT_EQ(r.Wins + r.Losses + r.Ties, 0);
    EXPECT_EQ(r.WinPct, 0);
  }
  state.SecondaryTB = "None";
  leaders = ComputeLeaders(state, 0);
  EXPECT_EQ(WeekOrder(leaders, state),
            (std::vector<std::string>{"Abbott", "Baxter", "Castillo", "Delgado"}));
}

TEST(TopTenLeaders, WeekTwoGradesWeekOneAsLastWeekAndBothWeeksAsTheSeason) {
  ProgramState state = LeaderState();
  PlayerRecord a = NamedPlayer("Abbott");
  Pick(a, 0, 0, Dal, 5);   // won
  Pick(a, 0, 1, Buf, 4);   // a tie: half of 4
  Pick(a, 0, 14, Chi, 3);  // lost
  Pick(a, 1, 0, Den, 2);   // won in week 2
  Pick(a, 2, 0, Den, 9);   // week 3 is past the season so far
  a.Tiebreaker[0] = 45;
  state.PoolPlayers = {a, NamedPlayer("Baxter")};  // Baxter picked nothing
  const TopTenLeaders leaders = ComputeLeaders(state, LastWeekIndexFor(2));

  const WeekLeaderRow& week = leaders.LastWeekLeaders[0];
  EXPECT_EQ(week, (WeekLeaderRow{0, 1, 1, 1, 7, 4, 50}));
  const SeasonLeaderRow& season = leaders.SeasonLeaders[0];
  EXPECT_EQ(season.PlayerIndex, 0);
  EXPECT_EQ(season.Wins, 2);
  EXPECT_EQ(season.Points, 9);
  EXPECT_FLOAT_EQ(season.WinPct, 62.5f);
  // No picks: 0-0-0 and a difference equal to the actual figure.
  EXPECT_EQ(leaders.LastWeekLeaders[1], (WeekLeaderRow{1, 0, 0, 0, 0, 41, 0}));
  EXPECT_EQ(leaders.SeasonLeaders[1], (SeasonLeaderRow{1, 0, 0, 0, 0, 0}));

  state.MondayPts = "NotUsed";  // the winning margin
  EXPECT_EQ(ComputeLeaders(state, 0).LastWeekLeaders[1].TiebreakDiff, 7);
}

TEST(TopTenLeaders, AgainstTheSpreadSettlesTheSeasonFirstAndAPushIsATie) {
  ProgramState state = LeaderState();
  state.PointSpreads = "Yes";
  PlayerRecord a = NamedPlayer("Abbott");
  Pick(a, 0, 14, Chi, 6);  // 24-17 with Chicago given 7: a push, half the points
  Pick(a, 0, 0, Ari, 2);   // Arizona +3.5 lost by 17
  state.PoolPlayers = {a};
  const TopTenLeaders leaders = ComputeLeaders(state, 0);
  EXPECT_EQ(leaders.LastWeekLeaders[0], (WeekLeaderRow{0, 0, 1, 1, 3, 41, 25}));
  EXPECT_EQ(state.SeasonGames[0][14].SpreadWinner, 0);
  EXPECT_EQ(state.SeasonGames[0][0].SpreadWinner, Dal);
  EXPECT_EQ(state.SeasonGames[5][0].SpreadWinner, kNotPlayed);  // every week is settled
}

// Players of week 1 with (wins, losses, points, guess): the passes that decide between them.
struct OrderCase {
  const char* poolSort;
  const char* tbMethod;
  const char* secondaryTb;
  std::vector<std::string> week;
};

TEST(TopTenLeaders, PassesOrderEachTable) {
  // All have 5 points. Abbott 1-1, guess 41 (difference 0); Baxter 2-0, guess 50 (9);
  // Castillo 1-1, guess 44 (3); Delgado 1-1, guess 41 (0).
  ProgramState state = LeaderState();
  state.CurrentWeek = 1;
  const auto player = [](const char* name, int first, int firstPts, int second, int secondPts,
                         int guess) {
    PlayerRecord p = NamedPlayer(name);
    Pick(p, 0, 0, first, firstPts);
    Pick(p, 0, 14, second, secondPts);
    p.Tiebreaker[0] = static_cast<std::uint8_t>(guess);
    return p;
  };
  state.PoolPlayers = {player("Abbott", Dal, 5, Chi, 1, 41), player("Baxter", Dal, 2, Gb, 3, 50),
                       player("Castillo", Ari, 2, Gb, 5, 44),
                       player("Delgado", Dal, 5, Chi, 9, 41)};
  const std::vector<OrderCase> cases = {
      {"Confidence", "MonGame", "Monday", {"Abbott", "Delgado", "Castillo", "Baxter"}},
      {"Confidence", "Wins", "Monday", {"Baxter", "Abbott", "Delgado", "Castillo"}},
      {"Confidence", "MonGame", "None", {"Abbott", "Baxter", "Castillo", "Delgado"}},
      {"Wins", "MonGame", "Monday", {"Baxter", "Abbott", "Delgado", "Castillo"}},
      {"WinPct", "WinPct", "None", {"Baxter", "Abbott", "Castillo", "Delgado"}},
  };
  for (const OrderCase& c : cases) {
    state.PoolSort = c.poolSort;
    state.TBMethod = c.tbMethod;
    state.SecondaryTB = c.secondaryTb;
    const TopTenLeaders leaders = ComputeLeaders(state, 0);
    EXPECT_EQ(WeekOrder(leaders, state), c.week)
        << c.poolSort << " " << c.tbMethod << " " << c.secondaryTb;
    // The season of week 1 is the same week without the Monday pass.
    std::vector<std::string> season = c.week;
    if (std::string(c.secondaryTb) == "Monday") {
      state.SecondaryTB = "None";
      season = WeekOrder(ComputeLeaders(state, 0), state);
    }
    EXPECT_EQ(SeasonOrder(leaders, state), season) << c.poolSort << " " << c.tbMethod;
  }
}

TEST(TopTenLeaders, AnEmptyPoolHasEmptyTables) {
  ProgramState state = LeaderState();
  const TopTenLeaders leaders = ComputeLeaders(state, 0);
  EXPECT_TRUE(leaders.LastWeekLeaders.empty());
  EXPECT_TRUE(leaders.SeasonLeaders.empty());
}

}  // namespace
}  // namespace quarvell
