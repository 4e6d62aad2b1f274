#include "standings/week_grades.h"

#include <gtest/gtest.h>

#include <random>

#include "data/game_rules.h"
#include "standings/grading.h"
#include "standings/range_grades.h"
#include "support/fresh_standings.h"

namespace quarvell {
namespace {

using test::GradeStandings;

// The simple grading: GradePick on every pick, one at a time.
PickTally SimpleWeek(const std::array<GameRecord, 16>& games, const PlayerRecord& player, int w,
                     GradingMode mode) {
  PickTally tally;
  for (int s = 0; s < kSlots; ++s) {
    const std::uint8_t pick = player.Picks[w][s];
    if (pick != 0) tally.Add(GradePick(games[s], pick, mode), player.ConfPts[w][s]);
  }
  return tally;
}

StandingsGrading SimpleStandings(const SeasonGames& season, const std::vector<PlayerRecord>& pool,
                                 int wkStart, int endWeek, GradingMode mode,
                                 const std::string& mondayPts) {
  StandingsGrading g;
  g.Rows.resize(pool.size());
  const int actual = GetMondayFigure(season[std::clamp(endWeek, 0, kWeeks - 1)][kMondaySlot],
                                     MondayMeasureOf(mondayPts));
  for (std::size_t r = 0; r < pool.size(); ++r) {
    StandingsRow& row = g.Rows[r];
    row.Player = static_cast<int>(r);
    PickTally range;
    for (int w = std::max(wkStart, 0); w <= std::min(endWeek, kWeeks - 1); ++w) {
      const PickTally t = SimpleWeek(season[w], pool[r], w, mode);
      range.W += t.W, range.L += t.L, range.T += t.T, range.Pts += t.Pts;
      range.Played = range.Played || t.Played;
    }
    row.TW = range.W, row.TL = range.L, row.TT = range.T, row.TPts = range.Pts;
    row.PlayedRange = range.Played;
    g.PlayedRangeCount += range.Played;
    if (endWeek >= 0 && endWeek < kWeeks) {
      const PickTally t = SimpleWeek(season[endWeek], pool[r], endWeek, mode);
      row.W = t.W, row.L = t.L, row.T = t.T, row.Pts = t.Pts, row.PlayedWeek = t.Played;
      if (t.Played)
        row.TB = GetTiebreakDiff(pool[r].Tiebreaker[endWeek], actual), ++g.PlayedWeekCount;
    }
    row.Pct = GetWinPct(row.W, row.L, row.T);
    row.TPct = GetWinPct(row.TW, row.TL, row.TT);
  }
  return g;
}

// Seasons and pools with every kind of byte the files may hold: games decided or not, ties,
// pushes, winners equal to losers, settled results of 55; picks of either team, of teams not
// in the game, of bytes naming no team, in slot 15 too; confidence points up to 255.
class RandomSeason {
 public:
  explicit RandomSeason(unsigned seed) : random_(seed) {}
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  GameRecord Game() {
    GameRecord g;
    g.HomeTeam = static_cast<std::uint8_t>(1 + Below(30));
    g.AwayTeam = static_cast<std::uint8_t>(1 + Below(30));
    if (Below(5)) {
      g.HomeScore = static_cast<std::uint8_t>(Below(4) ? Below(50) : 0);
      g.AwayScore = static_cast<std::uint8_t>(Below(4) ? Below(50) : 0);
    }
    g.WinScore = std::max(g.HomeScore, g.AwayScore);
    g.LoseScore = std::min(g.HomeScore, g.AwayScore);
    const std::uint8_t teams[] = {g.HomeTeam, g.AwayTeam, 0, static_cast<std::uint8_t>(Below(256))};
    g.Winner = teams[Below(4)];
    g.Loser = teams[Below(4)];
    g.SpreadWinner = Below(4) ? teams[Below(4)] : kNotPlayed;
    g.SpreadLoser = teams[Below(4)];
    return g;
  }
  std::uint8_t PickFor(const GameRecord& g) {
    switch (Below(6)) {
      case 0:
        return 0;
      case 1:
        return static_cast<std::uint8_t>(Below(256));
      case 2:
        return static_cast<std::uint8_t>(1 + Below(30));
      case 3:
        return g.AwayTeam;
      default:
        return g.HomeTeam;
    }
  }
  SeasonGames Season() {
    SeasonGames season{};
    for (auto& week : season)
      for (int s = 0; s < 16; ++s) week[s] = Game();
    return season;
  }
  std::vector<PlayerRecord> Pool(const SeasonGames& season, int players) {
    std::vector<PlayerRecord> pool(static_cast<std::size_t>(players));
    for (PlayerRecord& p : pool) {
      const int weeksPlayed = Below(22);
      for (int w = 0; w < 22; ++w) {
        for (int s = 0; s < 16; ++s) {
          if (w < weeksPlayed || Below(8) == 0) p.Picks[w][s] = PickFor(season[w][s]);
          p.ConfPts[w][s] = static_cast<std::uint8_t>(Below(3) ? Below(16) : Below(256));
        }
        p.Tiebreaker[w] = static_cast<std::uint8_t>(Below(256));
      }
    }
    return pool;
  }

 private:
  std::mt19937 random_;
};

void ExpectSameWeek(const Tally& t, const PickTally& simple, const char* what) {
  ASSERT_EQ(t.W(), simple.W) << what;
  ASSERT_EQ(t.L(), simple.L) << what;
  ASSERT_EQ(t.T(), simple.T) << what;
  ASSERT_EQ(t.Pts(), simple.Pts) << what;
  ASSERT_EQ(t.Played(), simple.Played) << what;
}

TEST(GradeWeek, SameAsTheSimpleGradingOnRandomWeeks) {
  RandomSeason random(20240611);
  for (int round = 0; round < 200; ++round) {
    const SeasonGames season = random.Season();
    const std::vector<PlayerRecord> pool = random.Pool(season, 50);
    for (GradingMode mode : {GradingMode::StraightUp, GradingMode::AgainstSpread}) {
      for (int w = 0; w < kWeeks; ++w) {
        const PreparedWeek week = PrepareWeek(season[w], mode);
        for (const PlayerRecord& p : pool) {
          const PickTally simple = SimpleWeek(season[w], p, w, mode);
          ExpectSameWeek(GradeWeek(week, p.Picks[w], p.ConfPts[w]), simple, "vector");
          ExpectSameWeek(GradeWeekInWords(week, p.Picks[w], p.ConfPts[w]), simple, "words");
        }
      }
    }
  }
}

TEST(GradeWeek, FullWeeksOfTheHighestPointsAddUpOverTheSeason) {
  SeasonGames season{};
  PlayerRecord p;
  for (int w = 0; w < kWeeks; ++w) {
    for (int s = 0; s < kSlots; ++s) {
      season[w][s].HomeScore = 1;  // decided
      season[w][s].Winner = static_cast<std::uint8_t>(1 + s % 3);
      season[w][s].Loser = 4;
      p.Picks[w][s] = static_cast<std::uint8_t>(1 + s % 3);
      p.ConfPts[w][s] = 255;
    }
  }
  const PreparedWeeks prepared(season, GradingMode::StraightUp, 0, kWeeks - 1);
  const Tally season21 = GradeWeeks(prepared, p, 0, kWeeks - 1);
  EXPECT_EQ(season21.W(), 315);
  EXPECT_EQ(season21.L() + season21.T(), 0);
  EXPECT_EQ(season21.WeeksPlayed(), 21);
  EXPECT_EQ(season21.Pts(), 315 * 255.0f);
}

struct RangeCase {
  int start, end;
};

TEST(GradeStandings, SameAsTheSimpleGradingOnRandomPools) {
  RandomSeason random(1997);
  const RangeCase ranges[] = {{0, 20}, {0, 0}, {3, 9}, {9, 3}, {20, 20}, {-1, 4}, {5, 25}, {0, -1}};
  for (int round = 0; round < 20; ++round) {
    const SeasonGames season = random.Season();
    const std::vector<PlayerRecord> pool = random.Pool(season, 200);
    for (GradingMode mode : {GradingMode::StraightUp, GradingMode::AgainstSpread}) {
      for (const char* monday : {"TotalPoints", "WinningMargin"}) {
        for (const RangeCase& c : ranges) {
          const StandingsGrading expected =
              SimpleStandings(season, pool, c.start, c.end, mode, monday);
          const StandingsGrading direct =
              GradeStandings(season, pool, c.start, c.end, mode, monday);
          ASSERT_EQ(direct.Rows, expected.Rows) << c.start << "-" << c.end;
          ASSERT_EQ(direct.PlayedWeekCount, expected.PlayedWeekCount);
          ASSERT_EQ(direct.PlayedRangeCount, expected.PlayedRangeCount);
        }
      }
    }
  }
}

// The window's way: the range moved a step at a time (and by leaps, and emptied), each move
// grading only the weeks that enter or leave it, the rows made from the tallies equal to a
// fresh grading of the range.
TEST(RangeGrades, MovesGradeOnlyTheWeeksThatChange) {
  RandomSeason random(7);
  const SeasonGames season = random.Season();
  const std::vector<PlayerRecord> pool = random.Pool(season, 300);
  struct Move {
    int start, end, graded;
  };
  const Move moves[] = {
      {0, 4, 5},     // the opening: weeks 1-5
      {0, 5, 1},     // end week up: week 6 enters
      {0, 4, 1},     // end week down: week 6 leaves (known), week 5 is the end week again
      {1, 4, 1},     // start week up: week 1 leaves
      {0, 4, 1},     // and comes back
      {4, 4, 4},     // a leap: weeks 1-4 leave
      {5, 4, 0},     // an empty range: week 5 leaves, its tallies at hand
      {5, 5, 1},     // week 6 enters and ends the range
      {5, 20, 15},   // to the end of the season
      {21, 20, 15},  // empty again: weeks 6-21 leave, week 21's tallies at hand
      {0, 20, 20},   // all 21 weeks enter, week 21 known
  };
  RangeGrades grades;
  for (GradingMode mode : {GradingMode::AgainstSpread, GradingMode::StraightUp}) {
    for (const Move& m : moves) {
      // A new mode starts afresh: the first move grades its whole range.
      const bool first = &m == &moves[0];
      EXPECT_EQ(grades.MoveTo(season, pool, mode, m.start, m.end),
                first ? m.end - m.start + 1 : m.graded)
          << m.start << "-" << m.end;
      StandingsGrading composed;
      ComposeStandings(grades, season, pool, MondayMeasure::TotalPoints, composed);
      const StandingsGrading fresh =
          GradeStandings(season, pool, m.start, m.end, mode, "TotalPoints");
      ASSERT_EQ(composed.Rows, fresh.Rows) << m.start << "-" << m.end;
      EXPECT_EQ(composed.PlayedWeekCount, fresh.PlayedWeekCount);
      EXPECT_EQ(composed.PlayedRangeCount, fresh.PlayedRangeCount);
    }
  }
}

}  // namespace
}  // namespace quarvell
