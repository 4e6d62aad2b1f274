/*
 * Checks the grading rules that turn game results and player picks into standings. A single pick
 * is graded straight up or against the spread; grades are summed with their point values into win,
 * loss and tie counts and a percentage; and the Monday game's figure measures each tiebreak guess.
 * GradeStandings, reached through a test helper, combines these for a fixture season and a
 * four-player pool, over one week and over a span of weeks. Spread grading reads only results that
 * ResolveSpreadResults has settled, so games are settled before they are graded.
 */
#include "standings/grading.h"

#include <gtest/gtest.h>

#include "data/game_rules.h"
#include "platform/number_format.h"
#include "support/fresh_standings.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::EnterScore;
using test::GradeStandings;
using test::NamedPlayer;
using test::Pick;
using test::PlayedGame;
using test::ScheduledGame;

// Places the game alone in week index 0 of an empty season and settles that week, so the copy
// returned has its spread winner and loser filled in.
GameRecord Settled(GameRecord g) {
  SeasonGames season{};
  season[0][0] = g;
  ResolveSpreadResults(season, 0);
  return season[0][0];
}

// One row of the GradePick table: a label printed on failure, the mode, the game, the team number
// picked (0 for none) and the grade expected.
struct PickCase {
  const char* what;
  GradingMode mode;
  GameRecord game;
  int pick;
  PickGrade expected;
};

TEST(GradePick, StraightUpAndAgainstTheSpread) {
  const auto su = GradingMode::StraightUp;
  const auto ats = GradingMode::AgainstSpread;
  // Home 1 beats away 2 20-10 and covers 7 points (20 against 10 + 7).
  const GameRecord favoriteCovers = Settled(PlayedGame(1, 2, 20, 10, 0, 7));
  // Home 1 wins 20-15 but the away side, given 7, covers (20 against 22).
  const GameRecord underdogCovers = Settled(PlayedGame(1, 2, 20, 15, 0, 7));
  // Home 7, given 3, loses 10-13: a push (13 against 13).
  const GameRecord push = Settled(PlayedGame(7, 8, 10, 13, 3, 0));
  // PlayedGame takes home, away, home score, away score, then the points given to home and to
  // away, as the traces above show.
  const GameRecord tie = Settled(PlayedGame(3, 4, 14, 14));
  // Scheduled with a 0-3 score, this game grades Undecided, while the same score as a played game
  // grades normally: being played decides, not the score.
  const GameRecord unplayed = Settled(ScheduledGame(5, 6, 0, 3));
  // 0-0 counts as not played even though PlayedGame built it.
  const GameRecord zeroZero = Settled(PlayedGame(5, 6, 0, 0));
  const GameRecord shutout = Settled(PlayedGame(5, 6, 0, 3));
  GameRecord staleResult = favoriteCovers;  // only the settled fields count against the spread
  staleResult.SpreadWinner = 2, staleResult.SpreadLoser = 1;

  // A team not in the game grades as a Tie in both modes, while 0 and 31 grade as NoPick. Against
  // the spread, a tie game with no spread is a push.
  const PickCase cases[] = {
      {"straight up: the winner", su, favoriteCovers, 1, PickGrade::Win},
      {"straight up: the loser", su, favoriteCovers, 2, PickGrade::Loss},
      {"straight up: a team not in the game", su, favoriteCovers, 9, PickGrade::Tie},
      {"straight up: no pick", su, favoriteCovers, 0, PickGrade::NoPick},
      {"straight up: a byte naming no team", su, favoriteCovers, 31, PickGrade::NoPick},
      {"straight up: tie game, home picked", su, tie, 3, PickGrade::Tie},
      {"straight up: tie game, away picked", su, tie, 4, PickGrade::Tie},
      {"straight up: no score yet", su, unplayed, 5, PickGrade::Undecided},
      {"straight up: 0-0 is not played", su, zeroZero, 6, PickGrade::Undecided},
      {"straight up: 0-3 is played", su, shutout, 6, PickGrade::Win},
      {"straight up ignores the spread", su, underdogCovers, 1, PickGrade::Win},
      {"spread: favourite covers", ats, favoriteCovers, 1, PickGrade::Win},
      {"spread: underdog fails", ats, favoriteCovers, 2, PickGrade::Loss},
      {"spread: underdog covers in a loss", ats, underdogCovers, 2, PickGrade::Win},
      {"spread: favourite wins but fails", ats, underdogCovers, 1, PickGrade::Loss},
      {"spread: push, one side", ats, push, 7, PickGrade::Tie},
      {"spread: push, other side", ats, push, 8, PickGrade::Tie},
      {"spread: a team not in the game", ats, favoriteCovers, 9, PickGrade::Tie},
      {"spread: no score yet", ats, unplayed, 5, PickGrade::Undecided},
      {"spread: 0-0 is not played", ats, zeroZero, 5, PickGrade::Undecided},
      {"spread: tie game judged by the spread", ats, tie, 3, PickGrade::Tie},
      {"spread: only the settled result is read", ats, staleResult, 2, PickGrade::Win},
      {"spread: no pick", ats, favoriteCovers, 0, PickGrade::NoPick},
  };
  for (const PickCase& c : cases)
    EXPECT_EQ(GradePick(c.game, c.pick, c.mode), c.expected) << c.what;
}

TEST(GradePick, ModeIsChosenByExactText) {
  // Only the exact text Yes selects spread grading; any other text, a change of case or an empty
  // string included, gives straight up.
  EXPECT_EQ(GradingModeFor("Yes"), GradingMode::AgainstSpread);
  EXPECT_EQ(GradingModeFor("yes"), GradingMode::StraightUp);
  EXPECT_EQ(GradingModeFor("No"), GradingMode::StraightUp);
  EXPECT_EQ(GradingModeFor(""), GradingMode::StraightUp);
}

TEST(PickTally, CountsPointsAndPlay) {
  // NoPick neither marks play nor counts. Undecided marks the week played without adding a W, L or
  // T. A tie adds half its points, so a zero-point tie still counts in T: 5 + 1.5 + 0 = 6.5.
  PickTally t;
  t.Add(PickGrade::NoPick, 9);
  EXPECT_FALSE(t.Played);
  t.Add(PickGrade::Undecided, 9);
  EXPECT_TRUE(t.Played);
  EXPECT_EQ(t.W + t.L + t.T, 0);
  t.Add(PickGrade::Win, 5);
  t.Add(PickGrade::Loss, 4);
  t.Add(PickGrade::Tie, 3);
  t.Add(PickGrade::Tie, 0);
  EXPECT_EQ(t.W, 1);
  EXPECT_EQ(t.L, 1);
  EXPECT_EQ(t.T, 2);
  EXPECT_EQ(t.Pts, 6.5f);  // 5 for the win, half of 3 for a tie, nothing for a loss
}

TEST(GetWinPct, Formula) {
  // The percentage is (W + T/2) / (W + L + T) × 100; for example, 2-0-1 gives 2.5 / 3 = 83.3. With
  // nothing graded it returns the optional fourth argument, 0 when that is left out.
  EXPECT_EQ(GetWinPct(0, 0, 0), 0.0f);
  EXPECT_EQ(GetWinPct(0, 0, 0, 12.5f), 12.5f);  // no graded game keeps the old value
  EXPECT_EQ(GetWinPct(1, 1, 1), 50.0f);
  EXPECT_EQ(FormatNumber(GetWinPct(2, 0, 1), "#0.0"), "83.3");
  EXPECT_EQ(FormatNumber(GetWinPct(2, 1, 0), "#0.0"), "66.7");
  EXPECT_EQ(GetWinPct(2, 1, 0), GetWinPct(4, 2, 0));
  EXPECT_EQ(GetWinPct(0, 3, 0), 0.0f);
  EXPECT_EQ(GetWinPct(15, 0, 0), 100.0f);
  EXPECT_EQ(FormatNumber(GetWinPct(1, 15, 0), "#0.0"), "6.3");  // 6.25 rounds up
}

TEST(GetMondayFigure, ByMondayPts) {
  // Any text other than exactly TotalPoints measures the winning margin, 27 − 24 = 3. A tie has
  // margin 0. The tiebreak difference is the absolute gap between guess and figure, and it is not
  // limited to a byte.
  const GameRecord won = PlayedGame(7, 8, 24, 27);  // away wins by 3, 51 points
  const GameRecord tied = PlayedGame(7, 8, 17, 17);
  const GameRecord unscored = ScheduledGame(7, 8);
  EXPECT_EQ(GetMondayFigure(won, MondayMeasureOf("TotalPoints")), 51);
  EXPECT_EQ(GetMondayFigure(won, MondayMeasureOf("WinningMargin")), 3);
  EXPECT_EQ(GetMondayFigure(won, MondayMeasureOf("NotUsed")), 3);
  EXPECT_EQ(GetMondayFigure(won, MondayMeasureOf("totalpoints")), 3);  // compared exactly
  EXPECT_EQ(GetMondayFigure(tied, MondayMeasureOf("WinningMargin")), 0);
  EXPECT_EQ(GetMondayFigure(tied, MondayMeasureOf("TotalPoints")), 34);
  EXPECT_EQ(GetMondayFigure(unscored, MondayMeasureOf("TotalPoints")), 0);
  EXPECT_EQ(GetTiebreakDiff(45, 51), 6);
  EXPECT_EQ(GetTiebreakDiff(60, 51), 9);
  EXPECT_EQ(GetTiebreakDiff(0, 510), 510);  // two scores of 255: wider than a byte
}

// Week index 0: a decided game, a tie, an unscored game and the Monday game (away 8 wins
// 27-24: 51 points, margin 3; home 7 given 3 points: a push).
SeasonGames WeekOneSeason() {
  SeasonGames season{};
  season[0][0] = PlayedGame(1, 2, 20, 10, 0, 7);
  season[0][1] = PlayedGame(3, 4, 14, 14, 0, 3);
  season[0][2] = ScheduledGame(5, 6, 0, 3);
  season[0][14] = PlayedGame(7, 8, 24, 27, 3, 0);
  // Week index 1: home 9 beats away 10 31-3, with 10.5 given to the away side.
  season[1][0] = PlayedGame(9, 10, 31, 3, 0, 10.5f);
  return season;
}

std::vector<PlayerRecord> WeekOnePool() {
  // Pick takes player, week, game, team and points. Straight up, Ann's 1 wins (5), 3 ties (half of
  // 3), 5 is unscored and 8 wins the Monday game (2): 2-0-1 and 8.5. Her guess of 45 is 6 off the
  // 51 total. Di's team 11 plays in no game, so it grades as a tie worth half of 7.
  std::vector<PlayerRecord> pool{NamedPlayer("Ann"), NamedPlayer("Bob"), NamedPlayer("Cy"),
                                 NamedPlayer("Di")};
  PlayerRecord& ann = pool[0];  // every kind of pick
  Pick(ann, 0, 0, 1, 5);
  Pick(ann, 0, 1, 3, 3);
  Pick(ann, 0, 2, 5, 1);
  Pick(ann, 0, 14, 8, 2);
  ann.Tiebreaker[0] = 45;
  Pick(ann, 1, 0, 10, 4);
  Pick(pool[1], 0, 2, 6, 4);  // Bob: only an unscored game
  pool[1].Tiebreaker[0] = 60;
  pool[2].Tiebreaker[0] = 51;  // Cy: a guess but no pick
  Pick(pool[2], 1, 0, 9, 6);
  Pick(pool[3], 0, 0, 11, 7);  // Di: a team not in the game, and the tie with no points
  Pick(pool[3], 0, 1, 4, 0);
  return pool;
}

// Expected W, L, T, points, whether the week was played, and the tiebreak difference for one pool
// row.
struct WeekExpect {
  int W, L, T;
  float Pts;
  bool played;
  int TB;
};

TEST(WeekGrading, GradesEveryPlayerOfTheWeek) {
  SeasonGames season = WeekOneSeason();
  const auto pool = WeekOnePool();
  struct Case {
    const char* what;
    GradingMode mode;
    const char* mondayPts;
    int playedCount;
    WeekExpect rows[4];
  };
  // Under WinningMargin each tiebreak is the guess's distance from 3: Ann 42, Bob 57, Di 3. Cy has
  // a guess but no week-index-0 pick, so his row is unplayed and TB stays 0. Bob's lone unscored
  // pick still counts him, so 3 players played the week.
  const Case cases[] = {
      {"straight up, total points",
       GradingMode::StraightUp,
       "TotalPoints",
       3,
       {{2, 0, 1, 8.5f, true, 6},
        {0, 0, 0, 0, true, 9},
        {0, 0, 0, 0, false, 0},
        {0, 0, 2, 3.5f, true, 51}}},
      {"straight up, winning margin",
       GradingMode::StraightUp,
       "WinningMargin",
       3,
       {{2, 0, 1, 8.5f, true, 42},
        {0, 0, 0, 0, true, 57},
        {0, 0, 0, 0, false, 0},
        {0, 0, 2, 3.5f, true, 3}}},
      // Against the spread: 1 covers (win 5), 4 covers (Ann's 3 loses), the Monday push
      // gives half of 2.
      {"against the spread",
       GradingMode::AgainstSpread,
       "TotalPoints",
       3,
       {{1, 1, 1, 6.0f, true, 6},
        {0, 0, 0, 0, true, 9},
        {0, 0, 0, 0, false, 0},
        {1, 0, 1, 3.5f, true, 51}}},  // Di's 4 covers
  };
  // Settles the spread results before any case runs, since spread grading reads only the settled
  // fields.
  ResolveSpreadResults(season, kWeeks - 1);
  for (const Case& c : cases) {
    // Start and end are both week index 0, so W, L and T describe that single week.
    const StandingsGrading g = GradeStandings(season, pool, 0, 0, c.mode, c.mondayPts);
    EXPECT_EQ(g.PlayedWeekCount, c.playedCount) << c.what;
    for (std::size_t r = 0; r < pool.size(); ++r) {
      const StandingsRow& row = g.Rows[r];
      const WeekExpect& e = c.rows[r];
      EXPECT_EQ(row.W, e.W) << c.what << " row " << r;
      EXPECT_EQ(row.L, e.L) << c.what << " row " << r;
      EXPECT_EQ(row.T, e.T) << c.what << " row " << r;
      EXPECT_EQ(row.Pts, e.Pts) << c.what << " row " << r;
      EXPECT_EQ(row.PlayedWeek, e.played) << c.what << " row " << r;
      EXPECT_EQ(row.TB, e.TB) << c.what << " row " << r;
    }
  }
}

TEST(WeekGrading, MondayDifferenceBeforeTheGameIsTheGuess) {
  SeasonGames season = WeekOneSeason();
  // With the Monday game unscored its figure is 0, so each tiebreak difference equals the guess
  // itself.
  season[0][14] = ScheduledGame(7, 8);
  const auto pool = WeekOnePool();
  const StandingsGrading g =
      GradeStandings(season, pool, 0, 0, GradingMode::StraightUp, "TotalPoints");
  EXPECT_EQ(g.Rows[0].TB, 45);
  EXPECT_EQ(g.Rows[1].TB, 60);
  EXPECT_EQ(g.Rows[2].TB, 0);  // no pick, no difference
}

TEST(RangeGrading, AddsTheRangeAndCountsPlayers) {
  const SeasonGames season = WeekOneSeason();
  const auto pool = WeekOnePool();
  // The range covers week indexes 0 and 1. The end week, index 1, is the one graded into W, L and
  // Pct.
  const StandingsGrading g =
      GradeStandings(season, pool, 0, 1, GradingMode::StraightUp, "TotalPoints");
  EXPECT_EQ(g.PlayedRangeCount, 4);
  EXPECT_EQ(g.PlayedWeekCount, 2);  // week 2: Ann and Cy
  // Ann: 2-0-1 and 8.5 in week 1, a loss in week 2 (10 lost to 9).
  EXPECT_EQ(g.Rows[0].TW, 2);
  EXPECT_EQ(g.Rows[0].TL, 1);
  EXPECT_EQ(g.Rows[0].TT, 1);
  EXPECT_EQ(g.Rows[0].TPts, 8.5f);
  EXPECT_EQ(g.Rows[0].W, 0);
  EXPECT_EQ(g.Rows[0].L, 1);
  // Over the range, Ann's (2 + 1/2) / 4 gives 62.5; the end week alone is 0-1, so Pct is 0.
  EXPECT_EQ(FormatNumber(g.Rows[0].TPct, "#0.0"), "62.5");
  EXPECT_EQ(g.Rows[0].Pct, 0.0f);
  // Bob played the range (an unscored game) with nothing graded.
  EXPECT_TRUE(g.Rows[1].PlayedRange);
  EXPECT_FALSE(g.Rows[1].PlayedWeek);
  EXPECT_EQ(g.Rows[1].TW + g.Rows[1].TL + g.Rows[1].TT, 0);
  EXPECT_EQ(g.Rows[1].TPct, 0.0f);
  // Cy: only week 2, a win worth 6.
  EXPECT_EQ(g.Rows[2].TW, 1);
  EXPECT_EQ(g.Rows[2].TPts, 6.0f);
  EXPECT_EQ(g.Rows[2].Pct, 100.0f);
  // Rows stay in pool order, and each row's Player holds its pool index.
  for (std::size_t r = 0; r < g.Rows.size(); ++r) EXPECT_EQ(g.Rows[r].Player, static_cast<int>(r));
}

TEST(RangeGrading, StartAfterEndGradesNothing) {
  const SeasonGames season = WeekOneSeason();
  const auto pool = WeekOnePool();
  // A start after the end leaves the range empty, but the end week, index 0, is still graded as a
  // week, so Ann is 2-0-1 there.
  const StandingsGrading g =
      GradeStandings(season, pool, 1, 0, GradingMode::StraightUp, "TotalPoints");
  EXPECT_EQ(g.PlayedRangeCount, 0);
  EXPECT_EQ(g.PlayedWeekCount, 3);  // the end week is still graded
  for (const StandingsRow& row : g.Rows) {
    EXPECT_EQ(row.TW + row.TL + row.TT, 0);
    EXPECT_EQ(row.TPts, 0.0f);
    EXPECT_FALSE(row.PlayedRange);
  }
  EXPECT_EQ(g.Rows[0].W, 2);
}

TEST(GradeStandings, EmptyPool) {
  // With no players there are no rows, and both counts are zero even over a range of weeks.
  const StandingsGrading g =
      GradeStandings(WeekOneSeason(), {}, 0, 20, GradingMode::AgainstSpread, "TotalPoints");
  EXPECT_TRUE(g.Rows.empty());
  EXPECT_EQ(g.PlayedWeekCount, 0);
  EXPECT_EQ(g.PlayedRangeCount, 0);
}

}  // namespace
}  // namespace quarvell
