/*
 * Checks how the standings tables are built and ordered. BuildStandings counts straight-up results
 * with division and conference splits, BuildPsStandings counts results against the spread, the Reg
 * and Ps home, road and overall builders count each side separately, and SortStandings and
 * SortStandingsByWins reorder positions 1 to kTeams. Tables are indexed by team number from 1 to
 * kTeams, and the tests expect indexes 0 and 31 to stay default. The week range given to the
 * builders is inclusive and counts from index 0. Hand-built seasons pin edge cases such as 0-0
 * games, out-of-range team numbers and single-precision pushes, and the shipped season checks that
 * home plus road equals overall and gives the division order.
 */
#include "nfl/nfl_standings.h"

#include <gtest/gtest.h>

#include <numeric>

#include "data/season_file.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::CodedGame;

// Reads the team at each position 1 to kTeams, so after a sort it lists the standings order rather
// than the team numbers.
std::vector<int> Order(const StandingsTable& table) {
  std::vector<int> teams;
  for (int p = 1; p <= kTeams; ++p) teams.push_back(table[static_cast<std::size_t>(p)].Team);
  return teams;
}

// The order expected when every team is equal and the team number decides alone.
std::vector<int> TeamNumbers() {
  std::vector<int> teams(kTeams);
  std::iota(teams.begin(), teams.end(), 1);
  return teams;
}

// Points default to 0; the comma-separated assignments fill every counted field of one record.
TeamStandingRecord Record(int team, int w, int l, int t, int pf = 0, int pa = 0) {
  TeamStandingRecord r;
  r.Team = team, r.Wins = w, r.Losses = l, r.Ties = t, r.PointsFor = pf, r.PointsAgainst = pa;
  return r;
}

TEST(SortStandings, FewestLossesThenMostWinsThenTeamNumber) {
  StandingsTable table{};
  // Every position gets its own team number so that the teams left at 0-0-0 can still be told
  // apart after the sort.
  for (int i = 1; i <= kTeams; ++i) table[static_cast<std::size_t>(i)].Team = i;
  table[1] = Record(1, 3, 1, 2, 100, 10);
  table[2] = Record(2, 4, 1, 0);
  table[3] = Record(3, 3, 0, 1);
  table[4] = Record(4, 4, 1, 3, 500, 0);  // ties and points change nothing against team 2
  // Order comes from fewest losses, then most wins, then team number. Team 3 (0 losses, 3 wins)
  // beats the 0-0-0 teams 5 to 30. Among the one-loss teams, 2 and 4 both have 4 wins, so the team
  // number puts 2 ahead of 4, and team 1 with 3 wins comes last.
  SortStandings(table, 30);
  // 3-0-1 first, then the 0-0-0 teams (no losses either), then 4-1-0, 4-1-3 and 3-1-2.
  std::vector<int> expected = {3};
  for (int t = 5; t <= kTeams; ++t) expected.push_back(t);
  expected.insert(expected.end(), {2, 4, 1});
  EXPECT_EQ(Order(table), expected);
  // The rows outside 1 to 30 must come through the sort untouched.
  EXPECT_EQ(table[0], TeamStandingRecord{});
  EXPECT_EQ(table[31], TeamStandingRecord{});
}

TEST(SortStandings, WinsPassAloneKeepsTheOrderOfEqualWins) {
  TeamRecordTable table{};
  for (int i = 1; i <= kTeams; ++i) table[static_cast<std::size_t>(i)].Team = i;
  table[7].Wins = 2;
  table[7].Losses = 9;
  table[3].Wins = 2;
  table[20].Wins = 5;
  // Only wins order the table. Team 20 (5 wins) leads, teams 3 and 7 (2 wins each) follow in their
  // earlier order, and the 0-win teams keep team-number order, so team 1 comes fourth.
  SortStandingsByWins(table, 30);
  EXPECT_EQ(table[1].Team, 20);
  EXPECT_EQ(table[2].Team, 3);
  EXPECT_EQ(table[3].Team, 7);  // losses play no part
  EXPECT_EQ(table[4].Team, 1);
}

TEST(BuildStandings, CountsEachGameIntoItsSplits) {
  SeasonGames games{};
  // The first score belongs to the first team. Team 1 ends with 20 + 10 = 30 points for and 20 +
  // 13 = 33 against, as checked below.
  games[0][0] = CodedGame(1, 8, 20, 20);   // NFC East division game, tied
  games[0][1] = CodedGame(23, 30, 27, 3);  // NFC East division game
  games[1][0] = CodedGame(1, 6, 10, 13);   // NFC conference game, another division
  games[1][1] = CodedGame(8, 4, 31, 7);    // against the AFC: overall only
  // A 0-0 score counts as not played, so team 23's points for stay at 27.
  games[1][2] = CodedGame(23, 30, 0, 0);   // 0-0: not played
  games[2][0] = test::ScheduledGame(1, 30);
  StandingsTable table{};
  // The range 0 to 20 covers week indexes 0, 1 and 2, so every game above is looked at.
  BuildStandings(table, games, 0, 20);

  const TeamStandingRecord& arizona = table[1];
  EXPECT_EQ(arizona.Team, 1);
  EXPECT_EQ((std::array{arizona.Wins, arizona.Losses, arizona.Ties}), (std::array{0, 1, 1}));
  EXPECT_EQ((std::array{arizona.PointsFor, arizona.PointsAgainst}), (std::array{30, 33}));
  // The division tie shows up in both the division and the conference splits, because a division
  // game is also a conference game.
  EXPECT_EQ((std::array{arizona.DivWins, arizona.DivLosses, arizona.DivTies}),
            (std::array{0, 0, 1}));
  EXPECT_EQ((std::array{arizona.ConfWins, arizona.ConfLosses, arizona.ConfTies}),
            (std::array{0, 1, 1}));

  const TeamStandingRecord& dallas = table[8];
  EXPECT_EQ((std::array{dallas.Wins, dallas.Losses, dallas.Ties}), (std::array{1, 0, 1}));
  EXPECT_EQ((std::array{dallas.ConfWins, dallas.ConfLosses, dallas.ConfTies}),
            (std::array{0, 0, 1}));
  // Team 4 lost to team 8 from the other conference, so only its overall record moves.
  EXPECT_EQ(table[4].Losses, 1);
  EXPECT_EQ(table[4].ConfLosses, 0);

  const TeamStandingRecord& philadelphia = table[23];
  EXPECT_EQ((std::array{philadelphia.Wins, philadelphia.DivWins, philadelphia.ConfWins}),
            (std::array{1, 1, 1}));
  EXPECT_EQ(philadelphia.PointsFor, 27);  // the 0-0 game adds nothing
  EXPECT_EQ(table[30].Losses, 1);
  EXPECT_EQ(table[30].DivLosses, 1);

  // Straight up reads the stored Winner, not the scores.
  SeasonGames stored{};
  // After CodedGame, Winner and Loser are overwritten so that the stored result contradicts the
  // 20-10 score; the expectations then show which of the two is read.
  stored[0][0] = CodedGame(1, 8, 20, 10);
  stored[0][0].Winner = 8;
  stored[0][0].Loser = 1;
  StandingsTable byWinner{};
  // A range of 0 to 0 still counts week index 0, so the end is inclusive.
  BuildStandings(byWinner, stored, 0, 0);
  EXPECT_EQ(byWinner[8].Wins, 1);
  EXPECT_EQ(byWinner[1].Losses, 1);
}

TEST(BuildStandings, AnEmptyOrReversedRangeGivesZerosInTeamNumberOrder) {
  SeasonGames games{};
  games[3][0] = CodedGame(1, 8, 20, 10);
  // None of these ranges reaches week index 3: one is reversed, one starts after it, one is wholly
  // negative and one lies past the last week.
  for (auto [start, end] :
       {std::pair{4, 3}, std::pair{5, 20}, std::pair{-5, -1}, std::pair{21, 30}}) {
    StandingsTable table{};
    BuildStandings(table, games, start, end);
    SortStandings(table, 30);
    // With every record equal, the sort falls back to team numbers.
    EXPECT_EQ(Order(table), TeamNumbers()) << start << ".." << end;
    for (int p = 1; p <= kTeams; ++p) {
      TeamStandingRecord zero;
      // The builder sets each Team field even when no game is counted, so an empty result is a
      // zero record carrying only its team.
      zero.Team = p;
      EXPECT_EQ(table[static_cast<std::size_t>(p)], zero) << start << ".." << end;
    }
  }
}

TEST(BuildPsStandings, ComparesCoveredScoresInSinglePrecision) {
  SeasonGames games{};
  // 17 + 3.3 against 20 + 0.3: equal in single precision (not in double): a push.
  games[0][0] = CodedGame(1, 8, 17, 20, 3.3f, 0.3f);
  // 17 + 3.5 = 20.5 beats 20, so team 23 gets the win and team 30 the loss.
  games[0][1] = CodedGame(23, 30, 17, 20, 3.5f, 0);  // home covers while losing
  // 30 + 0 against 20 + 10.5 = 30.5: the away team 4 covers and the home team 20 loses.
  games[0][2] = CodedGame(20, 4, 30, 20, 0, 10.5f);  // away covers while losing
  games[0][0].SpreadWinner = 8;                      // stored results are not read
  StandingsTable table{};
  BuildPsStandings(table, games, 0, 0);
  EXPECT_EQ(table[1].Ties, 1);
  EXPECT_EQ(table[8].Ties, 1);
  EXPECT_EQ(table[1].DivTies, 1);
  EXPECT_EQ(table[23].Wins, 1);
  EXPECT_EQ(table[30].Losses, 1);
  EXPECT_EQ(table[4].Wins, 1);
  // Teams 4 and 20 are in different conferences, so the spread win stays out of the conference
  // split.
  EXPECT_EQ(table[4].ConfWins, 0);
  EXPECT_EQ(table[20].Losses, 1);
  // The spread builder never fills points for or against.
  for (int p = 1; p <= kTeams; ++p) {
    EXPECT_EQ(table[static_cast<std::size_t>(p)].PointsFor, 0);
    EXPECT_EQ(table[static_cast<std::size_t>(p)].PointsAgainst, 0);
  }
}

TEST(BuildStandings, TeamNumbersOutsideTheTableCountInNoRecord) {
  SeasonGames games{};
  // Team 40 lies outside the table. Team 1 still gets its loss and its 10 points, and no row takes
  // the win.
  games[0][0] = test::PlayedGame(40, 1, 20, 10);  // Winner 40, Loser 1
  games[0][1] = test::PlayedGame(2, 3, 24, 7);
  // Only Winner changes: Loser stays 3 and both scores are still counted, so team 2 gets 24 points
  // but no win.
  games[0][1].Winner = 45;                       // a Winner byte outside 1..30
  // Team 5 still gets its tie when the other slot is 0, and row 0 must stay default.
  games[0][2] = test::PlayedGame(0, 5, 14, 14);  // a tie with an empty home slot
  StandingsTable table{};
  BuildStandings(table, games, 0, 0);
  EXPECT_EQ((std::array{table[1].Wins, table[1].Losses, table[1].PointsFor}),
            (std::array{0, 1, 10}));
  EXPECT_EQ((std::array{table[2].Wins, table[2].Losses, table[2].PointsFor}),
            (std::array{0, 0, 24}));
  EXPECT_EQ(table[3].Losses, 1);
  EXPECT_EQ(table[5].Ties, 1);
  EXPECT_EQ(table[0], TeamStandingRecord{});
  EXPECT_EQ(table[31], TeamStandingRecord{});
}

TEST(LeagueBuilders, CountTheirSideOnly) {
  SeasonGames games{};
  // Spread credits decide the Ps tables. 24 against 10 + 3 = 13: team 8 covers at home. 14 + 7 =
  // 21 against 17: it covers on the road. 13 + 2 = 15 against 13: it covers the home tie.
  games[0][0] = CodedGame(8, 23, 24, 10, 0, 3);  // Dallas wins at home, covers
  games[1][0] = CodedGame(23, 8, 17, 14, 0, 7);  // Dallas loses away, covers
  games[2][0] = CodedGame(8, 1, 13, 13, 2, 0);   // tie at home, Dallas covers
  TeamRecordTable home{}, road{}, psHome{}, psRoad{};
  BuildRegHomeRecord(home, games, 0, 20);
  BuildRegRoadRecord(road, games, 0, 20);
  BuildPsHomeRecord(psHome, games, 0, 20);
  BuildPsRoadRecord(psRoad, games, 0, 20);
  // Packs wins, losses and ties so that a single comparison checks all three.
  auto wlt = [](const TeamRecord& r) { return std::array{r.Wins, r.Losses, r.Ties}; };
  EXPECT_EQ(wlt(home[8]), (std::array{1, 0, 1}));
  // Team 8's home points: 24 + 13 = 37 for, 10 + 13 = 23 against.
  EXPECT_EQ((std::array{home[8].PointsFor, home[8].PointsAgainst}), (std::array{37, 23}));
  EXPECT_EQ(wlt(road[8]), (std::array{0, 1, 0}));
  EXPECT_EQ((std::array{road[8].PointsFor, road[8].PointsAgainst}), (std::array{14, 17}));
  EXPECT_EQ(wlt(home[23]), (std::array{1, 0, 0}));
  EXPECT_EQ(wlt(road[23]), (std::array{0, 1, 0}));
  EXPECT_EQ(wlt(psHome[8]), (std::array{2, 0, 0}));
  EXPECT_EQ(wlt(psRoad[8]), (std::array{1, 0, 0}));
  // Each Ps table holds only its own side: team 23's home game goes against it, and team 1's road
  // game is a spread loss.
  EXPECT_EQ(wlt(psHome[23]), (std::array{0, 1, 0}));
  EXPECT_EQ(wlt(psRoad[1]), (std::array{0, 1, 0}));
}

// The 1996 season as shipped, straight up and against the spread.
class Season1996 : public ::testing::Test {
 protected:
  SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
};

TEST_F(Season1996, HomePlusRoadIsOverallForEveryTeam) {
  TeamRecordTable overall{}, home{}, road{}, psOverall{}, psHome{}, psRoad{};
  BuildRegOverallRecord(overall, games, 0, 20);
  BuildRegHomeRecord(home, games, 0, 20);
  BuildRegRoadRecord(road, games, 0, 20);
  BuildPsOverallRecord(psOverall, games, 0, 20);
  BuildPsHomeRecord(psHome, games, 0, 20);
  BuildPsRoadRecord(psRoad, games, 0, 20);
  StandingsTable full{};
  BuildStandings(full, games, 0, 20);
  // Checks each team 1 to kTeams one by one: the home and road tables split the overall one
  // exactly, straight up and against the spread, and the full standings agree with the overall
  // record.
  for (std::size_t t = 1; t <= kTeams; ++t) {
    EXPECT_EQ(home[t].Wins + road[t].Wins, overall[t].Wins) << t;
    EXPECT_EQ(home[t].Losses + road[t].Losses, overall[t].Losses) << t;
    EXPECT_EQ(home[t].Ties + road[t].Ties, overall[t].Ties) << t;
    EXPECT_EQ(home[t].PointsFor + road[t].PointsFor, overall[t].PointsFor) << t;
    EXPECT_EQ(psHome[t].Wins + psRoad[t].Wins, psOverall[t].Wins) << t;
    EXPECT_EQ(psHome[t].Losses + psRoad[t].Losses, psOverall[t].Losses) << t;
    EXPECT_EQ(psHome[t].Ties + psRoad[t].Ties, psOverall[t].Ties) << t;
    EXPECT_EQ(full[t].Wins, overall[t].Wins) << t;
    EXPECT_EQ(full[t].PointsAgainst, overall[t].PointsAgainst) << t;
  }
}

// One team's line from a standings table, pulled out so that the division's results compare as
// plain numbers.
struct DivisionLine {
  int team, wins, losses, ties;
};

// The NFC East's records in standings order.
std::vector<DivisionLine> NfcEast(const StandingsTable& table) {
  // Walks positions 1 to kTeams, so the lines follow whatever order the table is in, keeping only
  // teams whose division code is 1.
  std::vector<DivisionLine> lines;
  for (int p = 1; p <= kTeams; ++p) {
    const TeamStandingRecord& r = table[static_cast<std::size_t>(p)];
    if (GetTeamDivision(r.Team).DivisionCode == 1)
      lines.push_back({r.Team, r.Wins, r.Losses, r.Ties});
  }
  return lines;
}

TEST_F(Season1996, NfcEastRegularSeason) {
  StandingsTable table{};
  // Week indexes 0 to 16 inclusive.
  BuildStandings(table, games, 0, 16);
  const TeamStandingRecord dallas = table[8];
  EXPECT_EQ(dallas.PointsFor, 286);
  EXPECT_EQ(dallas.PointsAgainst, 250);
  SortStandings(table, 30);
  // Teams 8 and 23 are both 10-6-0, and the lower team number puts 8 first.
  EXPECT_EQ(TeamsOfDivision(table, 1), (std::vector<int>{8, 23, 30, 1, 20}));
  const auto lines = NfcEast(table);
  ASSERT_EQ(lines.size(), 5u);
  const int expected[5][3] = {{10, 6, 0}, {10, 6, 0}, {9, 7, 0}, {7, 9, 0}, {6, 10, 0}};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ((std::array{lines[i].wins, lines[i].losses, lines[i].ties}),
              (std::array{expected[i][0], expected[i][1], expected[i][2]}))
        << lines[i].team;
}

TEST_F(Season1996, NfcEastAgainstTheSpread) {
  StandingsTable table{};
  BuildPsStandings(table, games, 0, 16);
  SortStandings(table, 30);
  // Teams 1 and 30 are both 10-6 against the spread, and 1 comes first on team number.
  EXPECT_EQ(TeamsOfDivision(table, 1), (std::vector<int>{1, 30, 23, 20, 8}));
  const auto lines = NfcEast(table);
  const int expected[5][2] = {{10, 6}, {10, 6}, {9, 7}, {8, 8}, {7, 9}};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ((std::array{lines[i].wins, lines[i].losses}),
              (std::array{expected[i][0], expected[i][1]}))
        << lines[i].team;
}

}  // namespace
}  // namespace quarvell
