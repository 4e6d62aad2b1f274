/*
 * Checks the game rules on GameRecord. It covers how ResolveSpreadResults and GetSpreadResult
 * settle a game against the points each side is given, and which side is the favorite. It also
 * covers when a slot holds a game or counts as played, the division codes of each team number, and
 * how EnterScore derives winner and loser.
 */
#include "data/game_rules.h"

#include <gtest/gtest.h>

namespace quarvell {

GameRecord Game(int home, int away, int homeScore, int awayScore, float homeSpread,
                float awaySpread) {
  GameRecord g;
  g.HomeTeam = static_cast<std::uint8_t>(home);
  g.AwayTeam = static_cast<std::uint8_t>(away);
  g.HomeScore = static_cast<std::uint8_t>(homeScore);
  g.AwayScore = static_cast<std::uint8_t>(awayScore);
  g.HomeSpread = homeSpread;
  g.AwaySpread = awaySpread;
  return g;
}

struct SpreadCase {
  const char* what;
  GameRecord game;
  int winner, loser;
};

TEST(ResolveSpreadResults, SettlesEachGame) {
  // A side covers when its score plus its spread beats the other's. 20 + 3 = 23 against 24 lets
  // the away team cover, and 21 + 3 = 24 is a push, stored as 0 and 0. An unplayed game gets
  // kNotPlayed instead. A 0-3 game counts as played and, with 0 + 3 = 3, pushes.
  const SpreadCase cases[] = {
      {"home +3 loses 20-24: away covers", Game(8, 23, 20, 24, 3, 0), 23, 8},
      {"home +3 loses 21-24: push", Game(8, 23, 21, 24, 3, 0), 0, 0},
      {"home +3 loses 22-24: home covers", Game(8, 23, 22, 24, 3, 0), 8, 23},
      {"away +6.5 loses 10-17: home covers", Game(8, 23, 17, 10, 0, 6.5f), 8, 23},
      {"pick 'em judged by the scores", Game(8, 23, 10, 13, 0, 0), 23, 8},
      {"0-0 is not played", Game(8, 23, 0, 0, 3, 0), kNotPlayed, kNotPlayed},
      {"empty slot is not played", GameRecord{}, kNotPlayed, kNotPlayed},
      {"a 0-3 game is played", Game(8, 23, 0, 3, 3, 0), 0, 0},
  };
  for (const auto& c : cases) {
    SeasonGames season{};
    season[0][0] = c.game;
    ResolveSpreadResults(season, 0);
    EXPECT_EQ(season[0][0].SpreadWinner, c.winner) << c.what;
    EXPECT_EQ(season[0][0].SpreadLoser, c.loser) << c.what;
  }
}

TEST(ResolveSpreadResults, SumsInSinglePrecision) {
  // 30 + 0.1f rounds to the same float as 0 + 30.1f; in double precision they differ
  // (30.100000001490116 against 30.100000381469727) and the away side would cover.
  const float homeCredit = 0.1f, awayCredit = 30.1f;
  ASSERT_NE(30.0 + static_cast<double>(homeCredit), 0.0 + static_cast<double>(awayCredit));
  SeasonGames season{};
  season[0][0] = Game(1, 2, 30, 0, homeCredit, awayCredit);
  ResolveSpreadResults(season, 0);
  EXPECT_EQ(season[0][0].SpreadWinner, 0);
  EXPECT_EQ(season[0][0].SpreadLoser, 0);
  // The same push through GetSpreadResult, given the home score and credit, then the away score
  // and credit.
  EXPECT_EQ(GetSpreadResult(30, homeCredit, 0, awayCredit), SpreadResult::Push);
}

TEST(ResolveSpreadResults, CoversOnlyTheRequestedWeeks) {
  SeasonGames season{};
  season[3][2] = Game(1, 2, 10, 3, 0, 0);
  season[3][2].SpreadWinner = 99;
  // The second argument is the last week index settled, inclusive. 2 reaches indices 0 to 2, so
  // index 3 keeps its 99 while an empty slot at index 2 gets kNotPlayed.
  ResolveSpreadResults(season, 2);
  EXPECT_EQ(season[3][2].SpreadWinner, 99);
  EXPECT_EQ(season[2][14].SpreadWinner, kNotPlayed);
  EXPECT_EQ(season[0][15].SpreadWinner, 0);  // slot 16 is never touched
  ResolveSpreadResults(season, 40);          // clamped to the 21 weeks
  EXPECT_EQ(season[3][2].SpreadWinner, 1);
  EXPECT_EQ(season[21][0].SpreadWinner, 0);
}

TEST(GameRules, FavoriteIsTheSideGivenFewerPoints) {
  // With home 0 and away 3.5, the away side is given the points, so home is favored; equal spreads
  // name no favorite.
  EXPECT_EQ(GetFavorite(Game(1, 2, 0, 0, 0, 3.5f)), Side::Home);
  EXPECT_EQ(GetFavorite(Game(1, 2, 0, 0, 7, 0)), Side::Away);
  EXPECT_EQ(GetFavorite(Game(1, 2, 0, 0, 0, 0)), Side::None);
}

TEST(GameRules, PlayedAndGame) {
  // An away team of 0 makes the slot no game; a game with both scores 0 is not yet played.
  EXPECT_FALSE(Game(1, 0, 0, 0, 0, 0).IsGame());
  EXPECT_TRUE(Game(1, 2, 0, 0, 0, 0).IsGame());
  EXPECT_FALSE(Game(1, 2, 0, 0, 0, 0).IsPlayed());
  EXPECT_TRUE(Game(1, 2, 3, 0, 0, 0).IsPlayed());
}

TEST(GameRules, TeamDivisions) {
  const struct {
    int team, division, conference;
  } cases[] = {{1, 1, 2}, {8, 1, 2},  {2, 3, 2},  {3, 5, 1}, {12, 5, 1}, {4, 4, 1},  {6, 2, 2},
               {9, 6, 1}, {27, 6, 1}, {30, 1, 2}, {0, 1, 2}, {31, 1, 2}, {255, 1, 2}};
  // Team numbers outside the table, 0, 31 and 255, get the same codes as team 1.
  for (const auto& c : cases) {
    EXPECT_EQ(GetTeamDivision(c.team).DivisionCode, c.division) << c.team;
    EXPECT_EQ(GetTeamDivision(c.team).ConferenceCode, c.conference) << c.team;
  }
}

}  // namespace quarvell

namespace quarvell {

TEST(EnterScore, DerivesWinnerLoserAndTheirScores) {
  struct Case {
    int home, away;
    int winner, loser, winScore, loseScore;
  };
  // Team 8 at home against team 23.
  const Case cases[] = {
      {21, 17, 8, 23, 21, 17}, {17, 21, 23, 8, 21, 17},
      {10, 10, 0, 0, 10, 10},  // a tie: no winner, the home score first
      {0, 0, 0, 0, 0, 0},      // not played
      {0, 3, 23, 8, 3, 0},
  };
  for (const Case& c : cases) {
    GameRecord g;
    g.HomeTeam = 8;
    g.AwayTeam = 23;
    // Each case must overwrite this stale winner, even 0-0, which clears it to 0.
    g.Winner = 5;  // what an earlier score left
    EnterScore(g, c.home, c.away);
    EXPECT_EQ(g.HomeScore, c.home);
    EXPECT_EQ(g.AwayScore, c.away);
    EXPECT_EQ(g.Winner, c.winner) << c.home << "-" << c.away;
    EXPECT_EQ(g.Loser, c.loser) << c.home << "-" << c.away;
    EXPECT_EQ(g.WinScore, c.winScore) << c.home << "-" << c.away;
    EXPECT_EQ(g.LoseScore, c.loseScore) << c.home << "-" << c.away;
  }
}

}  // namespace quarvell
