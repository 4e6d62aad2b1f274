// The pool room's passes on small pools worked out by hand.

#include "standings/pool_room.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/game_rules.h"
#include "data/setting_choices.h"
#include "data/text.h"
#include "support/ranked_pool_weeks.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

// The pool ranked week by week, the reference the room's panels are held to.
using test::FillFirstLast;
using test::RankPoolWeeks;

// The room's options from the settings' texts.
RoomSettings TextSettings(const std::string& pointSpreads, const std::string& poolSort,
                          const std::string& tbMethod, const std::string& secondaryTB,
                          const std::string& mondayPts) {
  SettingsValues values;
  values.PointSpreads = pointSpreads;
  values.PoolSort = poolSort;
  values.TBMethod = tbMethod;
  values.SecondaryTB = secondaryTB;
  values.MondayPts = mondayPts;
  return RoomSettingsOf(values);
}

std::vector<PlayerRecord> Pool(std::initializer_list<const char*> names) {
  std::vector<PlayerRecord> pool;
  for (const char* name : names) pool.push_back(test::NamedPlayer(name));
  return pool;
}

std::string Name(const char* name) { return LeftAlign(name, kNameLength); }

const std::string kDashes(50, '-');

// Week 1: Bob and Cy win, Ann and Dee lose. Week 2: Ann and Cy win both games, Dee one, Bob
// none. Week 3: nobody picks. Ranked by wins with no tiebreak.
TEST(RankPoolWeeks, TiesKeepThePreviousWeeksOrder) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(1, 2, 20, 10);
  games[1][0] = test::PlayedGame(3, 4, 24, 17);
  games[1][1] = test::PlayedGame(5, 6, 10, 13);
  std::vector<PlayerRecord> pool = Pool({"Ann", "Bob", "Cy", "Dee"});
  const int week1[] = {2, 1, 1, 2};
  const int week2[][2] = {{3, 6}, {4, 5}, {3, 6}, {4, 6}};
  for (std::size_t p = 0; p < pool.size(); ++p) {
    test::Pick(pool[p], 0, 0, week1[p]);
    test::Pick(pool[p], 1, 0, week2[p][0]);
    test::Pick(pool[p], 1, 1, week2[p][1]);
  }
  const RoomSettings settings = TextSettings("No", "Wins", "NotUsed", "None", "TotalPoints");

  const std::vector<RoomRow> rows = RankPoolWeeks(games, pool, settings, 3);
  // Week 1 in name order among equals: Bob, Cy, Ann, Dee. Week 2 from there: Cy before Ann.
  const int ranks[][3] = {{3, 2, 2}, {1, 4, 4}, {2, 1, 1}, {4, 3, 3}};
  for (std::size_t p = 0; p < pool.size(); ++p)
    for (std::size_t w = 0; w < 3; ++w) EXPECT_EQ(rows[p].Weeks[w].Rank, ranks[p][w]) << p << w;

  EXPECT_EQ(GetFirstLastLines(games, pool, settings, 3),
            (std::vector<std::string>{
                "Week  1: " + Name("Bob") + "  1   0  0  100.0  N/A",
                "Week  1: " + Name("Dee") + "  0   1  0    0.0  N/A",
                kDashes,
                "Week  2: " + Name("Cy") + "  2   0  0  100.0  N/A",
                "Week  2: " + Name("Bob") + "  0   2  0    0.0  N/A",
                kDashes,
                "Week  3: No Selections Made  0   0  0    0.0  N/A",
                "Week  3: No Selections Made  0   0  0    0.0  N/A",
                kDashes,
            }));
}

// No game is scored: everyone's record is 0-0-0 and the Monday differences are the guesses
// themselves. Bob, without picks, has a difference of 0 and comes first.
TEST(RankPoolWeeks, PicksOnUnscoredGames) {
  SeasonGames games{};
  games[0][0] = test::ScheduledGame(1, 2);
  games[0][kMondaySlot] = test::ScheduledGame(3, 4);
  std::vector<PlayerRecord> pool = Pool({"Ann", "Bob", "Cy", "Dee"});
  test::Pick(pool[0], 0, 0, 1, 3);
  pool[0].Tiebreaker[0] = 30;
  test::Pick(pool[2], 0, kMondaySlot, 3, 5);
  pool[2].Tiebreaker[0] = 20;
  test::Pick(pool[3], 0, 0, 2, 1);
  pool[3].Tiebreaker[0] = 45;
  const RoomSettings settings =
      TextSettings("No", "Confidence", "MonGame", "Monday", "TotalPoints");
  EXPECT_EQ(
      GetFirstLastLines(games, pool, settings, 1),
      (std::vector<std::string>{"Week  1: No Selections Made  0   0  0    0.0   0",
                                "Week  1: " + Name("Dee") + "  0   0  0    0.0  45", kDashes}));
}

// Against the spread: a push in slot 1 (20-17 with 3 points to the away side) and the Monday
// game won by the home side by 17 against 7 points (27 points in all).
class PushAndMonday : public ::testing::Test {
 protected:
  SeasonGames games{};
  std::vector<PlayerRecord> pool = Pool({"Ann", "Bob"});
  RoomSettings settings = TextSettings("Yes", "Confidence", "NotUsed", "Monday", "TotalPoints");

  void SetUp() override {
    games[0][0] = test::PlayedGame(1, 2, 20, 17, 0, 3);
    games[0][kMondaySlot] = test::PlayedGame(3, 4, 27, 10, 0, 7);
    ResolveSpreadResults(games, kWeeks - 1);
    test::Pick(pool[0], 0, 0, 1, 4);            // a push: a tie and 2 points
    test::Pick(pool[0], 0, kMondaySlot, 3, 6);  // a win
    pool[0].Tiebreaker[0] = 40;                 // 3 from 37
    test::Pick(pool[1], 0, 0, 2, 5);            // a push: 2.5 points
    test::Pick(pool[1], 0, kMondaySlot, 4, 1);  // a loss
    pool[1].Tiebreaker[0] = 37;
  }
};

TEST_F(PushAndMonday, TheWeek) {
  EXPECT_EQ(
      GetFirstLastLines(games, pool, settings, 1),
      (std::vector<std::string>{"Week  1: " + Name("Ann") + "  1   0  1    8.0   3",
                                "Week  1: " + Name("Bob") + "  0   1  1    2.5   0", kDashes}));
}

TEST_F(PushAndMonday, TheHottest) {
  EXPECT_EQ(GetHottestLines(games, pool, settings, 1, 1),
            (std::vector<std::string>{Name("Ann") + "           1   0  1    8.0   3.0",
                                      Name("Bob") + "           0   1  1    2.5   0.0"}));
}

TEST_F(PushAndMonday, TheMondayRecordAndAverage) {
  EXPECT_EQ(GetBestMNLines(games, pool, settings, 1),
            (std::vector<std::string>{Name("Ann") + "           1   0  0    6.0   3.0",
                                      Name("Bob") + "           0   1  0    0.0   0.0"}));
  EXPECT_EQ(GetBestTBLines(games, pool, settings, 1),
            (std::vector<std::string>{Name("Bob") + "    Weeks Played:  1        0.00",
                                      Name("Ann") + "    Weeks Played:  1        3.00"}));
  // Straight up the same picks are two wins for Ann and a win and a loss for Bob.
  settings.Mode = GradingModeFor("No");
  EXPECT_EQ(GetBestMNLines(games, pool, settings, 1)[1],
            Name("Bob") + "           0   1  0    0.0   0.0");
  EXPECT_EQ(GetHottestLines(games, pool, settings, 1, 1)[0],
            Name("Ann") + "           2   0  0   10.0   3.0");
}

// A Monday-night game without a score adds the whole guess; a week whose Monday game the
// member left unpicked does not count for the Monday panels.
TEST(PoolRoomMonday, UnscoredMondayGameAddsTheWholeGuess) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(1, 2, 20, 10);
  games[0][kMondaySlot] = test::PlayedGame(5, 6, 14, 10);
  games[1][kMondaySlot] = test::ScheduledGame(3, 4);
  std::vector<PlayerRecord> pool = Pool({"Ann"});
  test::Pick(pool[0], 0, 0, 1);  // week 1 without the Monday game
  pool[0].Tiebreaker[0] = 30;
  test::Pick(pool[0], 1, kMondaySlot, 3);
  pool[0].Tiebreaker[1] = 45;
  const RoomSettings settings = TextSettings("No", "Wins", "MonGame", "Monday", "TotalPoints");
  EXPECT_EQ(GetBestTBLines(games, pool, settings, 2),
            std::vector<std::string>{Name("Ann") + "    Weeks Played:  1       45.00"});
  // Over both weeks of picks: 30 from 24 and 45 from 0.
  EXPECT_EQ(GetHottestLines(games, pool, settings, 1, 2),
            std::vector<std::string>{Name("Ann") + "           1   0  0  100.0  25.5"});
}

TEST(PoolRoomRange, StartAfterEndGradesNothing) {
  SeasonGames games{};
  games[1][0] = test::PlayedGame(1, 2, 20, 10);
  std::vector<PlayerRecord> pool = Pool({"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"});
  for (PlayerRecord& p : pool) test::Pick(p, 1, 0, 1, 1);
  const RoomSettings settings =
      TextSettings("No", "Confidence", "MonGame", "Monday", "TotalPoints");
  std::vector<std::string> expected;
  for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve"})
    expected.push_back(Name(name) + "           0   0  0    0.0   0.0");
  EXPECT_EQ(GetHottestLines(games, pool, settings, 4, 2), expected);

  // A pool of three lists three.
  pool.resize(3);
  EXPECT_EQ(GetHottestLines(games, pool, settings, 1, 2).size(), 3u);
}

// Without the Monday tiebreaker the averages show "N/A" and panel 4 keeps name order.
TEST(PoolRoomMonday, NoMondayTiebreaker) {
  SeasonGames games{};
  games[0][kMondaySlot] = test::PlayedGame(3, 4, 20, 10);
  std::vector<PlayerRecord> pool = Pool({"Ann", "Bob"});
  test::Pick(pool[0], 0, kMondaySlot, 4);
  pool[0].Tiebreaker[0] = 60;
  test::Pick(pool[1], 0, kMondaySlot, 3);
  pool[1].Tiebreaker[0] = 30;
  const RoomSettings settings = TextSettings("No", "WinPct", "NotUsed", "None", "TotalPoints");
  EXPECT_EQ(GetBestTBLines(games, pool, settings, 1),
            (std::vector<std::string>{Name("Ann") + "    Weeks Played:  1        N/A",
                                      Name("Bob") + "    Weeks Played:  1        N/A"}));
  EXPECT_EQ(GetBestMNLines(games, pool, settings, 1),
            (std::vector<std::string>{Name("Bob") + "           1   0  0  100.0  N/A",
                                      Name("Ann") + "           0   1  0    0.0  N/A"}));
}

TEST(PoolRoomLines, TheWeekThreeLineAndFiveEighths) {
  std::vector<PlayerRecord> pool = Pool({"Abbott"});
  std::vector<RoomRow> rows = FreshRoomRows(1);
  for (int w = 0; w < 3; ++w) rows[0].Weeks[static_cast<std::size_t>(w)].Rank = 1;
  RoomWeek& week3 = rows[0].Weeks[2];
  week3 = {9, 5, 0, 71, 0, 1, 6, true};
  const RoomSettings settings =
      TextSettings("No", "Confidence", "MonGame", "Monday", "TotalPoints");
  EXPECT_EQ(FillFirstLast(rows, pool, 2, settings)[6],
            "Week  3: " + Name("Abbott") + "  9   5  0   71.0   6");

  // 5 / 8 is exactly 0.625: "#0.00" rounds the half away from zero (printf gives "0.62").
  rows[0].TBSum = 5;
  rows[0].WeeksPlayed = 8;
  GetTBAverages(rows, MondayTiebreakOf("Monday"));
  EXPECT_EQ(rows[0].TBAvg, 0.625f);
  EXPECT_EQ(FillBestTB(rows, MemberOrder(1), pool, settings)[0],
            Name("Abbott") + "    Weeks Played:  8        0.63");
}

TEST(PoolRoomLines, PostSeasonSeparator) {
  std::vector<PlayerRecord> pool = Pool({"Ann"});
  const std::vector<RoomRow> rows = FreshRoomRows(1);
  const RoomSettings settings =
      TextSettings("No", "Confidence", "MonGame", "Monday", "TotalPoints");
  const std::vector<std::string> seventeen = FillFirstLast(rows, pool, 16, settings);
  ASSERT_EQ(seventeen.size(), 51u);
  EXPECT_EQ(seventeen[50], kDashes);
  const std::vector<std::string> all = FillFirstLast(rows, pool, 20, settings);
  ASSERT_EQ(all.size(), 63u);
  EXPECT_EQ(all[50], "-------------------POST SEASON--------------------");
  EXPECT_EQ(all[50].size(), 50u);
  EXPECT_EQ(all[53], kDashes);
  EXPECT_EQ(all[62], kDashes);
}

// The pool order's passes, least important first: equal points fall back to wins, equal
// wins to the smaller average difference, and members equal on all three keep name order.
TEST(OrderRoomRange, PassesByTheOptions) {
  std::vector<RoomRow> rows = FreshRoomRows(5);
  const struct {
    int tw;
    float pts, avg;
  } figures[] = {{3, 10, 4}, {4, 10, 5}, {4, 10, 2}, {2, 12, 9}, {3, 10, 4}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].TW = figures[i].tw;
    rows[i].TPts = figures[i].pts;
    rows[i].TBAvg = figures[i].avg;
  }
  std::vector<int> order = MemberOrder(5);
  OrderRoomRange(order, rows, TextSettings("No", "Confidence", "Wins", "Monday", "TotalPoints"));
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0, 4}));
  order = MemberOrder(5);
  OrderRoomRange(order, rows, TextSettings("No", "Wins", "NotUsed", "None", "TotalPoints"));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 4, 3}));
  order = MemberOrder(5);
  OrderRoomByTBAverage(order, rows);
  EXPECT_EQ(order, (std::vector<int>{2, 0, 4, 1, 3}));
}

TEST(RoomStatHeading, ByPoolSort) {
  EXPECT_EQ(RoomStatHeading(SortChoiceOf("Confidence")),
            "                             W   L  T    Pts  T/B");
  EXPECT_EQ(RoomStatHeading(SortChoiceOf("Wins")),
            "                             W   L  T    Pct  T/B");
}

// A random pool full of equal records: few games a week, a week nobody picks (index 4),
// members who never pick, Monday games scored and picked at random.
struct RandomRoom {
  SeasonGames Games{};
  std::vector<PlayerRecord> Pool;
};

RandomRoom MakeRandomRoom(unsigned seed) {
  std::mt19937 random(seed);
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  RandomRoom room;
  SeasonGames& games = room.Games;
  for (int w = 0; w < kWeeks; ++w)
    for (int g = 0; g < 3; ++g)
      if (w != 4) games[w][g] = test::PlayedGame(2 * g + 1, 2 * g + 2, 10 + upTo(2), 10 + upTo(2));
  for (int w = 0; w < kWeeks; ++w)
    games[w][kMondaySlot] = test::PlayedGame(21, 22, 14 + upTo(10), 14 + upTo(10), 0, 3);
  ResolveSpreadResults(games, kWeeks - 1);
  std::vector<PlayerRecord>& pool = room.Pool;
  for (int p = 0; p < 60; ++p) {
    pool.push_back(test::NamedPlayer("P" + std::to_string(p)));
    if (p % 7 == 3) continue;
    for (int w = 0; w < kWeeks; ++w) {
      if (w == 4) continue;
      for (int g = 0; g < 3; ++g)
        if (upTo(3) > 0) test::Pick(pool.back(), w, g, 2 * g + 1 + upTo(1), 1 + upTo(2));
      if (upTo(1) > 0) test::Pick(pool.back(), w, kMondaySlot, 21 + upTo(1), 1 + upTo(2));
      pool.back().Tiebreaker[static_cast<std::size_t>(w)] =
          static_cast<std::uint8_t>(30 + upTo(20));
    }
  }
  return room;
}

// Calls `check` with the settings of every order of passes.
template <class Check>
void ForEveryOrder(const Check& check) {
  for (const char* spreads : {"No", "Yes"})
    for (const char* poolSort : {"Wins", "WinPct", "Confidence"})
      for (const char* tbMethod : {"MonGame", "Wins", "WinPct", "NotUsed"})
        for (const char* secondary : {"Monday", "None"})
          check(TextSettings(spreads, poolSort, tbMethod, secondary, "TotalPoints"),
                std::string(spreads) + " " + poolSort + " " + tbMethod + " " + secondary);
}

// The best and worst lines found member by member are those of the pool ordered and ranked
// week by week, under every order of passes, on random pools full of equal records.
TEST(RankPoolWeeks, FirstLastLinesAreThoseOfTheRankedWeeks) {
  const RandomRoom room = MakeRandomRoom(21);
  ForEveryOrder([&](const RoomSettings& settings, const std::string& options) {
    for (const int week : {1, 5, 17, 21})
      EXPECT_EQ(GetFirstLastLines(room.Games, room.Pool, settings, week),
                FillFirstLast(RankPoolWeeks(room.Games, room.Pool, settings, week), room.Pool,
                              week - 1, settings))
          << options << " " << week;
  });
}

// The Monday panels' lines from range figures alone are those of whole rows graded, averaged
// and ordered step by step, under every order of passes, on random pools full of ties.
TEST(PoolRoomMonday, TheLinesAreThoseOfWholeRows) {
  const RandomRoom room = MakeRandomRoom(44);
  ForEveryOrder([&](const RoomSettings& settings, const std::string& options) {
    for (const int week : {0, 1, 5, 21}) {
      std::vector<RoomRow> rows = FreshRoomRows(room.Pool.size());
      if (settings.Mode == GradingMode::AgainstSpread)
        GetPtSpMondayWins(rows, room.Games, room.Pool, week - 1, settings.Measure);
      else
        GetRegMondayWins(rows, room.Games, room.Pool, week - 1, settings.Measure);
      GetTBAverages(rows, settings.Monday);
      std::vector<int> byRange = MemberOrder(rows.size());
      OrderRoomRange(byRange, rows, settings);
      std::vector<int> byAverage = MemberOrder(rows.size());
      OrderRoomByTBAverage(byAverage, rows);
      EXPECT_EQ(GetBestMNLines(room.Games, room.Pool, settings, week),
                FillBestMN(rows, byRange, room.Pool, settings))
          << options << " " << week;
      EXPECT_EQ(GetBestTBLines(room.Games, room.Pool, settings, week),
                FillBestTB(rows, byAverage, room.Pool, settings))
          << options << " " << week;
    }
  });
}

}  // namespace
}  // namespace quarvell
