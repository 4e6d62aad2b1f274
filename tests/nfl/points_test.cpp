/*
 * Checks the points computation from game counts to listed lines. AccumulatePoints adds points and
 * games per team, overall and at home or on the road, for an inclusive week range that starts at
 * 1. ComputeAverages turns the totals into averages. SortPointRows picks the key for a location,
 * total-or-average and scored-or-allowed choice into SortValue and SortGames and reorders
 * positions 1 to 30. PointsLine formats one row, and FillTopBottom and FillByConference split the
 * 30 rows into two lists of 15. BuildPointsLists runs the whole chain, checked here against a
 * small hand-built season and the shipped season.
 */
#include "nfl/points.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/season_file.h"
#include "data/team_tables.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// Location names from the default team tables, used for every formatted line.
const TeamTable& Locations() { return DefaultTeamTables().TeamLocation; }

// Pulls out the team numbers so that list order compares as plain integers.
std::vector<int> TeamsOf(const std::vector<PointsEntry>& entries) {
  std::vector<int> teams;
  for (const PointsEntry& e : entries) teams.push_back(e.Team);
  return teams;
}

// Five games of teams 1, 2 and 3; team 1 plays twice at home and twice on the road.
SeasonGames SmallSeason() {
  // Team 1's games: home 30-10 and 20-10, road 14-7 and 28-3, giving 92 for and 30 against, home
  // 50-20 and road 42-10 over 4 games.
  SeasonGames games{};
  games[0][0] = test::PlayedGame(1, 2, 30, 10);
  games[1][0] = test::PlayedGame(3, 1, 7, 14);
  games[2][0] = test::PlayedGame(2, 3, 21, 20);
  games[3][0] = test::PlayedGame(2, 1, 3, 28);
  games[4][0] = test::PlayedGame(1, 3, 20, 10);
  games[5][0] = test::ScheduledGame(1, 2);     // not yet played
  games[5][1] = test::PlayedGame(4, 5, 0, 0);  // 0-0 counts as not played
  return games;
}

// Weeks here start at 1: a range of 1 to 1 counts the games at week index 0. ComputeAverages has
// to follow AccumulatePoints because it works from the counted totals.
PointsRows Accumulated(const SeasonGames& games, int first, int last) {
  PointsRows rows{};
  AccumulatePoints(rows, games, first, last);
  ComputeAverages(rows);
  return rows;
}

TEST(AccumulatePoints, CountsPlayedGamesByLocation) {
  const PointsRows rows = Accumulated(SmallSeason(), 1, 21);
  const PointsRow& t1 = rows[1];
  EXPECT_EQ(t1.Team, 1);
  EXPECT_EQ((std::array{t1.Games, t1.HomeGames, t1.RoadGames}), (std::array{4, 2, 2}));
  EXPECT_EQ((std::array{t1.PointsFor, t1.PointsAgainst}), (std::array{92, 30}));
  EXPECT_EQ((std::array{t1.HomePointsFor, t1.HomePointsAgainst}), (std::array{50, 20}));
  EXPECT_EQ((std::array{t1.RoadPointsFor, t1.RoadPointsAgainst}), (std::array{42, 10}));
  // Averages are totals over games: 92 / 4 = 23, home 20 / 2 = 10, road 42 / 2 = 21.
  EXPECT_FLOAT_EQ(t1.AvgFor, 23.0f);
  EXPECT_FLOAT_EQ(t1.HomeAvgAgainst, 10.0f);
  EXPECT_FLOAT_EQ(t1.RoadAvgFor, 21.0f);
  // The 0-0 game counts nowhere, not even in the games.
  EXPECT_EQ(rows[4], (PointsRow{.Team = 4}));
  EXPECT_EQ(rows[5].Games, 0);
  // Rows 0 and 31 stay default, even their Team field.
  EXPECT_EQ(rows[0], PointsRow{});
  EXPECT_EQ(rows[31], PointsRow{});
}

TEST(AccumulatePoints, AStartAfterTheEndCountsNothing) {
  const PointsRows rows = Accumulated(SmallSeason(), 5, 4);
  for (int t = 1; t <= 30; ++t) EXPECT_EQ(rows[t], (PointsRow{.Team = t}));
  // Listed in team-number order, every value 0.
  PointsRows sorted = rows;
  // The arguments are the location, the totals flag, the allowed flag and the number of teams.
  SortPointRows(sorted, PointsLocation::Overall, false, false, 30);
  // The left list takes positions 1 to 15 and the right list 16 to 30.
  const PointsLists lists = FillTopBottom(sorted, Locations(), false);
  EXPECT_EQ(TeamsOf(lists.Left),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(lists.Left[0].Line, "  1 Arizona         0.0     0");
  EXPECT_EQ(lists.Right[14].Line, " 30 Washington      0.0     0");
}

TEST(AccumulatePoints, TeamNumbersOutsideTheTableCountInNoRow) {
  SeasonGames games{};
  // The out-of-range home team 40 is skipped, while team 2 still gets its road game and points.
  games[0][0] = test::PlayedGame(40, 2, 17, 10);
  const PointsRows rows = Accumulated(games, 1, 1);
  EXPECT_EQ((std::array{rows[2].PointsFor, rows[2].PointsAgainst, rows[2].RoadGames}),
            (std::array{10, 17, 1}));
  EXPECT_EQ(rows[31], PointsRow{});
}

// Each member orders by its key in its direction and shows its location's games: team 1's
// value and games, team 1 first of the points scored, and the 27 teams without games first
// of the points allowed (last of the points scored).
TEST(SortPointRows, TheTwelveMembers) {
  struct Case {
    PointsLocation location;
    bool total, allowed;
    float value;
    int games;
  };
  // Team 1's values: allowed average 30 / 4 = 7.5, home scored 50 / 2 = 25, road allowed 10 / 2 =
  // 5; home and road keys count 2 games and overall keys 4.
  const Case cases[] = {
      {PointsLocation::Overall, false, false, 23.0f, 4},
      {PointsLocation::Overall, false, true, 7.5f, 4},
      {PointsLocation::Overall, true, false, 92, 4},
      {PointsLocation::Overall, true, true, 30, 4},
      {PointsLocation::Home, false, false, 25.0f, 2},
      {PointsLocation::Home, false, true, 10.0f, 2},
      {PointsLocation::Home, true, false, 50, 2},
      {PointsLocation::Home, true, true, 20, 2},
      {PointsLocation::Road, false, false, 21.0f, 2},
      {PointsLocation::Road, false, true, 5.0f, 2},
      {PointsLocation::Road, true, false, 42, 2},
      {PointsLocation::Road, true, true, 10, 2},
  };
  for (const Case& c : cases) {
    PointsRows rows = Accumulated(SmallSeason(), 1, 21);
    SortPointRows(rows, c.location, c.total, c.allowed, 30);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.location) << c.total << c.allowed);
    // Looks for team 1 from position 1 on, since a sort can move it anywhere.
    const auto one =
        std::find_if(rows.begin() + 1, rows.end(), [](auto& r) { return r.Team == 1; });
    EXPECT_FLOAT_EQ(one->SortValue, c.value);
    EXPECT_EQ(one->SortGames, c.games);
    // Points scored sort from high to low, so team 1, with the most, leads. Points allowed sort
    // from low to high, so the 27 teams on 0 come first.
    if (!c.allowed) {
      EXPECT_EQ(rows[1].Team, 1);
    }
    // The teams without games keep team-number order.
    EXPECT_EQ(rows[c.allowed ? 1 : 4].Team, 4);
    EXPECT_EQ(rows[c.allowed ? 27 : 30].Team, 30);
  }
}

TEST(SortPointRows, EqualKeysKeepTeamNumberOrder) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(9, 3, 20, 20);
  games[0][1] = test::PlayedGame(1, 7, 20, 6);
  PointsRows rows = Accumulated(games, 1, 1);
  // Teams 1, 3 and 9 each have 20 points, so team number orders them; team 7, with 6, comes
  // fourth.
  SortPointRows(rows, PointsLocation::Overall, true, false, 30);
  EXPECT_EQ((std::array{rows[1].Team, rows[2].Team, rows[3].Team, rows[4].Team}),
            (std::array{1, 3, 9, 7}));
}

TEST(PointsLine, ColumnsOfTotalsAndAverages) {
  struct Case {
    float value;
    bool total;
    int games;
    const char* line;
  };
  const Case cases[] = {
      {456, true, 16, "  1 Green Bay      456     16"},
      {28, true, 2, "  1 Green Bay       28      2"},
      {0, true, 0, "  1 Green Bay        0      0"},
      {1024, true, 21, "  1 Green Bay      1024     21"},  // written whole
      {28.5f, false, 16, "  1 Green Bay      28.5    16"},
      {6.25f, false, 4, "  1 Green Bay       6.3     4"},    // halves away from zero
      {9.96f, false, 25, "  1 Green Bay       10.0    25"},  // rounds up: one blank, five wide
      {0, false, 0, "  1 Green Bay       0.0     0"},
  };
  for (const Case& c : cases) {
    // Only the rank, the team's location, SortValue and SortGames make the line; the other totals
    // play no part.
    const PointsRow row{.Team = 11, .SortValue = c.value, .SortGames = c.games};
    EXPECT_EQ(PointsLine(1, row, Locations(), c.total), c.line) << c.value;
  }
  // A location longer than its column is cut to it.
  TeamTable long_names = Locations();
  // A copy of the table is changed, so the shared default tables stay untouched.
  long_names[11] = "Green Bay and Beyond";
  // The location column is 15 wide, so the name is cut to "Green Bay and B".
  EXPECT_EQ(PointsLine(12, PointsRow{.Team = 11, .SortValue = 7, .SortGames = 1}, long_names, true),
            " 12 Green Bay and B  7      1");
}

TEST(FillByConference, NfcLeftAfcRightWithLeaguePositions) {
  PointsRows rows = Accumulated(SmallSeason(), 1, 21);
  SortPointRows(rows, PointsLocation::Overall, true, false, 30);
  // Rank numbers are league positions after the sort, not positions within each conference.
  const PointsLists lists = FillByConference(rows, Locations(), true);
  ASSERT_EQ(lists.Left.size(), 15u);
  ASSERT_EQ(lists.Right.size(), 15u);
  for (const PointsEntry& e : lists.Left) EXPECT_EQ(GetTeamDivision(e.Team).ConferenceCode, kNFC);
  for (const PointsEntry& e : lists.Right) EXPECT_EQ(GetTeamDivision(e.Team).ConferenceCode, kAFC);
  // Arizona (1) leads the league, Baltimore (3) is second and the AFC's first, Atlanta (2)
  // third; the teams without points follow in team-number order.
  EXPECT_EQ(lists.Left[0].Line, "  1 Arizona         92      4");
  // Team 2 scored 10 + 21 + 3 = 34 and team 3 scored 7 + 20 + 10 = 37, each in 3 games, so team 3
  // ranks second and team 2 third.
  EXPECT_EQ(lists.Left[1].Line, "  3 Atlanta         34      3");
  EXPECT_EQ(lists.Right[0].Line, "  2 Baltimore       37      3");
  EXPECT_EQ(lists.Right[1].Line.substr(0, 4), "  4 ");
}

// Weeks 1 to 17 of 1996, worked by hand from the season's scores.
class Points1996 : public ::testing::Test {
 protected:
  PointsLists Lists(const PointsChoice& choice) {
    // Weeks 1 to 17, counted from 1 as in AccumulatePoints.
    return BuildPointsLists(games, Locations(), 1, 17, choice);
  }
  SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
};

TEST_F(Points1996, PointsScored) {
  const PointsLists averages = Lists({});
  // 456 / 16 = 28.5; below it 418 / 16 = 26.125 shows as 26.1 and 398 / 16 = 24.875 as 24.9.
  EXPECT_EQ(averages.Left[0].Line, "  1 Green Bay      28.5    16");
  EXPECT_EQ(averages.Left[0].Team, 11);
  EXPECT_EQ(averages.Left[1].Line.substr(4), "New England    26.1    16");
  EXPECT_EQ(averages.Left[2].Line.substr(4), "San Francisco  24.9    16");
  const PointsLists totals = Lists({.TotalPoints = true});
  EXPECT_EQ(totals.Left[0].Line, "  1 Green Bay      456     16");
  EXPECT_EQ(totals.Left[1].Line.substr(4), "New England    418     16");
  EXPECT_EQ(totals.Left[2].Line.substr(4), "San Francisco  398     16");
}

TEST_F(Points1996, PointsAllowed) {
  const PointsLists totals = Lists({.TotalPoints = true, .PointsAllowed = true});
  // Allowed points sort from low to high, so the fewest, 210, leads.
  EXPECT_EQ(totals.Left[0].Line, "  1 Green Bay      210     16");
  const PointsLists home = Lists({.Location = PointsLocation::Home, .PointsAllowed = true});
  // Every team played 8 home games in these weeks, so every line in both lists ends in a games
  // column of 8.
  for (const auto* list : {&home.Left, &home.Right})
    for (const PointsEntry& e : *list) EXPECT_EQ(e.Line.substr(e.Line.size() - 6), "     8");
}

}  // namespace
}  // namespace quarvell
