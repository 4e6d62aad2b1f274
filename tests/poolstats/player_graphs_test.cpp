// The player graphs' weeks and drawings, worked by hand on the statpak's small season (see
// statpak_hand_season.h), with a fourth week in which only undecided games were picked and a
// player whose only pick is on an undecided game.

#include "poolstats/player_graphs.h"

#include <gtest/gtest.h>

#include "poolstats/statpak_hand_season.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::Pick;

// Week 4: one game still to be played, picked by Ann alone. Ed's only pick is the unplayed
// Monday game of week 3.
ProgramState GraphSeason() {
  ProgramState s = test::HandSeason();
  s.SeasonGames[3][0] = test::ScheduledGame(11, 12);
  Pick(s.PoolPlayers[0], 3, 0, 11, 5);
  PlayerRecord ed = test::NamedPlayer("Ed");
  Pick(ed, 2, kMondaySlot, 10, 1);
  s.PoolPlayers.push_back(ed);
  return s;
}

constexpr int kAnn = 0, kEd = 4;

TEST(PlayerGraphWeeks, PoolWeeksSumEveryPickAndCountWhoPlayed) {
  const ProgramState s = GraphSeason();
  const PoolGraphWeeks pool = GetTotalPoolRegRecord(s.SeasonGames, s.PoolPlayers);
  // Wins, losses, ties, points in halves, players who played.
  EXPECT_EQ(pool.Weeks[0], (GraphPoolWeek{3, 2, 2, 24, 3}));  // Cy missed it, Di's 31 no team
  EXPECT_EQ(pool.Weeks[1], (GraphPoolWeek{6, 3, 0, 24, 3}));
  EXPECT_EQ(pool.Weeks[2], (GraphPoolWeek{2, 1, 0, 10, 5}));  // Cy and Ed on undecided games
  EXPECT_EQ(pool.Weeks[3], (GraphPoolWeek{0, 0, 0, 0, 1}));   // only an undecided game
  EXPECT_EQ(pool.Weeks[4], GraphPoolWeek{});
  EXPECT_EQ(pool.PlayersWithPicks, 5);

  // Against the spread week 1 has a push (1 v 2), a cover (3) and an unplayed game.
  ProgramState spreads = GraphSeason();
  spreads.PointSpreads = "Yes";
  const PlayerGraphs graphs(spreads);
  EXPECT_EQ(graphs.PoolWeeks().Weeks[0], (GraphPoolWeek{2, 1, 4, 22, 3}));
  EXPECT_EQ(spreads.SeasonGames[0][2].SpreadWinner, kNotPlayed);  // settled at load
}

TEST(PlayerGraphWeeks, PlayerWeeksCountOnlyGradedPicks) {
  const ProgramState s = GraphSeason();
  const PlayerGraphWeeks ann = GetPlayerRegRecord(s.SeasonGames, s.PoolPlayers[kAnn]);
  EXPECT_EQ(ann.Weeks[0], (GraphPlayerWeek{2, 0, 1, 16}));
  EXPECT_EQ(ann.Weeks[2], (GraphPlayerWeek{1, 0, 0, 2}));
  EXPECT_EQ(ann.Weeks[3], GraphPlayerWeek{});
  EXPECT_EQ(ann.GradedWeeks, 3);  // week 4's undecided pick does not count the week
  EXPECT_EQ(GetPlayerRegRecord(s.SeasonGames, s.PoolPlayers[kEd]).GradedWeeks, 0);
  // Against the spread: Ann's pick of 1 in week 1 is a push, half of 3 points.
  ProgramState spreads = GraphSeason();
  ResolveSpreadResults(spreads.SeasonGames, kWeeks - 1);
  EXPECT_EQ(GetPlayerPsRecord(spreads.SeasonGames, spreads.PoolPlayers[kAnn]).Weeks[0],
            (GraphPlayerWeek{2, 0, 1, 15}));
}

// The divisors: the pool's average counts week 4 (picked, nothing decided) with 0 and not the
// weeks nobody picked; Ann's divides by her three graded weeks; Ed, without a graded pick,
// divides by 1.
TEST(PlayerGraphDrawing, SeriesAndBoxesOfEachMethod) {
  ProgramState s = GraphSeason();
  PlayerGraphs graphs(s);
  struct Case {
    PlayerGraphMethod method;
    int player;
    std::array<float, 4> playerValues, poolValues;  // weeks 1 to 4; the rest are 0
    const char *plTot, *plAvg, *poolTot, *poolAvg;
    double axisMax;
    int axisTicks;
  };
  const Case cases[] = {
      {PlayerGraphMethod::Wins,
       kAnn,
       {2, 3, 1, 0},
       {1, 2, 0.4f, 0},
       "6.00",
       "2.00",
       "3.40",
       "0.85",
       15,
       15},
      {PlayerGraphMethod::ConfidencePoints,
       kAnn,
       {8, 6, 1, 0},
       {4, 4, 1, 0},
       "15.00",
       "5.00",
       "9.00",
       "2.25",
       120,
       12},
      {PlayerGraphMethod::WinPct,
       kAnn,
       {250.0f / 3, 100, 100, 0},
       {400.0f / 7, 600.0f / 9, 200.0f / 3, 0},
       "",
       "92.86",
       "",
       "63.16",
       100,
       10},
      {PlayerGraphMethod::Wins,
       kEd,
       {0, 0, 0, 0},
       {1, 2, 0.4f, 0},
       "0.00",
       "0.00",
       "3.40",
       "0.85",
       15,
       15},
      {PlayerGraphMethod::ConfidencePoints,
       kEd,
       {},
       {4, 4, 1, 0},
       "0.00",
       "0.00",
       "9.00",
       "2.25",
       120,
       12},
      {PlayerGraphMethod::WinPct,
       kEd,
       {},
       {400.0f / 7, 600.0f / 9, 200.0f / 3, 0},
       "",
       "0.00",
       "",
       "63.16",
       100,
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " player " << c.player);
    graphs.Select(c.player);
    const PlayerGraph g = graphs.Draw(c.method);
    for (std::size_t w = 0; w < kWeeks; ++w) {
      EXPECT_FLOAT_EQ(g.PlayerValues[w], w < 4 ? c.playerValues[w] : 0) << w;
      EXPECT_FLOAT_EQ(g.PoolValues[w], w < 4 ? c.poolValues[w] : 0) << w;
    }
    EXPECT_EQ(g.PlayerTotal, c.plTot);
    EXPECT_EQ(g.PlayerAverage, c.plAvg);
    EXPECT_EQ(g.PoolTotal, c.poolTot);
    EXPECT_EQ(g.PoolAverage, c.poolAvg);
    EXPECT_EQ(g.AxisMax, c.axisMax);
    EXPECT_EQ(g.AxisTicks, c.axisTicks);
  }
}

TEST(PlayerGraphDrawing, NobodyChosenDrawsThePoolBesideZeros) {
  ProgramState s = GraphSeason();
  s.PoolPlayers[1].SetName("bea");  // the list ignores letter case
  PlayerGraphs graphs(s);
  EXPECT_EQ(graphs.ListOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(graphs.SelectedPlayer(), -1);
  EXPECT_EQ(graphs.Title(), "");
  const PlayerGraph g = graphs.Draw(PlayerGraphMethod::Wins);
  EXPECT_EQ(g.PlayerValues, (std::array<float, kWeeks>{}));
  EXPECT_FLOAT_EQ(g.PoolValues[1], 2);
  EXPECT_EQ(g.PlayerAverage, "0.00");

  graphs.Select(kAnn);
  EXPECT_EQ(graphs.Title(), "Ann               ");
  graphs.Select(5);  // not in the pool: nobody again
  EXPECT_EQ(graphs.SelectedPlayer(), -1);
  EXPECT_EQ(graphs.Draw(PlayerGraphMethod::Wins).PlayerValues, (std::array<float, kWeeks>{}));
}

// 30,000 players who win all 15 games of week 1 with 255 points each and lose all 15 of week
// 2: sums far beyond 32,767, counted exactly.
TEST(PlayerGraphWeeks, ALargePoolSumsExactly) {
  SeasonGames games{};
  PlayerRecord player = test::NamedPlayer("Everyone");
  for (int slot = 0; slot < kSlots; ++slot) {
    games[0][static_cast<std::size_t>(slot)] = test::PlayedGame(slot + 1, slot + 16, 20, 10);
    games[1][static_cast<std::size_t>(slot)] = test::PlayedGame(slot + 1, slot + 16, 20, 10);
    Pick(player, 0, slot, slot + 1, 255);
    Pick(player, 1, slot, slot + 16, 255);
  }
  const std::vector<PlayerRecord> players(30000, player);
  const PoolGraphWeeks pool = GetTotalPoolRegRecord(games, players);
  EXPECT_EQ(pool.Weeks[0], (GraphPoolWeek{450000, 0, 0, 229500000, 30000}));
  EXPECT_EQ(pool.Weeks[1], (GraphPoolWeek{0, 450000, 0, 0, 30000}));
  const PlayerGraph points = DrawPlayerGraph(PlayerGraphMethod::ConfidencePoints, {}, pool);
  EXPECT_FLOAT_EQ(points.PoolValues[0], 3825);
  EXPECT_EQ(points.PoolAverage, "1912.50");  // weeks 1 and 2 played
  EXPECT_EQ(DrawPlayerGraph(PlayerGraphMethod::WinPct, {}, pool).PoolAverage, "50.00");
}

TEST(PlayerGraphBitmap, TheBoxNamesThePlayerTrimmed) {
  EXPECT_EQ(PlayerGraphBitmapText(" Ann Lee          "),
            "A Windows Bitmap file has been created showing Ann Lee's season record against "
            "the rest of the pool.");
}

}  // namespace
}  // namespace quarvell
