/*
 * Tests TallyPool, which gives one PoolAnalystRow per player by grading the picks up to an end
 * week under a PoolTally. A tally is either a team set with a mode or a single team: Involving
 * credits once for each of the game's teams in the set, and BettingOn credits once when the team
 * bet on is in it. CategoryTally and TeamTally build tallies from a category index or a team
 * number, and CategoryTeams gives each category's fixed set. The randomized tests compare every
 * row with CountedOneByOne, a reference that counts through ForEachCountedPick; SortPoolRows is
 * tested at the end.
 */
#include "analysts/pool_tallies.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "analysts/analyst_games.h"
#include "analysts/counted_picks.h"
#include "data/setting_choices.h"

namespace quarvell {
namespace {

using namespace test;

// The enumerators stand for the category indexes passed to CategoryTally and CategoryTeams, so
// their order must follow those indexes.
enum Category {
  AllTeams,
  NFCTeams,
  NFCEast,
  NFCCentral,
  NFCWest,
  AFCTeams,
  AFCEast,
  AFCCentral,
  AFCWest
};

struct Counts {
  int W = 0, L = 0, T = 0;
  float Pts = 0;
  // The defaulted comparison lets EXPECT_EQ compare whole counts, and operator<< prints them on
  // failure.
  bool operator==(const Counts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << c.W << "-" << c.L << "-" << c.T << " " << c.Pts;
}
// Keeps the counts and points and drops the percentage and player index.
Counts Of(const PoolAnalystRow& r) { return {r.Wins, r.Losses, r.Ties, r.Points}; }

// One player's counts with one pick on one game of week 1.
Counts OnePick(const GameRecord& game, int pick, int confidence, const PoolTally& tally) {
  SeasonGames games{};
  games[0][0] = game;
  PlayerRecord p = NamedPlayer("Abe");
  Pick(p, 0, 0, pick, confidence);
  // End week 0 counts only the first week; at(0) is the single player's row.
  return Of(TallyPool(games, {p}, 0, GradingMode::StraightUp, tally).at(0));
}

TEST(CategoryTeams, FixedSets) {
  // Teams are numbered from 1, so bit 0 is never in a set.
  EXPECT_EQ(CategoryTeams(AllTeams).count(), 30u);
  EXPECT_FALSE(CategoryTeams(AllTeams).test(0));
  EXPECT_EQ(CategoryTeams(NFCTeams).count(), 15u);
  EXPECT_EQ(CategoryTeams(AFCTeams).count(), 15u);
  const TeamSet east = CategoryTeams(NFCEast);
  EXPECT_EQ(east.count(), 5u);
  for (int team : {1, 8, 20, 23, 30}) EXPECT_TRUE(east.test(team)) << team;
  for (int team : {9, 15, 22, 25, 27}) EXPECT_TRUE(CategoryTeams(AFCWest).test(team)) << team;
  // The three divisions of each conference together make up the conference.
  EXPECT_EQ((CategoryTeams(NFCEast) | CategoryTeams(NFCCentral) | CategoryTeams(NFCWest)),
            CategoryTeams(NFCTeams));
  EXPECT_EQ((CategoryTeams(AFCEast) | CategoryTeams(AFCCentral) | CategoryTeams(AFCWest)),
            CategoryTeams(AFCTeams));
  EXPECT_EQ(OneTeam(0).count(), 0u);
  // Neither 0 nor 31 names a team, so a one-team set of either is empty.
  EXPECT_EQ(OneTeam(31).count(), 0u);
}

TEST(TallyPool, NFCEastWinOverNFCWest) {
  const GameRecord game = ScoredGame(kDallas, kAtlanta, 24, 17);
  struct Case {
    int category;
    Counts involving, bettingOn;
  };
  // Dallas (NFC East) beats Atlanta (NFC West) on a Dallas pick at confidence 5. A set holding
  // both teams gets 2 involving credits (10 points), and NFC West gets an involving credit but
  // none for betting on, since Atlanta was not picked.
  const Case cases[] = {
      {AllTeams, {2, 0, 0, 10}, {1, 0, 0, 5}},
      {NFCTeams, {2, 0, 0, 10}, {1, 0, 0, 5}},
      {NFCEast, {1, 0, 0, 5}, {1, 0, 0, 5}},
      {NFCWest, {1, 0, 0, 5}, {}},
      {NFCCentral, {}, {}},
      {AFCTeams, {}, {}},
      {AFCEast, {}, {}},
      {AFCWest, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnePick(game, kDallas, 5, CategoryTally(c.category, WhichGames::Involving)),
              c.involving)
        << kPoolCategoryCaptions[c.category];
    EXPECT_EQ(OnePick(game, kDallas, 5, CategoryTally(c.category, WhichGames::BettingOn)),
              c.bettingOn)
        << kPoolCategoryCaptions[c.category];
  }
}

TEST(TallyPool, GameWithinOneDivision) {
  const GameRecord game = ScoredGame(kBuffalo, kIndianapolis, 24, 17);
  // Both teams are in the AFC East, so involving credits twice: 2 × 4 = 8. A pick of the loser
  // gives 2 losses and 0 points.
  EXPECT_EQ(OnePick(game, kBuffalo, 4, CategoryTally(AFCEast, WhichGames::Involving)),
            (Counts{2, 0, 0, 8}));
  EXPECT_EQ(OnePick(game, kBuffalo, 4, CategoryTally(AFCEast, WhichGames::BettingOn)),
            (Counts{1, 0, 0, 4}));
  EXPECT_EQ(OnePick(game, kIndianapolis, 4, CategoryTally(AFCEast, WhichGames::Involving)),
            (Counts{0, 2, 0, 0}));
}

TEST(TallyPool, TiesAndPicksNamingNeitherTeam) {
  // A drawn game between an NFC East and an AFC West team.
  const GameRecord drawn = ScoredGame(kDallas, kDenver, 17, 17);
  // In the draw each set holding one of the teams gains one tie at half of 6; All Teams holds both
  // and gains two.
  EXPECT_EQ(OnePick(drawn, kDenver, 6, CategoryTally(NFCEast, WhichGames::Involving)),
            (Counts{0, 0, 1, 3}));
  EXPECT_EQ(OnePick(drawn, kDenver, 6, CategoryTally(AFCWest, WhichGames::Involving)),
            (Counts{0, 0, 1, 3}));
  EXPECT_EQ(OnePick(drawn, kDenver, 6, CategoryTally(AllTeams, WhichGames::Involving)),
            (Counts{0, 0, 2, 6}));
  EXPECT_EQ(OnePick(drawn, kDenver, 6, CategoryTally(AFCWest, WhichGames::BettingOn)),
            (Counts{0, 0, 1, 3}));
  EXPECT_EQ(OnePick(drawn, kDenver, 6, CategoryTally(NFCEast, WhichGames::BettingOn)), (Counts{}));
  // Chicago plays not in the decided game: a tie credited by the home and away teams' sets,
  // and when betting on by the away team's.
  const GameRecord decided = ScoredGame(kDallas, kDenver, 24, 17);
  EXPECT_EQ(OnePick(decided, kChicago, 6, CategoryTally(NFCEast, WhichGames::Involving)),
            (Counts{0, 0, 1, 3}));
  EXPECT_EQ(OnePick(decided, kChicago, 6, CategoryTally(NFCCentral, WhichGames::Involving)),
            (Counts{}));
  EXPECT_EQ(OnePick(decided, kChicago, 6, CategoryTally(AFCWest, WhichGames::BettingOn)),
            (Counts{0, 0, 1, 3}));
  EXPECT_EQ(OnePick(decided, kChicago, 6, CategoryTally(NFCCentral, WhichGames::BettingOn)),
            (Counts{}));
  EXPECT_EQ(OnePick(decided, kChicago, 6, TeamTally(kChicago, WhichGames::BettingOn)),
            (Counts{0, 0, 1, 3}))
      << "the team picked, though not in the game";
  // A single team that is not in the game is never involved, even when it was the team picked.
  EXPECT_EQ(OnePick(decided, kChicago, 6, TeamTally(kChicago, WhichGames::Involving)), (Counts{}));
}

TEST(TallyPool, OneTeam) {
  const GameRecord game = ScoredGame(kDallas, kAtlanta, 24, 17);
  // A single team is credited once when it plays, whichever side was picked.
  EXPECT_EQ(OnePick(game, kDallas, 5, TeamTally(kAtlanta, WhichGames::Involving)),
            (Counts{1, 0, 0, 5}));
  EXPECT_EQ(OnePick(game, kDallas, 5, TeamTally(kAtlanta, WhichGames::BettingOn)), (Counts{}));
  EXPECT_EQ(OnePick(game, kDallas, 5, TeamTally(kDallas, WhichGames::BettingOn)),
            (Counts{1, 0, 0, 5}));
  EXPECT_EQ(OnePick(game, kDallas, 5, TeamTally(kChicago, WhichGames::Involving)), (Counts{}));
  // Team 0 names no team, so nothing is counted.
  EXPECT_EQ(OnePick(game, kDallas, 5, TeamTally(0, WhichGames::Involving)), (Counts{}));
}

TEST(TallyPool, TeamNumbersOutsideTheTable) {
  GameRecord game = ScoredGame(kDallas, kAtlanta, 24, 17);
  // Team 40 is outside the table, so All Teams can credit only Dallas, once.
  game.AwayTeam = 40;
  EnterScore(game, 24, 17);
  EXPECT_EQ(OnePick(game, kDallas, 5, CategoryTally(AllTeams, WhichGames::Involving)),
            (Counts{1, 0, 0, 5}));
  // A pick of 40 counts under no tally.
  EXPECT_EQ(OnePick(game, 40, 5, CategoryTally(AllTeams, WhichGames::Involving)), (Counts{}));
  EXPECT_EQ(OnePick(game, 40, 5, CategoryTally(AllTeams, WhichGames::BettingOn)), (Counts{}));
  EXPECT_EQ(OnePick(game, kDallas, 5, TeamTally(40, WhichGames::Involving)), (Counts{}));
}

// Three weeks: a win, a loss and a push against the spread; a played fourth week after the
// end week.
struct Season {
  // Settled spreads use each game's credits; week 3 has no credits and is played after the end
  // week used below.
  SeasonGames games{};
  std::vector<PlayerRecord> players;
  Season() {
    games[0][0] = ScoredGame(kDallas, kAtlanta, 24, 17, 0, 3);    // Dallas covers
    games[1][0] = ScoredGame(kBuffalo, kDenver, 10, 13, 0, 2);    // Denver covers
    games[2][0] = ScoredGame(kChicago, kCarolina, 20, 17, 0, 3);  // push
    games[3][0] = ScoredGame(kArizona, kBaltimore, 30, 3);
    // Spreads must be settled before any tally grades against them.
    ResolveSpreadResults(games, kWeeks - 1);
    PlayerRecord a = NamedPlayer("Abe");
    // Confidences 3, 2, 5 and 9, one pick per week.
    Pick(a, 0, 0, kDallas, 3);
    Pick(a, 1, 0, kBuffalo, 2);
    Pick(a, 2, 0, kChicago, 5);
    Pick(a, 3, 0, kArizona, 9);
    players = {a};
  }
};

TEST(TallyPool, AllTeamsInvolvingIsTwiceBettingOn) {
  const Season s;
  for (GradingMode mode : {GradingMode::StraightUp, GradingMode::AgainstSpread}) {
    // All Teams holds every team in these games, so involving always gives exactly twice the
    // betting-on counts and the same percentage.
    auto involving =
        TallyPool(s.games, s.players, 2, mode, CategoryTally(AllTeams, WhichGames::Involving));
    auto bettingOn =
        TallyPool(s.games, s.players, 2, mode, CategoryTally(AllTeams, WhichGames::BettingOn));
    CalcPoolPercentages(involving);
    CalcPoolPercentages(bettingOn);
    const PoolAnalystRow& i = involving[0];
    const PoolAnalystRow& b = bettingOn[0];
    EXPECT_EQ(i.Wins, 2 * b.Wins);
    EXPECT_EQ(i.Losses, 2 * b.Losses);
    EXPECT_EQ(i.Ties, 2 * b.Ties);
    EXPECT_EQ(i.Points, 2 * b.Points);
    EXPECT_EQ(i.Pct, b.Pct);
  }
  auto spread = TallyPool(s.games, s.players, 2, GradingMode::AgainstSpread,
                          CategoryTally(AllTeams, WhichGames::BettingOn));
  // Against the spread: win 3, loss 0 and push 5 / 2 = 2.5, for 5.5.
  EXPECT_EQ(Of(spread[0]), (Counts{1, 1, 1, 5.5f}));
  auto straight = TallyPool(s.games, s.players, 2, GradingMode::StraightUp,
                            CategoryTally(AllTeams, WhichGames::BettingOn));
  // Straight up, Buffalo loses 10–13 and Chicago wins 20–17: 3 + 5 = 8.
  EXPECT_EQ(Of(straight[0]), (Counts{2, 1, 0, 8}));
  // The fourth week counts once the end week reaches it.
  auto four = TallyPool(s.games, s.players, 3, GradingMode::StraightUp,
                        CategoryTally(AllTeams, WhichGames::BettingOn));
  // End week 3 adds the Arizona win at 9: 8 + 9 = 17.
  EXPECT_EQ(Of(four[0]), (Counts{3, 1, 0, 17}));
}

// Player p's row counted pick by pick as the rules above read, from the graded picks.
PoolAnalystRow CountedOneByOne(const SeasonGames& games, const PlayerRecord& player, int wkEnd,
                               GradingMode mode, const PoolTally& tally) {
  // Credits each pick with 0, 1 or 2 following the four tally rules, then adds the credits to the
  // count of the pick's grade and credits × Points() to the points.
  PoolAnalystRow row;
  // Team numbers outside 0 to kTeams are turned away before the set is tested.
  const auto in = [&](int team) { return team >= 0 && team <= kTeams && tally.Teams.test(team); };
  // Start week 0, the same range that TallyPool is given.
  ForEachCountedPick(games, player, 0, wkEnd, mode, [&](const CountedPick& pick) {
    int credits = 0;
    // A boolean test converts to a credit of 0 or 1.
    if (tally.SingleTeam && tally.Which == WhichGames::BettingOn)
      credits = pick.Pick == tally.Team;
    else if (tally.SingleTeam)
      credits = IsTeamNumber(tally.Team) &&
                (pick.Game->HomeTeam == tally.Team || pick.Game->AwayTeam == tally.Team);
    else if (tally.Which == WhichGames::BettingOn)
      credits = in(pick.BettingOnTeam());
    else
      credits = in(pick.DecidingTeams()[0]) + in(pick.DecidingTeams()[1]);
    if (pick.Grade == PickGrade::Win) row.Wins += credits;
    if (pick.Grade == PickGrade::Loss) row.Losses += credits;
    if (pick.Grade == PickGrade::Tie) row.Ties += credits;
    row.Points += static_cast<float>(credits) * pick.Points();
  });
  return row;
}

// Every category and way of counting, and single teams (one out of range), both gradings,
// on a random season full of ties: drawn games, pushes, unplayed games, a team on both
// sides, team numbers out of range, picks of neither team and bytes that name no team.
TEST(TallyPool, EveryTallyCountsWhatThePicksOneByOneCount) {
  // Teams 1 to 10 only, so games crowd a few divisions. In every fourth week slot 5 has the same
  // team on both sides.
  std::mt19937 random(44);
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  SeasonGames games{};
  for (int w = 0; w < kWeeks; ++w)
    for (int g = 0; g < 6; ++g) {
      const int home = 1 + upTo(9), away = g == 5 && w % 4 == 0 ? home : 1 + upTo(9);
      // About one game in eight is only scheduled. Scores of 10 to 13 give draws, and away credits
      // of 0 to 2 give pushes.
      games[w][g] = upTo(7) == 0 ? ScheduledGame(home, away, 0, 3)
                                 : ScoredGame(home, away, 10 + upTo(3), 10 + upTo(3), 0,
                                              static_cast<float>(upTo(2)));
    }
  // A played game whose home team, 40, is outside the table.
  games[3][6] = ScoredGame(40, kDallas, 7, 3);
  ResolveSpreadResults(games, kWeeks - 1);
  std::vector<PlayerRecord> players;
  for (int p = 0; p < 25; ++p) {
    PlayerRecord player = NamedPlayer("P" + std::to_string(p));
    for (int w = 0; w < kWeeks; ++w)
      for (int g = 0; g < 7; ++g) {
        const int roll = upTo(12);
        // Rolls pick byte 40, byte 0 or a team from 1 to 10, also on slot 6, which is empty in
        // most weeks.
        Pick(player, w, g, roll == 12 ? 40 : roll == 11 ? 0 : 1 + roll % 10, 1 + upTo(9));
      }
    players.push_back(player);
  }
  std::vector<std::pair<PoolTally, std::string>> tallies;
  for (const WhichGames which : {WhichGames::Involving, WhichGames::BettingOn}) {
    for (int c = 0; c < kPoolCategories; ++c)
      tallies.push_back({CategoryTally(c, which), "category " + std::to_string(c)});
    // Team 10 is a valid team beyond the ones at the ends of the table; 40 is out of range.
    for (const int team : {kDallas, kAtlanta, 10, 40})
      tallies.push_back({TeamTally(team, which), "team " + std::to_string(team)});
  }
  for (const GradingMode mode : {GradingMode::StraightUp, GradingMode::AgainstSpread})
    for (const auto& [tally, name] : tallies)
      for (const int wkEnd : {0, 7, kWeeks - 1}) {
        const std::vector<PoolAnalystRow> rows = TallyPool(games, players, wkEnd, mode, tally);
        for (std::size_t p = 0; p < players.size(); ++p)
          ASSERT_EQ(Of(rows[p]), Of(CountedOneByOne(games, players[p], wkEnd, mode, tally)))
              << name << (tally.Which == WhichGames::BettingOn ? " betting on" : " involving")
              << (mode == GradingMode::AgainstSpread ? " spread" : " straight") << " week " << wkEnd
              << " player " << p;
      }
}

// Every team number is picked on every game, the highest too: team t hosts t + 1 (t odd) and
// wins in the first week, and the two draw in the second; player t - 1 picks team t throughout.
TEST(TallyPool, PicksOfEveryTeamNumberCount) {
  SeasonGames games{};
  // Team 2k + 1 hosts and beats 2k + 2 in week 0, and the pair draw with sides swapped in week 1.
  for (int k = 0; k < kTeams / 2; ++k) {
    games[0][k] = ScoredGame(2 * k + 1, 2 * k + 2, 20, 10);
    games[1][k] = ScoredGame(2 * k + 2, 2 * k + 1, 7, 7);
  }
  std::vector<PlayerRecord> players;
  for (int team = 1; team <= kTeams; ++team) {
    PlayerRecord player = NamedPlayer("P" + std::to_string(team));
    for (int w = 0; w < 2; ++w)
      for (int g = 0; g < kTeams / 2; ++g) Pick(player, w, g, team, 1 + g);
    players.push_back(player);
  }
  for (const WhichGames which : {WhichGames::Involving, WhichGames::BettingOn})
    for (const PoolTally& tally : {CategoryTally(AllTeams, which), CategoryTally(AFCWest, which),
                                   TeamTally(1, which), TeamTally(kTeams, which)}) {
      const std::vector<PoolAnalystRow> rows =
          TallyPool(games, players, 1, GradingMode::StraightUp, tally);
      for (std::size_t p = 0; p < players.size(); ++p)
        ASSERT_EQ(Of(rows[p]),
                  Of(CountedOneByOne(games, players[p], 1, GradingMode::StraightUp, tally)))
            << (which == WhichGames::BettingOn ? "betting on" : "involving") << " team "
            << tally.Team << " player " << p;
    }
}

// Every pick byte, 0 to 255, on games of every week and slot: a byte that names no team
// (0, 31, 32, 255, ...) counts nothing and is never looked up in a game's table of what a
// pick of each team earns; player b picks byte b throughout.
TEST(TallyPool, PicksOfEveryByteCountAsTheirGradesSay) {
  SeasonGames games{};
  // Week 1 is all draws; in weeks 0 and 2 the teams are paired from the top number down and the
  // home side wins.
  for (int w = 0; w < 3; ++w)
    for (int k = 0; k < kTeams / 2; ++k)
      games[w][k] = w == 1 ? ScoredGame(2 * k + 1, 2 * k + 2, 7, 7)
                           : ScoredGame(kTeams - 2 * k, kTeams - 1 - 2 * k, 20 + w, 10);
  std::vector<PlayerRecord> players;
  for (int byte = 0; byte <= 255; ++byte) {
    PlayerRecord player = NamedPlayer("P" + std::to_string(byte));
    for (int w = 0; w < 3; ++w)
      for (int g = 0; g < kTeams / 2; ++g) Pick(player, w, g, byte, 1 + g);
    players.push_back(player);
  }
  for (const WhichGames which : {WhichGames::Involving, WhichGames::BettingOn})
    for (const PoolTally& tally :
         {CategoryTally(AllTeams, which), CategoryTally(NFCEast, which), TeamTally(1, which),
          TeamTally(kTeams, which), TeamTally(kTeams + 1, which)}) {
      const std::vector<PoolAnalystRow> rows =
          TallyPool(games, players, 2, GradingMode::StraightUp, tally);
      for (std::size_t byte = 0; byte < players.size(); ++byte) {
        const std::string where =
            std::string(which == WhichGames::BettingOn ? "betting on" : "involving") + " team " +
            std::to_string(tally.Team) + " byte " + std::to_string(byte);
        ASSERT_EQ(Of(rows[byte]),
                  Of(CountedOneByOne(games, players[byte], 2, GradingMode::StraightUp, tally)))
            << where;
        // Every byte that is not a team number must leave the row at zero.
        if (!IsTeamNumber(static_cast<int>(byte))) {
          ASSERT_EQ(Of(rows[byte]), Counts{}) << where;
        }
      }
    }
}

// Rows with the given wins, percentages and points, player p in row p.
std::vector<PoolAnalystRow> Rows(std::initializer_list<PoolAnalystRow> rows) {
  // Overwrites the first field of each row with its position, so player p is row p.
  std::vector<PoolAnalystRow> out(rows);
  for (std::size_t p = 0; p < out.size(); ++p) out[p].PlayerIndex = static_cast<int>(p);
  return out;
}
std::vector<int> Order(const std::vector<PoolAnalystRow>& rows) {
  std::vector<int> order;
  for (const PoolAnalystRow& r : rows) order.push_back(r.PlayerIndex);
  return order;
}

// Wins ranks 1 and 4 (5 wins) before 0 and 3 (3 wins), equal keys keeping index order. WinPct
// ranks 100, 75, 50, 50 and 0. Confidence ranks points 20, 20, 12, 12 and 0.
TEST(SortPoolRows, OneKeyHighestFirstEqualKeysInNameOrder) {
  // player: wins, losses, ties, points, pct
  const auto rows = Rows({{0, 3, 1, 0, 12, 75},
                          {0, 5, 5, 0, 20, 50},
                          {0, 0, 0, 0, 0, 0},
                          {0, 3, 3, 0, 20, 50},
                          {0, 5, 0, 0, 12, 100}});
  struct Case {
    const char* poolSort;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"Wins", {1, 4, 0, 3, 2}},      {"WinPct", {4, 0, 1, 3, 2}}, {"Confidence", {1, 3, 0, 4, 2}},
      {"Something", {1, 3, 0, 4, 2}}, {"wins", {1, 3, 0, 4, 2}},
  };
  // An unknown string, and "wins" in lower case, give the same order as Confidence.
  for (const Case& c : cases) {
    auto sorted = rows;
    SortPoolRows(sorted, SortChoiceOf(c.poolSort));
    EXPECT_EQ(Order(sorted), c.order) << c.poolSort;
  }
}

}  // namespace
}  // namespace quarvell
