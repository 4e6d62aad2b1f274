// The pool experts: who is each game's expert on records worked by hand, the grading of the
// experts' own picks, the week's two records and their captions, and bad input.

#include "poolstats/pool_experts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/setting_choices.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;
using test::PlayedGame;
using test::ScheduledGame;

constexpr int kShown = 3;  // week 4: the records cover week indexes 0..2

// A player's record on the earlier games of team 1, which plays 2 in the shown week's first
// slot.
struct Record {
  int W = 0;
  int L = 0;
  int T = 0;
};

// Team 1 beats team 10 + k in week index 0, slot k (k < 15), and ties team 20 + k in week
// index 1, slot k (k < 10): a pick on 1 in the first games is a win, on the opponent a loss; any
// pick in the tied games a tie. Week index 2 holds an unplayed game of team 1 that everybody
// picked.
ProgramState RecordSeason(const std::vector<Record>& records) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  for (int k = 0; k < kSlots; ++k)
    s.SeasonGames[0][static_cast<std::size_t>(k)] = PlayedGame(1, 10 + k, 20, 10);
  for (int k = 0; k < 10; ++k)
    s.SeasonGames[1][static_cast<std::size_t>(k)] = PlayedGame(20 + k, 1, 7, 7);
  s.SeasonGames[2][0] = ScheduledGame(1, 9);
  s.SeasonGames[kShown][0] = PlayedGame(1, 2, 24, 17);
  for (std::size_t p = 0; p < records.size(); ++p) {
    PlayerRecord player = NamedPlayer("Player " + std::to_string(p));
    const Record& r = records[p];
    for (int k = 0; k < r.W; ++k) Pick(player, 0, k, 1);
    for (int k = r.W; k < r.W + r.L; ++k) Pick(player, 0, k, 10 + k);
    for (int k = 0; k < r.T; ++k) Pick(player, 1, k, 1);
    Pick(player, 2, 0, 9);
    s.PoolPlayers.push_back(player);
  }
  s.CurrentWeek = kShown + 1;
  return s;
}

TEST(PoolExperts, TheExpertHasMostWinsThenTheHigherPctThenComesFirst) {
  struct Case {
    const char* what;
    std::vector<Record> records;
    int expert;
    const char* record;  // as the window shows it
  } cases[] = {
      {"3-5 beats 2-0: wins outrank percentage", {{2, 0, 0}, {3, 5, 0}}, 1, " 3-5"},
      {"equal wins: the higher percentage", {{2, 3, 0}, {2, 1, 0}, {1, 0, 0}}, 1, " 2-1"},
      {"equal wins and percentage: the earlier player", {{2, 2, 2}, {2, 2, 0}}, 0, " 2-2"},
      {"ties only above losses only", {{0, 3, 0}, {0, 0, 0}, {0, 0, 1}}, 2, " 0-0"},
      {"nobody has a game: the first player", {{0, 0, 0}, {0, 0, 0}}, 0, " 0-0"},
      {"ten losses take a fifth column", {{1, 0, 0}, {2, 10, 0}}, 1, " 2-10"},
  };
  for (const Case& c : cases) {
    ProgramState s = RecordSeason(c.records);
    const PoolExperts experts(s);
    const GameExpert& game = experts.Week().Games[0];
    ASSERT_TRUE(game.Expert) << c.what;
    EXPECT_EQ(game.Expert->Player, c.expert) << c.what;
    EXPECT_EQ(experts.View().Lines[0].Player,
              s.PoolPlayers[static_cast<std::size_t>(c.expert)].Name)
        << c.what;
    EXPECT_EQ(experts.View().Lines[0].Record, c.record) << c.what;
  }
}

// A game between the shown game's two teams counts for both teams, so twice; a game of
// either team against a third team once; games of the shown week and undecided games not at
// all.
TEST(PoolExperts, AHeadToHeadGameCountsTwice) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  auto& g = s.SeasonGames;
  g[0][0] = PlayedGame(1, 2, 21, 14);  // 1 beats 2
  g[1][0] = PlayedGame(2, 3, 10, 3);   // 2 beats 3
  g[1][1] = ScheduledGame(1, 4);       // not played
  g[kShown][0] = PlayedGame(2, 1, 0, 0);
  g[kShown][1] = PlayedGame(1, 5, 30, 0);  // shown week: counts in no record
  PlayerRecord a = NamedPlayer("A"), b = NamedPlayer("B");
  Pick(a, 0, 0, 2), Pick(a, 1, 0, 2), Pick(a, 1, 1, 1);  // 0-2 on 1 v 2, 1-0 on 2 v 3
  Pick(b, 0, 0, 1), Pick(b, 1, 0, 3);                    // 2-0 and 0-1
  Pick(a, kShown, 1, 1), Pick(b, kShown, 1, 1);
  s.PoolPlayers = {a, b};
  s.CurrentWeek = kShown + 1;

  const ExpertsWeek week =
      FindExperts(s.SeasonGames, s.PoolPlayers, kShown, GradingMode::StraightUp);
  ASSERT_TRUE(week.Games[0].Expert);
  EXPECT_EQ(*week.Games[0].Expert, (ExpertRow{1, 2, 1, 0, GetWinPct(2, 1, 0)}));
  // On 1 v 5 team 1's record alone: B's win over 2; the shown week's own game counts not.
  ASSERT_TRUE(week.Games[1].Expert);
  EXPECT_EQ(*week.Games[1].Expert, (ExpertRow{1, 1, 0, 0, 100}));
  EXPECT_FALSE(week.Games[2].IsGame);
  EXPECT_FALSE(week.Games[2].Expert);
}

// The experts' own picks: a win, a loss, a tied game, no pick, an undecided game, a byte that
// names no team; against the spread a push. The experts' tally and the pool's week record
// count decided games only.
TEST(PoolExperts, TheExpertsPicksAreGradedAndTallied) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  auto& g = s.SeasonGames;
  g[kShown][0] = PlayedGame(1, 2, 20, 10);          // Ari beats Atl
  g[kShown][1] = PlayedGame(3, 4, 10, 24);          // Buf beats Bal
  g[kShown][2] = PlayedGame(5, 6, 13, 13);          // a tie
  g[kShown][3] = PlayedGame(7, 8, 3, 0);            // the expert did not pick
  g[kShown][4] = ScheduledGame(9, 10);              // not yet played
  g[kShown][6] = PlayedGame(11, 12, 17, 14, 0, 3);  // a push against the spread
  g[kShown][7] = PlayedGame(13, 14, 9, 6);          // the pick byte 31
  PlayerRecord p = NamedPlayer("Pat");
  Pick(p, kShown, 0, 1), Pick(p, kShown, 1, 3), Pick(p, kShown, 2, 5), Pick(p, kShown, 4, 9);
  Pick(p, kShown, 6, 12), Pick(p, kShown, 7, 31);
  s.PoolPlayers = {p};
  s.CurrentWeek = kShown + 1;

  s.PointSpreads = "No";
  const PoolExperts straight(s);
  const ExpertsView& view = straight.View();
  const std::pair<const char*, const char*> picks[] = {
      {"Ari", "Yes"}, {"Bal", "No"}, {"Car", "Tie"}, {"***", "***"}, {"Den", "***"},
      {" ", " "},     {"Ten", "No"}, {"", "***"},    {" ", " "}};
  for (std::size_t i = 0; i < std::size(picks); ++i) {
    EXPECT_EQ(view.Lines[i].Pick, picks[i].first) << i;
    EXPECT_EQ(view.Lines[i].Won, picks[i].second) << i;
  }
  EXPECT_EQ(straight.Week().Experts, (ExpertRecord{1, 2, 1, GetWinPct(1, 2, 1)}));
  EXPECT_EQ(view.ExpertWLT, "1 - 2 - 1");
  EXPECT_EQ(view.ExpertPct, "37.50");
  EXPECT_EQ(view.PoolWLT, "1 - 2 - 1");

  s.PointSpreads = "Yes";
  const PoolExperts spread(s);
  EXPECT_EQ(spread.View().Lines[6].Won, "Tie");
  EXPECT_EQ(spread.View().Lines[4].Won, "***");
  EXPECT_EQ(spread.Week().Experts, (ExpertRecord{1, 1, 2, 50}));
}

// The game columns: the home team leads only when it scored more; a tie and an unplayed game
// show the away team first; a slot without both teams is blank.
TEST(PoolExperts, GameLinesShowTheHomeTeamFirstOnlyWhenItLeads) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  auto& g = s.SeasonGames;
  g[kShown][0] = PlayedGame(1, 2, 20, 10);
  g[kShown][1] = PlayedGame(3, 4, 10, 24);
  g[kShown][2] = PlayedGame(5, 6, 13, 13);
  g[kShown][3] = ScheduledGame(7, 8);
  g[kShown][4] = ScheduledGame(9, 0);
  s.PoolPlayers = {NamedPlayer("Pat")};
  s.CurrentWeek = kShown + 1;
  const ExpertsView view = PoolExperts(s).View();
  const std::vector<std::vector<std::string>> expected = {{"Atl at Ari", "Ari", "20", "Atl", "10"},
                                                          {"Buf at Bal", "Buf", "24", "Bal", "10"},
                                                          {"Chi at Car", "Chi", "13", "Car", "13"},
                                                          {"Dal at Cin", "Dal", "0", "Cin", "0"},
                                                          {" ", "  ", " ", "  ", "  "}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ExpertGameLine& l = view.Lines[i];
    EXPECT_EQ((std::vector<std::string>{l.Game, l.Winner, l.WonScore, l.Loser, l.LossScore}),
              expected[i])
        << i;
  }
  EXPECT_EQ(view.Lines[4].Player, " ");
  EXPECT_EQ(view.CurrentWeekLabel, "Week 4 Stats");
  EXPECT_EQ(view.RecordWeek, "Expert Records are From Week 1 to Week 3");
  EXPECT_EQ(view.ExpertWLT, "0 - 0 - 0");
  EXPECT_EQ(view.ExpertPct, "0.00");
}

// Against the spread the records and the verdicts follow the settled spread results, which
// the display settles when it opens.
TEST(PoolExperts, AgainstTheSpreadTheRecordsFollowTheSpreadResults) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  s.SeasonGames[0][0] = PlayedGame(1, 2, 21, 20, 0, 7);  // 1 wins, 2 covers
  s.SeasonGames[kShown][0] = PlayedGame(1, 2, 10, 3);
  PlayerRecord a = NamedPlayer("A"), b = NamedPlayer("B");
  Pick(a, 0, 0, 1), Pick(b, 0, 0, 2);
  s.PoolPlayers = {a, b};
  s.CurrentWeek = kShown + 1;
  s.PointSpreads = "No";
  EXPECT_EQ(PoolExperts(s).Week().Games[0].Expert->Player, 0);
  s.PointSpreads = "Yes";
  EXPECT_EQ(PoolExperts(s).Week().Games[0].Expert->Player, 1);
  EXPECT_EQ(s.SeasonGames[0][0].SpreadWinner, 2);
}

// Team numbers outside 1..30 have no record and a blank name; the game of a valid team
// against one still counts for the valid team.
TEST(PoolExperts, TeamNumbersOutOfRangeCountInNoRecord) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  auto& g = s.SeasonGames;
  g[0][0] = PlayedGame(31, 5, 10, 20);   // 5 beats a team out of range
  g[0][1] = PlayedGame(200, 31, 10, 3);  // no valid team at all
  g[kShown][0] = PlayedGame(31, 7, 3, 0);
  g[kShown][1] = PlayedGame(5, 200, 3, 0);
  PlayerRecord a = NamedPlayer("A"), b = NamedPlayer("B");
  Pick(a, 0, 1, 31);  // a byte that names no team picks nothing
  Pick(b, 0, 0, 5), Pick(b, 0, 1, 200);
  s.PoolPlayers = {a, b};
  s.CurrentWeek = kShown + 1;
  const PoolExperts experts(s);
  EXPECT_EQ(*experts.Week().Games[0].Expert, (ExpertRow{0, 0, 0, 0, 0}));
  EXPECT_EQ(*experts.Week().Games[1].Expert, (ExpertRow{1, 1, 0, 0, 100}));
  EXPECT_EQ(experts.View().Lines[0].Game, "Cin at ");
  EXPECT_EQ(experts.View().Lines[0].Winner, "");
  EXPECT_EQ(experts.View().Lines[1].Game, " at Car");
}

// A team listed on both sides of a decided game is its winner and its loser: a pick of it wins,
// and the game counts once in its record.
TEST(PoolExperts, APickOfATeamOnBothSidesWinsOnce) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  s.SeasonGames[0][0] = PlayedGame(1, 1, 20, 10);
  s.SeasonGames[kShown][0] = PlayedGame(1, 2, 24, 17);
  PlayerRecord a = NamedPlayer("A");
  Pick(a, 0, 0, 1);
  s.PoolPlayers = {a};
  s.CurrentWeek = kShown + 1;
  const PoolExperts experts(s);
  EXPECT_EQ(*experts.Week().Games[0].Expert, (ExpertRow{0, 1, 0, 0, 100}));
}

// 30,000 players whose week sums pass 32,767: the pool's record is exact.
TEST(PoolExperts, ThePoolRecordOfALargePoolIsExact) {
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  for (int k = 0; k < kSlots; ++k)
    s.SeasonGames[kShown][static_cast<std::size_t>(k)] =
        k == 14 ? PlayedGame(29, 30, 7, 7) : PlayedGame(2 * k + 1, 2 * k + 2, 20, 10);
  PlayerRecord p = NamedPlayer("P");
  for (int k = 0; k < kSlots; ++k) Pick(p, kShown, k, k % 3 == 0 ? 2 * k + 2 : 2 * k + 1);
  s.PoolPlayers.assign(30000, p);
  s.CurrentWeek = kShown + 1;
  const PoolExperts experts(s);
  // Per player: 9 wins (k not a multiple of 3), 5 losses, 1 tie (slot 15, k = 14).
  EXPECT_EQ(experts.Week().Pool, (ExpertRecord{270000, 150000, 30000, GetWinPct(9, 5, 1)}));
  EXPECT_EQ(experts.View().PoolWLT, "270000 - 150000 - 30000");
  EXPECT_EQ(experts.View().PoolPct, "63.33");
}

// A week step moves the records by the weeks between: stepping from week 21 down to 4 and
// back up, and after the grading changes, every game's expert, record and pick equal those
// of a fresh count at that week, on random pools full of equal records (six teams, drawn
// games, pushes, unplayed games, bytes that name no team, a team on both sides).
TEST(PoolExperts, WeekStepsFindWhatAFreshCountFinds) {
  std::mt19937 random(44);
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  ProgramState s;
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  for (int w = 0; w < kWeeks; ++w)
    for (int g = 0; g < 4; ++g) {
      const int home = 1 + upTo(5), away = g == 3 && w % 5 == 0 ? home : 1 + upTo(5);
      s.SeasonGames[w][g] = upTo(6) == 0 ? ScheduledGame(home, away)
                                         : PlayedGame(home, away, 10 + upTo(2), 10 + upTo(2),
                                                      static_cast<float>(upTo(1)), 0);
    }
  s.SeasonGames[7][4] = PlayedGame(31, 3, 7, 0);
  for (int p = 0; p < 60; ++p) {
    PlayerRecord player = NamedPlayer("Player " + std::to_string(p));
    for (int w = 0; w < kWeeks; ++w)
      for (int g = 0; g < 5; ++g) {
        const int pick = upTo(9);
        Pick(player, w, g, pick == 9 ? 31 : pick == 8 ? 0 : 1 + pick % 6);
      }
    s.PoolPlayers.push_back(player);
  }
  for (const char* spreads : {"No", "Yes"}) {
    s.PointSpreads = spreads;
    s.CurrentWeek = kWeeks;
    PoolExperts stepped(s);
    const auto expectFresh = [&] {
      const ExpertsWeek fresh = FindExperts(s.SeasonGames, s.PoolPlayers, s.CurrentWeek - 1,
                                            GradingModeFor(s.PointSpreads));
      for (int g = 0; g < kSlots; ++g) {
        const GameExpert& a = stepped.Week().Games[static_cast<std::size_t>(g)];
        const GameExpert& b = fresh.Games[static_cast<std::size_t>(g)];
        ASSERT_EQ(a.Expert, b.Expert) << spreads << " week " << s.CurrentWeek << " game " << g;
        ASSERT_EQ(a.Pick, b.Pick);
      }
      ASSERT_EQ(stepped.Week().Experts, fresh.Experts);
    };
    expectFresh();
    while (s.CurrentWeek > kFirstExpertsWeek) {
      --s.CurrentWeek;
      stepped.RecomputeExperts();
      expectFresh();
    }
    while (s.CurrentWeek < kWeeks) {
      ++s.CurrentWeek;
      stepped.RecomputeExperts();
      expectFresh();
    }
    // The grading changed while the window stayed open: the records are counted anew.
    s.PointSpreads = std::string(spreads) == "No" ? "Yes" : "No";
    SettleSpreadResults(s);
    --s.CurrentWeek;
    stepped.RecomputeExperts();
    expectFresh();
  }
}

TEST(PoolExperts, AWeekOutsideTheSeasonHoldsNoGame) {
  ProgramState s;
  s.PoolPlayers = {NamedPlayer("P")};
  for (int week : {-1, 21, 99}) {
    const ExpertsWeek w = FindExperts(s.SeasonGames, s.PoolPlayers, week, GradingMode::StraightUp);
    for (const GameExpert& game : w.Games) EXPECT_FALSE(game.IsGame);
    EXPECT_EQ(w.Pool, ExpertRecord{});
  }
}

}  // namespace
}  // namespace quarvell
