/*
 * Checks that BuildWeekSeries counts wins and losses per week under each graph rule (straight up,
 * against the spread, favourites, underdogs), limited to home sides, road sides or both, and that
 * TotalsOf adds a series up. Built turns the out-parameter builder into a returned value. A table
 * of one-game seasons pins what each rule and location gives for a single result. A fixture
 * decoded from the shipped season file then checks whole-season totals and how the series agree:
 * home plus road equals all in every week, favourite wins mirror underdog losses, and the last
 * week index stays empty.
 */
#include "nfl/nfl_graphs.h"

#include <gtest/gtest.h>

#include "data/season_file.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// Starts from a value-initialised series so that weeks with no counted game read as zero wins and
// zero losses; BuildWeekSeries fills it through the reference.
WeekSeries Built(const SeasonGames& games, GraphMethod method, GraphLocation location) {
  WeekSeries series{};
  BuildWeekSeries(series, games, method, location);
  return series;
}

// The four rules that the week-by-week home-plus-road check loops over.
constexpr GraphMethod kMethods[] = {GraphMethod::Favorites, GraphMethod::Underdogs,
                                    GraphMethod::VsSpread, GraphMethod::NoSpreads};

// One game of week 3, each rule's (wins, losses) in that week.
TEST(WeekSeries, RulesOfOneGame) {
  // One row per expectation: a label for failure messages, the game, the rule, the location, and
  // the counts expected at week index 2.
  struct Case {
    const char* what;
    GameRecord game;
    GraphMethod method;
    GraphLocation location;
    WeekCounts week3;
  };
  // The home favourite, the away side credited 3.5: home wins 24-17 and covers.
  const GameRecord homeFavCovers = test::PlayedGame(8, 20, 24, 17, 0, 3.5f);
  // Home wins 20-17, the away side covers.
  const GameRecord homeFavFails = test::PlayedGame(8, 20, 20, 17, 0, 3.5f);
  // A push: the home side wins by exactly 3 and the away side is credited 3, so 17 + 3 = 20 meets
  // 20 and neither side covers.
  const GameRecord push = test::PlayedGame(8, 20, 20, 17, 0, 3);
  const GameRecord pickEm = test::PlayedGame(8, 20, 20, 17);     // equal credits: no favourite
  const GameRecord tie = test::PlayedGame(8, 20, 17, 17, 0, 3);  // tie, away covers
  // An All row is the sum of its AtHome and OnRoad rows. Straight up, one game gives the home side
  // a win and the road side a loss, so "home win all" is {1, 1}. Favourites and Underdogs count
  // only one side of the game, so their All rows hold a single result.
  const Case cases[] = {
      {"home win at home", homeFavCovers, GraphMethod::NoSpreads, GraphLocation::AtHome, {1, 0}},
      {"home win on road", homeFavCovers, GraphMethod::NoSpreads, GraphLocation::OnRoad, {0, 1}},
      {"home win all", homeFavCovers, GraphMethod::NoSpreads, GraphLocation::All, {1, 1}},
      {"tie at home", tie, GraphMethod::NoSpreads, GraphLocation::AtHome, {0, 0}},
      {"tie all", tie, GraphMethod::NoSpreads, GraphLocation::All, {0, 0}},
      {"cover at home", homeFavCovers, GraphMethod::VsSpread, GraphLocation::AtHome, {1, 0}},
      {"fail at home", homeFavFails, GraphMethod::VsSpread, GraphLocation::AtHome, {0, 1}},
      {"fail on road", homeFavFails, GraphMethod::VsSpread, GraphLocation::OnRoad, {1, 0}},
      {"push all", push, GraphMethod::VsSpread, GraphLocation::All, {0, 0}},
      {"cover all", homeFavFails, GraphMethod::VsSpread, GraphLocation::All, {1, 1}},
      {"home fav covers", homeFavCovers, GraphMethod::Favorites, GraphLocation::AtHome, {1, 0}},
      {"home fav fails", homeFavFails, GraphMethod::Favorites, GraphLocation::AtHome, {0, 1}},
      {"no road fav", homeFavCovers, GraphMethod::Favorites, GraphLocation::OnRoad, {0, 0}},
      {"fav fails all", homeFavFails, GraphMethod::Favorites, GraphLocation::All, {0, 1}},
      {"fav push", push, GraphMethod::Favorites, GraphLocation::All, {0, 0}},
      {"pick em fav", pickEm, GraphMethod::Favorites, GraphLocation::All, {0, 0}},
      {"pick em und", pickEm, GraphMethod::Underdogs, GraphLocation::All, {0, 0}},
      {"road dog covers", homeFavFails, GraphMethod::Underdogs, GraphLocation::OnRoad, {1, 0}},
      {"no home dog", homeFavFails, GraphMethod::Underdogs, GraphLocation::AtHome, {0, 0}},
      {"dog fails all", homeFavCovers, GraphMethod::Underdogs, GraphLocation::All, {0, 1}},
      {"tie, the dog covers", tie, GraphMethod::Underdogs, GraphLocation::OnRoad, {1, 0}},
  };
  // Each case gets a fresh season, so nothing from an earlier case can leak into its counts.
  for (const Case& c : cases) {
    SeasonGames games{};
    // Week 3 is index 2, the same index that series[2] reads; slot 4 within the week is arbitrary.
    games[2][4] = c.game;
    // The season totals must equal the week-3 counts, which shows that this unplayed game at week
    // index 4 adds nothing.
    games[4][0] = test::ScheduledGame(1, 2, -7, 7);  // not played: counts nowhere
    const WeekSeries series = Built(games, c.method, c.location);
    EXPECT_EQ(series[2], c.week3) << c.what;
    // Week 3 holds the only counted game, so the season totals must match it exactly.
    const SeriesTotals totals = TotalsOf(series);
    EXPECT_EQ(totals.TotalWins, c.week3.Wins) << c.what;
    EXPECT_EQ(totals.TotalLosses, c.week3.Losses) << c.what;
  }
}

// Google Test builds a new fixture for each test, so every test decodes the file again and works
// on its own copy.
class Graphs1996 : public ::testing::Test {
 protected:
  SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
};

TEST_F(Graphs1996, SeasonTotals) {
  struct Case {
    GraphMethod method;
    GraphLocation location;
    int wins, losses;
  };
  // Straight up over All, every decided game gives one win and one loss, so wins equal losses (251
  // each), and home 158 plus road 93 also makes 251. Against the spread there are fewer decided
  // games (245). Favourites and underdogs mirror each other, 116-126 and 126-116.
  const Case cases[] = {
      {GraphMethod::NoSpreads, GraphLocation::All, 251, 251},
      {GraphMethod::VsSpread, GraphLocation::All, 245, 245},
      {GraphMethod::Favorites, GraphLocation::All, 116, 126},
      {GraphMethod::Underdogs, GraphLocation::All, 126, 116},
      {GraphMethod::NoSpreads, GraphLocation::AtHome, 158, 93},
      {GraphMethod::NoSpreads, GraphLocation::OnRoad, 93, 158},
  };
  for (const Case& c : cases) {
    const SeriesTotals totals = TotalsOf(Built(games, c.method, c.location));
    // The failure message streams the method and location as integers, since the enums have no
    // printer.
    EXPECT_EQ(totals.TotalWins, c.wins)
        << static_cast<int>(c.method) << static_cast<int>(c.location);
    EXPECT_EQ(totals.TotalLosses, c.losses)
        << static_cast<int>(c.method) << static_cast<int>(c.location);
  }
}

TEST_F(Graphs1996, HomePlusRoadIsAllWeekByWeek) {
  for (GraphMethod method : kMethods) {
    const WeekSeries home = Built(games, method, GraphLocation::AtHome);
    const WeekSeries road = Built(games, method, GraphLocation::OnRoad);
    const WeekSeries all = Built(games, method, GraphLocation::All);
    // Walks week indexes 0 through 21 of each series.
    for (std::size_t w = 0; w < 22; ++w) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(method) << " week index " << w);
      EXPECT_EQ(home[w].Wins + road[w].Wins, all[w].Wins);
      EXPECT_EQ(home[w].Losses + road[w].Losses, all[w].Losses);
    }
  }
  // Each game that has a favourite gives one result to the favourite and the opposite result to
  // the underdog, so week by week one series' wins equal the other's losses.
  const WeekSeries favourites = Built(games, GraphMethod::Favorites, GraphLocation::All);
  const WeekSeries underdogs = Built(games, GraphMethod::Underdogs, GraphLocation::All);
  for (std::size_t w = 0; w < 22; ++w) {
    EXPECT_EQ(favourites[w].Wins, underdogs[w].Losses) << w;
    EXPECT_EQ(favourites[w].Losses, underdogs[w].Wins) << w;
  }
  // The last week index has no counted favourite results in the shipped season.
  EXPECT_EQ(favourites[21], WeekCounts{});
}

}  // namespace
}  // namespace quarvell
