// The standings do only the work a change needs, with the same results: orders over keys of
// any spread, week steps that grade each week once, Sort By without grading, and lines made
// one at a time equal to the lines made whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "standings/ordering.h"
#include "standings/pool_standings.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

// One stable pass a key, by the description's comparison (strictly better moves up).
void ReferencePass(std::vector<StandingsRow>& rows, RowKey key) {
  auto better = [key](const StandingsRow& a, const StandingsRow& b) {
    switch (key) {
      case RowKey::MondayDiff:
        return a.TB < b.TB;
      case RowKey::TW:
        return a.TW > b.TW;
      case RowKey::TPct:
        return a.TPct > b.TPct;
      case RowKey::TPts:
        return a.TPts > b.TPts;
      case RowKey::W:
        return a.W > b.W;
      case RowKey::Pct:
        return a.Pct > b.Pct;
      case RowKey::Pts:
        return a.Pts > b.Pts;
      case RowKey::SRank:
        return a.SRank < b.SRank;
      case RowKey::Player:
        return a.Player < b.Player;
    }
    return false;
  };
  std::stable_sort(rows.begin(), rows.end(), better);
}

TEST(SortRows, KeysOfAnySpreadAndSign) {
  const RowKey keys[] = {RowKey::MondayDiff, RowKey::TW,  RowKey::TPct,  RowKey::TPts,  RowKey::W,
                         RowKey::Pct,        RowKey::Pts, RowKey::SRank, RowKey::Player};
  std::mt19937 random(424242);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Wide integers of both signs, or a few values often repeated.
  auto integer = [&](bool few) {
    return few ? below(5) - 2 : static_cast<int>(random()) >> below(31);
  };
  const float floats[] = {0.0f,      -0.0f,  0.5f,     1e-30f, -1e-30f,
                          66.66667f, 100.0f, 84150.5f, -3.5f,  1e30f};
  auto real = [&](bool few) {
    return few ? floats[below(10)]
               : std::ldexp(static_cast<float>(static_cast<int>(random()) >> 8), below(60) - 40);
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<StandingsRow> rows(static_cast<std::size_t>(below(3000)));
    const bool few = below(2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      StandingsRow& r = rows[i];
      r.Player = integer(few), r.TB = integer(few), r.TW = integer(few), r.W = integer(few);
      r.SRank = integer(few);
      r.TPct = real(few), r.TPts = real(few), r.Pct = real(few), r.Pts = real(few);
    }
    std::vector<RowKey> passes(static_cast<std::size_t>(1 + below(5)));
    for (RowKey& k : passes) k = keys[below(9)];
    std::vector<StandingsRow> expected = rows;
    for (RowKey k : passes) ReferencePass(expected, k);
    SortRows(rows, passes);
    // Rows are told apart by all their fields; -0 and 0 compare equal but keep their order.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const StandingsRow &a = rows[i], &b = expected[i];
      ASSERT_TRUE(a == b && std::signbit(a.TPct) == std::signbit(b.TPct) &&
                  std::signbit(a.TPts) == std::signbit(b.TPts) &&
                  std::signbit(a.Pct) == std::signbit(b.Pct) &&
                  std::signbit(a.Pts) == std::signbit(b.Pts))
          << "round " << round << " row " << i;
    }
  }
}

// Seven weeks scored, an eighth with picks but no scores; three players.
ProgramState EightWeeks() {
  ProgramState s;
  s.PoolPlayers = {test::NamedPlayer("Ann"), test::NamedPlayer("Bob"), test::NamedPlayer("Cy")};
  for (int w = 0; w < 8; ++w) {
    s.SeasonGames[w][0] = w < 7 ? test::PlayedGame(1, 2, 20 + w, 17) : test::ScheduledGame(1, 2);
    s.SeasonGames[w][14] = w < 7 ? test::PlayedGame(3, 4, 10, 13 + w) : test::ScheduledGame(3, 4);
    for (int p = 0; p < 3; ++p) {
      test::Pick(s.PoolPlayers[p], w, 0, 1 + (p + w) % 2, 1 + p);
      test::Pick(s.PoolPlayers[p], w, 14, 3 + (p * w) % 2, 3);
      s.PoolPlayers[p].Tiebreaker[w] = static_cast<std::uint8_t>(30 + 3 * p + w);
    }
  }
  s.CurrentWeek = 5;
  return s;
}

TEST(PoolStandings, WeekStepsGradeOneWeekAndSortByNone) {
  ProgramState s = EightWeeks();
  PoolStandings st(s);
  EXPECT_EQ(st.WeeksGraded(), 5);  // weeks 1-5
  const std::vector<std::string> before = st.Listing().Lines;

  st.ChooseSortBy(kSortByWins);
  st.BuildSeason();
  st.SetShowAll(true);
  st.ChooseSortBy(kSortByNames);
  st.BuildOneWeek();
  st.SetShowAll(false);
  st.ChooseSortBy(kSortByConfidence);
  EXPECT_EQ(st.WeeksGraded(), 5);
  EXPECT_EQ(st.Listing().Lines, before);  // back where it began: the same rows, the same order

  st.StepEndWeek(-1);    // week 4 becomes the end week
  st.StepEndWeek(+1);    // week 5 enters again
  st.StepStartWeek(+1);  // week 1 leaves
  st.StepEndWeek(+1);
  st.StepEndWeek(+1);
  EXPECT_EQ(st.WeeksGraded(), 10);
  EXPECT_EQ(s.CurrentWeek, 7);
}

TEST(PoolStandings, LinesMadeOneAtATimeAreTheLinesMadeWhole) {
  ProgramState s = EightWeeks();
  PoolStandings st(s);
  for (int view = 0; view < 4; ++view) {
    if (view == 1) st.BuildSeason();
    if (view == 2) st.SetShowAll(true);
    if (view == 3) st.ChooseSortBy(kSortByWinPct);
    const StandingsListing& whole = st.Listing();
    ASSERT_EQ(st.LineCount(), static_cast<int>(whole.Lines.size()));
    for (int i = 0; i < st.LineCount(); ++i) {
      EXPECT_EQ(st.LineAt(i), whole.Lines[static_cast<std::size_t>(i)]);
      EXPECT_EQ(st.LinePlayer(i), whole.LinePlayers[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(st.Labels().Caption, whole.Caption);
    EXPECT_EQ(st.LineAt(st.LineCount()), "");  // a line not listed
    EXPECT_EQ(st.LinePlayer(-1), -1);
  }
}

}  // namespace
}  // namespace quarvell
