#include "analyzer/analyzer_records.h"

#include <gtest/gtest.h>

#include <map>

#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::CodedGame;

// Team: wins, losses, ties, points for, points against.
using Expected = std::map<int, std::array<int, 5>>;

// Week 1 of a small season:
// - Dallas (8) gives 3 to the NY Giants (20), its own division, and wins 24-20 (covers by 1);
// - Detroit (10) and Arizona (1), two NFC divisions, a pick 'em tied 17-17;
// - Miami (16, AFC) gives 7 to Philadelphia (23, NFC) and loses 20-27;
// - Buffalo (4, AFC) gives 3 to Chicago (6, NFC) and wins 20-17: a push;
// - Indianapolis (13) and New England (18) not yet played (0-0).
class CategoryRecords : public ::testing::Test {
 protected:
  CategoryRecords() {
    games[0][0] = CodedGame(8, 20, 24, 20, 0, 3);
    games[0][1] = CodedGame(10, 1, 17, 17);
    games[0][2] = CodedGame(16, 23, 20, 27, 0, 7);
    games[0][3] = CodedGame(4, 6, 20, 17, 0, 3);
    games[0][4] = CodedGame(13, 18, 0, 0);
  }

  Expected Built(GamesFilter games_, SideFilter side, RoleFilter role, bool spread) {
    AnalyzerTeams teams;
    BuildCategoryRecords(games, 0, 20, {games_, side, role, spread}, teams);
    Expected credited;
    for (int t = 1; t <= kTeams; ++t) {
      const AnalyzerTeamRecord& r = teams[static_cast<std::size_t>(t)];
      EXPECT_EQ(r.Team, t);
      if (r.Wins + r.Losses + r.Ties > 0)
        credited[t] = {r.Wins, r.Losses, r.Ties, r.PointsFor, r.PointsAgainst};
      else
        EXPECT_EQ(r.PointsFor + r.PointsAgainst, 0) << t;
    }
    return credited;
  }

  SeasonGames games{};
};

TEST_F(CategoryRecords, CellsOfTheTableOnHandWorkedGames) {
  using G = GamesFilter;
  using S = SideFilter;
  using R = RoleFilter;
  struct Case {
    G Games;
    S Side;
    R Role;
    bool Spread;
    Expected Want;
  };
  const Case cases[] = {
      // Straight up, every game, both sides: each played game credits both teams.
      {G::AllGames,
       S::AllGames,
       R::AllGames,
       false,
       {{8, {1, 0, 0, 24, 20}},
        {20, {0, 1, 0, 20, 24}},
        {10, {0, 0, 1, 17, 17}},
        {1, {0, 0, 1, 17, 17}},
        {16, {0, 1, 0, 20, 27}},
        {23, {1, 0, 0, 27, 20}},
        {4, {1, 0, 0, 20, 17}},
        {6, {0, 1, 0, 17, 20}}}},
      // A division game is in neither filter; two NFC divisions only in the non-division one.
      {G::NonDivision,
       S::AllGames,
       R::AllGames,
       false,
       {{10, {0, 0, 1, 17, 17}},
        {1, {0, 0, 1, 17, 17}},
        {16, {0, 1, 0, 20, 27}},
        {23, {1, 0, 0, 27, 20}},
        {4, {1, 0, 0, 20, 17}},
        {6, {0, 1, 0, 17, 20}}}},
      {G::NonConference,
       S::AllGames,
       R::AllGames,
       false,
       {{16, {0, 1, 0, 20, 27}},
        {23, {1, 0, 0, 27, 20}},
        {4, {1, 0, 0, 20, 17}},
        {6, {0, 1, 0, 17, 20}}}},
      {G::AllGames,
       S::AtHome,
       R::AllGames,
       false,
       {{8, {1, 0, 0, 24, 20}},
        {10, {0, 0, 1, 17, 17}},
        {16, {0, 1, 0, 20, 27}},
        {4, {1, 0, 0, 20, 17}}}},
      {G::AllGames,
       S::OnRoad,
       R::AllGames,
       false,
       {{20, {0, 1, 0, 20, 24}},
        {1, {0, 0, 1, 17, 17}},
        {23, {1, 0, 0, 27, 20}},
        {6, {0, 1, 0, 17, 20}}}},
      // Favourites and underdogs: the pick 'em counts for neither side.
      {G::AllGames,
       S::AllGames,
       R::Favorites,
       false,
       {{8, {1, 0, 0, 24, 20}}, {16, {0, 1, 0, 20, 27}}, {4, {1, 0, 0, 20, 17}}}},
      {G::AllGames,
       S::AllGames,
       R::Underdogs,
       false,
       {{20, {0, 1, 0, 20, 24}}, {23, {1, 0, 0, 27, 20}}, {6, {0, 1, 0, 17, 20}}}},
      {G::AllGames,
       S::OnRoad,
       R::Underdogs,
       false,
       {{20, {0, 1, 0, 20, 24}}, {23, {1, 0, 0, 27, 20}}, {6, {0, 1, 0, 17, 20}}}},
      {G::AllGames, S::AtHome, R::Underdogs, false, {}},
      // Against the spread: Dallas covers, the tie of a pick 'em is a push, Buffalo pushes.
      {G::AllGames,
       S::AllGames,
       R::AllGames,
       true,
       {{8, {1, 0, 0, 24, 20}},
        {20, {0, 1, 0, 20, 24}},
        {10, {0, 0, 1, 17, 17}},
        {1, {0, 0, 1, 17, 17}},
        {16, {0, 1, 0, 20, 27}},
        {23, {1, 0, 0, 27, 20}},
        {4, {0, 0, 1, 20, 17}},
        {6, {0, 0, 1, 17, 20}}}},
      {G::AllGames,
       S::AllGames,
       R::Favorites,
       true,
       {{8, {1, 0, 0, 24, 20}}, {16, {0, 1, 0, 20, 27}}, {4, {0, 0, 1, 20, 17}}}},
      {G::NonConference,
       S::AtHome,
       R::Favorites,
       true,
       {{16, {0, 1, 0, 20, 27}}, {4, {0, 0, 1, 20, 17}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Games) << static_cast<int>(c.Side)
                                    << static_cast<int>(c.Role) << c.Spread);
    EXPECT_EQ(Built(c.Games, c.Side, c.Role, c.Spread), c.Want);
  }
}

TEST_F(CategoryRecords, WithoutSpreadsTheSpreadIsStraightUpAndNoTeamIsFavoured) {
  for (auto& week : games)
    for (GameRecord& g : week) g.HomeSpread = g.AwaySpread = 0;
  for (SideFilter side : {SideFilter::AllGames, SideFilter::AtHome, SideFilter::OnRoad}) {
    EXPECT_EQ(Built(GamesFilter::AllGames, side, RoleFilter::AllGames, true),
              Built(GamesFilter::AllGames, side, RoleFilter::AllGames, false));
    for (RoleFilter role : {RoleFilter::Favorites, RoleFilter::Underdogs})
      for (bool spread : {false, true})
        EXPECT_TRUE(Built(GamesFilter::AllGames, side, role, spread).empty());
  }
}

TEST_F(CategoryRecords, RangeAndBadTeamNumbers) {
  AnalyzerTeams teams;
  BuildCategoryRecords(games, 1, 0, {}, teams);  // start after the end
  for (int t = 1; t <= kTeams; ++t) EXPECT_EQ(teams[static_cast<std::size_t>(t)].Wins, 0);
  BuildCategoryRecords(games, 1, 20, {}, teams);  // week 1 outside the range
  EXPECT_EQ(teams[8].Wins, 0);

  // A team number outside 1..30 is credited nowhere; its opponent still is.
  games[17][0] = CodedGame(40, 8, 10, 13);
  BuildCategoryRecords(games, 0, 20, {}, teams);
  EXPECT_EQ(teams[8].Wins, 2);
  EXPECT_EQ(teams[8].PointsFor, 37);
}

TEST(RankAnalyzerTeams, MostWinsThenFewestLossesThenTeamNumber) {
  AnalyzerTeams teams;
  for (int t = 1; t <= kTeams; ++t) teams[static_cast<std::size_t>(t)].Team = t;
  teams[20].Wins = 3;
  teams[5].Wins = 3;
  teams[5].Ties = 4;  // ties are no key
  teams[9].Wins = 3;
  teams[9].Losses = 1;
  teams[2].Wins = 5;
  teams[2].Losses = 6;
  RankAnalyzerTeams(teams);
  EXPECT_EQ(teams[1].Team, 2);
  EXPECT_EQ(teams[2].Team, 5);
  EXPECT_EQ(teams[3].Team, 20);
  EXPECT_EQ(teams[4].Team, 9);
  EXPECT_EQ(teams[5].Team, 1);
  EXPECT_EQ(teams[30].Team, 30);
}

TEST(FormatAnalyzerTeamRow, ColumnsAndChanges) {
  AnalyzerTeamRecord r{{10, 6, 0, 286, 250, 62.5f, 0.04f}, 8};
  const TeamTable& where = DefaultTeamTables().TeamLocation;
  EXPECT_EQ(FormatAnalyzerTeamRow(r, 62.5f, where),
            "  Dallas        10   6 0  62.5   286  250   62.5   +0.0");
  r.PctChange = -12.5f;
  r.Team = 26;  // "San Francisco", 13 characters
  EXPECT_EQ(FormatAnalyzerTeamRow(r, 75, where),
            "  San Francisco 10   6 0  62.5   286  250   75.0  -12.5");
  r.PctChange = 0;
  EXPECT_EQ(FormatAnalyzerTeamRow(r, 75, where).substr(48), "    0.0");
  EXPECT_EQ(FormatAnalyzerTeamRow(r, 75, where).size(), 55u);
  EXPECT_EQ(FormatChange(100), "+100.0");
  // A change that rounds to zero keeps its sign; only zero itself has none.
  EXPECT_EQ(FormatChange(0.04f), "+0.0");
  EXPECT_EQ(FormatChange(-0.04f), "-0.0");
  EXPECT_EQ(FormatChange(-12.5f), "-12.5");
  EXPECT_EQ(FormatChange(0), "0.0");
}

}  // namespace
}  // namespace quarvell
