// The player statpak on a small pool worked by hand: week lines, ranks and averages in both
// grading modes and with each ranking key; the hand-over from the standings; week steps.

#include "poolstats/player_statpak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poolstats/statpak_hand_season.h"
#include "poolstats/statpak_text.h"

namespace quarvell {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(ProgramState& s, int player) {
  PlayerStatPak statPak(s);
  statPak.Select(player);
  return statPak.StatPakLines();
}

// Straight up by confidence points with the Monday tiebreaker. Ann's season: 2-0-1 with 8
// points (a tie on the tied game, nothing on the unplayed one) and 4 off the Monday total;
// 3-0-0 with 6; 1-0-0 with 1 and 35 off, her whole guess, as the Monday game has no score.
TEST(PlayerStatPak, LinesStraightUpByPoints) {
  ProgramState s = test::HandSeason();
  EXPECT_EQ(LinesOf(s, 0),
            (Lines{" 1)   2  0  1    8.0   4     2    0   1      8.0    4    1      1",
                   " 2)   3  0  0    6.0   3     5    0   1     14.0    7    1      1",
                   " 3)   1  0  0    1.0  35     6    0   1     15.0   42    2      1"}));
  // Bob's pick of a team not in the tied game is a tie; his missed week counts nothing and
  // is ranked with the other players who scored nothing.
  EXPECT_EQ(LinesOf(s, 1),
            (Lines{" 1)   0  2  1    2.0   6     0    2   1      2.0    6    2      2",
                   " 2)   0  0  0    0.0   0     0    2   1      2.0    6    3      3",
                   " 3)   0  1  0    0.0  41     0    3   1      2.0   47    3      3"}));
  // Cy picks only the unplayed Monday game in week 3: played, nothing graded, his guess off.
  EXPECT_EQ(LinesOf(s, 2),
            (Lines{" 1)   0  0  0    0.0   0     0    0   0      0.0    0    4      4",
                   " 2)   0  3  0    0.0   0     0    3   0      0.0    0    3      4",
                   " 3)   0  0  0    0.0  30     0    3   0      0.0   30    3      4"}));
  // Di's byte 31 names no team and counts nothing.
  EXPECT_EQ(LinesOf(s, 3),
            (Lines{" 1)   1  0  0    2.0   0     1    0   0      2.0    0    2      2",
                   " 2)   3  0  0    6.0   2     4    0   0      8.0    2    1      2",
                   " 3)   1  0  0    4.0   0     5    0   0     12.0    2    1      2"}));
}

// Averages: wins, losses, tiebreaker and points over the weeks played; the ranks over all
// three weeks.
TEST(PlayerStatPak, AveragesOverWeeksPlayedAndRanksOverAllWeeks) {
  ProgramState s = test::HandSeason();
  PlayerStatPak statPak(s);
  struct Case {
    int player;
    StatPakLabels labels;
  } cases[] = {
      {0, {"2.00", "0.00", "92.86", "14.00", "1.33", "1.00", "5.00"}},
      {1, {"0.00", "1.50", "12.50", "23.50", "2.67", "2.67", "1.00"}},
      {2, {"0.00", "1.50", "0.00", "15.00", "3.33", "4.00", "0.00"}},
      {3, {"1.67", "0.00", "100.00", "0.67", "1.33", "2.00", "4.00"}},
  };
  for (const Case& c : cases) {
    statPak.Select(c.player);
    const StatPakLabels& l = statPak.Labels();
    EXPECT_EQ((std::vector{l.Wins, l.Losses, l.Pct, l.Tb, l.WRank, l.SRank, l.Con}),
              (std::vector{c.labels.Wins, c.labels.Losses, c.labels.Pct, c.labels.Tb,
                           c.labels.WRank, c.labels.SRank, c.labels.Con}))
        << "player " << c.player;
  }
}

// Against the spread: a push ties every pick on it, a cover beats a straight-up win.
TEST(PlayerStatPak, LinesAgainstTheSpread) {
  ProgramState s = test::HandSeason();
  s.PointSpreads = "Yes";
  EXPECT_EQ(LinesOf(s, 0),
            (Lines{" 1)   2  0  1    7.5   4     2    0   1      7.5    4    1      1",
                   " 2)   1  2  0    1.0   3     3    2   1      8.5    7    3      1",
                   " 3)   1  0  0    1.0  35     4    2   1      9.5   42    2      1"}));
  EXPECT_EQ(LinesOf(s, 2),
            (Lines{" 1)   0  0  0    0.0   0     0    0   0      0.0    0    4      4",
                   " 2)   2  1  0    4.0   0     2    1   0      4.0    0    1      2",
                   " 3)   0  0  0    0.0  30     2    1   0      4.0   30    3      3"}));
  EXPECT_EQ(LinesOf(s, 3),
            (Lines{" 1)   0  0  1    1.0   0     0    0   1      1.0    0    3      3",
                   " 2)   1  2  0    3.0   2     1    2   1      4.0    2    2      2",
                   " 3)   1  0  0    4.0   0     2    2   1      8.0    2    1      2"}));
}

// Ranks by wins and by percentage: 1 plus the players strictly ahead on the key, whatever
// the tiebreakers are; percentages show in place of points.
TEST(PlayerStatPak, RanksByEachKeyAndAnyTiebreaker) {
  struct Case {
    const char* poolSort;
    std::vector<std::vector<int>> wRanks, sRanks;  // [week][player]
  } cases[] = {
      {"Wins",
       {{1, 3, 3, 2}, {1, 3, 3, 1}, {1, 3, 3, 1}},
       {{1, 3, 3, 2}, {1, 3, 3, 2}, {1, 3, 3, 2}}},
      {"WinPct",
       {{2, 3, 4, 1}, {1, 3, 3, 1}, {1, 3, 3, 1}},
       {{2, 3, 4, 1}, {2, 3, 4, 1}, {2, 3, 4, 1}}},
      {"Confidence",
       {{1, 2, 4, 2}, {1, 3, 3, 1}, {2, 3, 3, 1}},
       {{1, 2, 4, 2}, {1, 3, 4, 2}, {1, 3, 4, 2}}},
  };
  for (const Case& c : cases) {
    for (const char* tbMethod : {"MonGame", "Wins", "WinPct", "NotUsed"}) {
      for (const char* secondary : {"Monday", "None"}) {
        ProgramState s = test::HandSeason();
        s.PoolSort = c.poolSort;
        s.TBMethod = tbMethod;
        s.SecondaryTB = secondary;
        PlayerStatPak statPak(s);
        for (int w = 0; w < 3; ++w)
          for (int p = 0; p < 4; ++p) {
            const StatPakWeek e = statPak.Table().Entry(p, w);
            EXPECT_EQ(e.WRank, c.wRanks[w][p])
                << c.poolSort << " " << tbMethod << " week " << w + 1 << " player " << p;
            EXPECT_EQ(e.SRank, c.sRanks[w][p])
                << c.poolSort << " " << tbMethod << " week " << w + 1 << " player " << p;
          }
      }
    }
  }
  ProgramState s = test::HandSeason();
  s.PoolSort = "WinPct";
  EXPECT_EQ(LinesOf(s, 0),
            (Lines{" 1)   2  0  1   83.3   4     2    0   1    83.3     4    2      2",
                   " 2)   3  0  0  100.0   3     5    0   1    91.7     7    1      2",
                   " 3)   1  0  0  100.0  35     6    0   1    92.9    42    1      2"}));
}

// Three players with 10, 9 and 9 wins rank 1, 2, 2; a fourth with 8 ranks 4.
TEST(PlayerStatPak, CompetitionRanks) {
  ProgramState s;
  for (int slot = 0; slot < 10; ++slot)
    s.SeasonGames[0][slot] = test::PlayedGame(2 * slot + 1, 2 * slot + 2, 20, 10);
  for (int wins : {10, 9, 9, 8}) {
    PlayerRecord p = test::NamedPlayer("Player " + std::to_string(s.PoolSize()));
    for (int slot = 0; slot < 10; ++slot)
      test::Pick(p, 0, slot, slot < wins ? 2 * slot + 1 : 2 * slot + 2);
    s.PoolPlayers.push_back(p);
  }
  s.PoolSort = "Wins";
  PlayerStatPak statPak(s);
  std::vector<int> ranks;
  for (int p = 0; p < s.PoolSize(); ++p) ranks.push_back(statPak.Table().Entry(p, 0).WRank);
  EXPECT_EQ(ranks, (std::vector{1, 2, 2, 4}));
}

// Without the Monday tiebreaker T/B and TTB read "N/A" in lines of 65 characters and the
// average reads " N/A".
TEST(PlayerStatPak, WithoutTheMondayTiebreaker) {
  for (const char* poolSort : {"Confidence", "Wins"}) {
    ProgramState s = test::HandSeason();
    s.SecondaryTB = "None";
    s.PoolSort = poolSort;
    PlayerStatPak statPak(s);
    statPak.Select(0);
    for (const std::string& line : statPak.StatPakLines()) EXPECT_EQ(line.size(), 65u) << line;
    EXPECT_EQ(statPak.Labels().Tb, " N/A");
    if (std::string(poolSort) == "Confidence")
      EXPECT_EQ(statPak.StatPakLines()[0],
                " 1)   2  0  1    8.0  N/A    2    0   1      8.0  N/A    1      1");
    else
      EXPECT_EQ(statPak.StatPakLines()[0],
                " 1)   2  0  1   83.3  N/A    2    0   1    83.3   N/A    1      1");
  }
}

// A player who played no week: the averages of his play read 0.00, the ranks still count.
TEST(PlayerStatPak, PlayerWhoNeverPlayed) {
  ProgramState s = test::HandSeason();
  s.PoolPlayers.push_back(test::NamedPlayer("Zed"));
  PlayerStatPak statPak(s);
  statPak.Select(4);
  const StatPakLabels& l = statPak.Labels();
  EXPECT_EQ((std::vector{l.Wins, l.Losses, l.Pct, l.Tb, l.Con}),
            (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(l.WRank, "3.33");  // 4, 3, 3: as many players ahead as of Cy, who scored nothing
  EXPECT_EQ(l.SRank, "4.00");
}

// A Monday game whose scores sum past 255 against a guess of 0: the difference of 260 is
// held whole in the week and in the season's sum.
TEST(PlayerStatPak, MondayDifferencePastAByte) {
  ProgramState s;
  s.SeasonGames[0][kMondaySlot] = test::PlayedGame(3, 4, 130, 130);
  s.SeasonGames[1][kMondaySlot] = test::PlayedGame(3, 4, 130, 130);
  PlayerRecord p = test::NamedPlayer("Guess");
  test::Pick(p, 0, kMondaySlot, 3, 1);
  test::Pick(p, 1, kMondaySlot, 4, 1);
  s.PoolPlayers = {p};
  s.SecondaryTB = "Monday";
  s.MondayPts = "TotalPoints";
  s.CurrentWeek = 2;
  EXPECT_EQ(LinesOf(s, 0),
            (Lines{" 1)   0  0  1    0.5 260     0    0   1      0.5  260    1      1",
                   " 2)   0  0  1    0.5 260     0    0   2      1.0  520    1      1"}));
}

// Opened from the standings: ranked by their key, on their player, and every hand-over value
// back as it was after the unload.
TEST(PlayerStatPak, FromTheStandings) {
  ProgramState s = test::HandSeason();
  s.StatPakFromStandings = true;
  s.StandingsSort = "WinPct";
  s.SelectedPlayer = 2;
  {
    PlayerStatPak statPak(s);
    EXPECT_EQ(s.PoolSort, "WinPct");
    EXPECT_FALSE(statPak.Confidence());
    EXPECT_EQ(statPak.ColumnHeader(), kStatPakPctHeader);
    EXPECT_EQ(statPak.RankLabel(), " Win Pct. ");
    EXPECT_EQ(statPak.InitialListPosition(), 2);
  }
  EXPECT_EQ(s.PoolSort, "Confidence");
  EXPECT_EQ(s.SelectedPlayer, 0);
  EXPECT_FALSE(s.StatPakFromStandings);

  // From the menu the handed values are not read: the first player of the list.
  s.SelectedPlayer = 2;
  s.StandingsSort = "Wins";
  PlayerStatPak statPak(s);
  EXPECT_EQ(s.PoolSort, "Confidence");
  EXPECT_EQ(statPak.RankLabel(), " Con. Pts ");
  EXPECT_EQ(statPak.InitialListPosition(), 0);
}

// The list holds the names in the shared name order with each player's index.
TEST(PlayerStatPak, ListInNameOrderWithIndexes) {
  ProgramState s = test::HandSeason();
  s.PoolPlayers[0].SetName("bea");
  s.PoolPlayers[1].SetName("Abe");
  s.StatPakFromStandings = true;
  s.StandingsSort = "Confidence";
  s.SelectedPlayer = 0;
  PlayerStatPak statPak(s);
  std::vector<int> indexes;
  for (const StatPakListItem& item : statPak.PlayerList()) indexes.push_back(item.PlayerIndex);
  EXPECT_EQ(indexes, (std::vector{1, 0, 2, 3}));
  EXPECT_EQ(statPak.PlayerList()[0].Name, "Abe               ");
  EXPECT_EQ(statPak.InitialListPosition(), 1);  // by the player's index, not the position
}

// A step down and up again gives the same lines and averages.
TEST(PlayerStatPak, StepsDownAndUpAgain) {
  ProgramState s = test::HandSeason();
  PlayerStatPak statPak(s);
  statPak.Select(1);
  const Lines before = statPak.StatPakLines();
  const StatPakLabels labels = statPak.Labels();
  s.CurrentWeek = 2;
  statPak.FollowCurrentWeek();
  EXPECT_EQ(statPak.StatPakLines(), Lines(before.begin(), before.begin() + 2));
  EXPECT_EQ(statPak.Labels().Losses, "2.00");  // 2 losses in the one week played
  s.CurrentWeek = 3;
  statPak.FollowCurrentWeek();
  EXPECT_EQ(statPak.StatPakLines(), before);
  EXPECT_EQ(statPak.Labels().Tb, labels.Tb);
  EXPECT_EQ(statPak.Labels().SRank, labels.SRank);
}

// The Post Season line stands before week 18 in the list and not among the week lines.
TEST(PlayerStatPak, PostSeasonLine) {
  ProgramState s = test::HandSeason();
  s.CurrentWeek = 17;
  PlayerStatPak statPak(s);
  statPak.Select(0);
  EXPECT_EQ(statPak.LineCount(), 17);
  s.CurrentWeek = 18;
  statPak.FollowCurrentWeek();
  ASSERT_EQ(statPak.StatPakLines().size(), 18u);
  EXPECT_EQ(statPak.LineCount(), 19);
  EXPECT_EQ(statPak.LineAt(16).substr(0, 3), "17)");
  EXPECT_EQ(statPak.LineAt(17), kPostSeasonLine);
  EXPECT_EQ(statPak.LineAt(18).substr(0, 3), "18)");
  EXPECT_EQ(statPak.LineAt(19), "");
}

// The spread results of all 21 weeks are settled at load when spreads are used.
TEST(PlayerStatPak, SettlesTheSpreadResultsOfEveryWeek) {
  ProgramState s = test::HandSeason();
  s.PointSpreads = "Yes";
  s.CurrentWeek = 1;
  s.SeasonGames[20][0] = test::PlayedGame(1, 2, 20, 10, 0, 3);
  PlayerStatPak statPak(s);
  EXPECT_EQ(s.SeasonGames[20][0].SpreadWinner, 1);
  EXPECT_EQ(s.SeasonGames[2][kMondaySlot].SpreadWinner, kNotPlayed);
}

}  // namespace
}  // namespace quarvell
