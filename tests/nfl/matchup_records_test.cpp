/*
 * Checks how matchup statistics are built and laid out. RebuildMatchupStats fills a per-team
 * MatchupStats table, through BuildRegRecords, from the games before the current week. The table
 * holds straight records for the season, conference, division, home, road and last three weeks,
 * plus spread records, and a stale flag stays set when there is nothing to count.
 * BuildMatchupLines then sets two teams' stats side by side as fixed-width lines, with ** for
 * points in the spread section. Small hand-made seasons pin each grouping rule, and the shipped
 * season file checks a full layout.
 */
#include "nfl/matchup_records.h"

#include <gtest/gtest.h>

#include "data/game_rules.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "data/text.h"
#include "nfl/matchup_lines.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// Won, lost, tied, points for, points against.
using Straight = std::array<int, 5>;
using Spread = std::array<int, 3>;

// Each helper copies one group's fields into an array so a whole group compares in a single
// EXPECT_EQ.
Straight SeasonOf(const MatchupTeamStats& s) {
  return {s.SeasonWins, s.SeasonLosses, s.SeasonTies, s.SeasonPointsFor, s.SeasonPointsAgainst};
}
Straight ConferenceOf(const MatchupTeamStats& s) {
  return {s.ConfWins, s.ConfLosses, s.ConfTies, s.ConfPointsFor, s.ConfPointsAgainst};
}
Straight DivisionOf(const MatchupTeamStats& s) {
  return {s.DivWins, s.DivLosses, s.DivTies, s.DivPointsFor, s.DivPointsAgainst};
}
Straight HomeOf(const MatchupTeamStats& s) {
  return {s.HomeWins, s.HomeLosses, s.HomeTies, s.HomePointsFor, s.HomePointsAgainst};
}
Straight RoadOf(const MatchupTeamStats& s) {
  return {s.RoadWins, s.RoadLosses, s.RoadTies, s.RoadPointsFor, s.RoadPointsAgainst};
}
Straight Last3Of(const MatchupTeamStats& s) {
  return {s.Last3Wins, s.Last3Losses, s.Last3Ties, s.Last3PointsFor, s.Last3PointsAgainst};
}
Spread SeasonPsOf(const MatchupTeamStats& s) {
  return {s.SeasonPsWins, s.SeasonPsLosses, s.SeasonPsTies};
}
Spread ConferencePsOf(const MatchupTeamStats& s) {
  return {s.ConfPsWins, s.ConfPsLosses, s.ConfPsTies};
}
Spread DivisionPsOf(const MatchupTeamStats& s) { return {s.DivPsWins, s.DivPsLosses, s.DivPsTies}; }

struct GroupCase {
  const char* what;
  GameRecord game;
  int team;
  Straight season, conference, division;
};

// One game in week 1 counted with the current week 2: the groups it counts in.
TEST(BuildRegRecords, GroupsOfOneGame) {
  // With both codes 0 the codes count as equal, so this game lands in the season, conference and
  // division groups alike.
  GameRecord unsetCodes = test::PlayedGame(4, 9, 14, 7);  // both codes 0: equal
  // A tie is 0-0-1 with both scores counted as points for and against. The expected groups follow
  // from each game's stored codes: conference only, division and conference, or season only when
  // the game crosses the conferences.
  const GroupCase cases[] = {
      {"conference tie, two divisions",
       test::CodedGame(8, 11, 20, 20),
       8,
       {0, 0, 1, 20, 20},
       {0, 0, 1, 20, 20},
       {}},
      {"conference tie, the road side",
       test::CodedGame(8, 11, 20, 20),
       11,
       {0, 0, 1, 20, 20},
       {0, 0, 1, 20, 20},
       {}},
      {"division game, winner",
       test::CodedGame(8, 20, 27, 13),
       8,
       {1, 0, 0, 27, 13},
       {1, 0, 0, 27, 13},
       {1, 0, 0, 27, 13}},
      {"division game, loser",
       test::CodedGame(8, 20, 27, 13),
       20,
       {0, 1, 0, 13, 27},
       {0, 1, 0, 13, 27},
       {0, 1, 0, 13, 27}},
      {"between the conferences", test::CodedGame(8, 3, 10, 17), 3, {1, 0, 0, 17, 10}, {}, {}},
      {"codes never set", unsetCodes, 9, {0, 1, 0, 7, 14}, {0, 1, 0, 7, 14}, {0, 1, 0, 7, 14}},
      {"not yet played", test::ScheduledGame(8, 20), 8, {}, {}, {}},
  };
  for (const GroupCase& c : cases) {
    SeasonGames games{};
    games[0][3] = c.game;
    // A 35-0 game for the same team in the current week. It must not count, or the season record
    // would gain a win and 35 points.
    games[1][0] = test::CodedGame(c.team, 30 - c.team, 35, 0);  // the current week
    MatchupStats stats{};
    // Starts true so the test sees the build clear it.
    bool stale = true;
    BuildRegRecords(stats, games, 0, 0, stale);
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(stale);
    EXPECT_EQ(SeasonOf(stats[c.team]), c.season);
    EXPECT_EQ(ConferenceOf(stats[c.team]), c.conference);
    EXPECT_EQ(DivisionOf(stats[c.team]), c.division);
    // Row 0 never receives anything.
    EXPECT_EQ(stats[0], MatchupTeamStats{});
  }
}

TEST(BuildRegRecords, WeekOneCountsNothingAndStaysStale) {
  SeasonGames games{};
  games[0][0] = test::CodedGame(8, 20, 27, 13);
  MatchupStats stats{};
  bool stale = true;
  // With current week 1 there is no earlier week, so every stat stays zero and the flag stays set.
  RebuildMatchupStats(stats, games, 1, stale);
  EXPECT_TRUE(stale);
  for (const MatchupTeamStats& s : stats) EXPECT_EQ(s, MatchupTeamStats{});
  // The lines still come, all zeros.
  const MatchupLines lines = BuildMatchupLines(stats, 20, 8, DefaultTeamTables().TeamLocation);
  // The regular section prints zero points as numbers, while the spread line below shows ** in the
  // same columns.
  EXPECT_EQ(lines[1], "   Season Record    0  0  0    0    0        0  0  0    0    0");
  EXPECT_EQ(lines[10], "   Season Record    0  0  0   **   **        0  0  0   **   **");
}

TEST(BuildRegRecords, TeamNumbersOutsideTheTableCountNowhere) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(8, 44, 27, 13);
  MatchupStats stats{};
  bool stale = true;
  RebuildMatchupStats(stats, games, 2, stale);
  // Team 44 lies outside the table; Dallas's side still counts, and nothing spills into row 0.
  EXPECT_EQ(SeasonOf(stats[8]), (Straight{1, 0, 0, 27, 13}));
  EXPECT_EQ(stats[0], MatchupTeamStats{});
}

// Against the spread and by location: the home side's cover test, a push to both.
TEST(RebuildMatchupStats, SpreadAndLocationGroups) {
  SeasonGames games{};
  // Team 20 has 21 plus 3.5, which is 24.5 against Dallas's 24.
  games[0][0] = test::CodedGame(8, 20, 24, 21, 0, 3.5f);  // Dallas wins, fails to cover
  games[1][0] = test::CodedGame(20, 8, 17, 20, 3, 0);     // push: 20 + 0 = 17 + 3
  // No credit on either side and equal scores, so the spread result is a push as well.
  games[2][0] = test::CodedGame(3, 8, 10, 10);            // a tie, other conference
  MatchupStats stats{};
  bool stale = true;
  // Current week 4 takes week indexes 0..2, which are also the last three weeks, so the Last3
  // group equals the season.
  RebuildMatchupStats(stats, games, 4, stale);
  const MatchupTeamStats& dallas = stats[8];
  // 24 + 20 + 10 for and 21 + 17 + 10 against.
  EXPECT_EQ(SeasonOf(dallas), (Straight{2, 0, 1, 54, 48}));
  EXPECT_EQ(HomeOf(dallas), (Straight{1, 0, 0, 24, 21}));
  EXPECT_EQ(RoadOf(dallas), (Straight{1, 0, 1, 30, 27}));
  // A fail, then two pushes. The conference and division groups leave out the cross-conference
  // tie, which gives 0-1-1.
  EXPECT_EQ(SeasonPsOf(dallas), (Spread{0, 1, 2}));
  EXPECT_EQ(ConferencePsOf(dallas), (Spread{0, 1, 1}));
  EXPECT_EQ(DivisionPsOf(dallas), (Spread{0, 1, 1}));
  EXPECT_EQ((Spread{dallas.HomePsWins, dallas.HomePsLosses, dallas.HomePsTies}), (Spread{0, 1, 0}));
  EXPECT_EQ((Spread{dallas.RoadPsWins, dallas.RoadPsLosses, dallas.RoadPsTies}), (Spread{0, 0, 2}));
  // Team 20 covers in week 1 on the road and pushes at home in week 2.
  EXPECT_EQ(SeasonPsOf(stats[20]), (Spread{1, 0, 1}));
  EXPECT_EQ((Spread{stats[20].RoadPsWins, stats[20].RoadPsLosses, stats[20].RoadPsTies}),
            (Spread{1, 0, 0}));
  EXPECT_EQ(Last3Of(dallas), SeasonOf(dallas));
}

// Weeks 1..6 each hold one Dallas win by the week's number; which weeks count.
TEST(RebuildMatchupStats, RangesOfTheSeasonAndTheLastThreeWeeks) {
  SeasonGames games{};
  for (int w = 0; w < 6; ++w) games[w][0] = test::CodedGame(8, 20, w + 1, 0);
  struct Case {
    int currentWeek;
    int seasonPoints, last3Points, last3Start;
  };
  // Case {5, 10, 9, 1}: weeks 1 to 4 give 1+2+3+4, which is 10, and the last three, weeks 2 to 4,
  // start at index 1. Last3Start never goes below 0, so for weeks up to 4 the last three equal the
  // season.
  const Case cases[] = {
      {1, 0, 0, 0}, {2, 1, 1, 0},          {3, 1 + 2, 1 + 2, 0},
      {4, 6, 6, 0}, {5, 10, 2 + 3 + 4, 1}, {7, 21, 4 + 5 + 6, 3},
  };
  for (const Case& c : cases) {
    MatchupStats stats{};
    bool stale = true;
    RebuildMatchupStats(stats, games, c.currentWeek, stale);
    EXPECT_EQ(Last3Start(c.currentWeek), c.last3Start) << c.currentWeek;
    EXPECT_EQ(stats[8].SeasonPointsFor, c.seasonPoints) << c.currentWeek;
    EXPECT_EQ(stats[8].Last3PointsFor, c.last3Points) << c.currentWeek;
    // Only week 1 leaves the flag set.
    EXPECT_EQ(stale, c.currentWeek == 1) << c.currentWeek;
  }
}

// Week 8 of 1996: Atlanta (2) at Dallas (8), over weeks 1 to 7.
TEST(BuildMatchupLines, AtlantaAtDallas1996) {
  const SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
  MatchupStats stats{};
  bool stale = true;
  RebuildMatchupStats(stats, games, 8, stale);
  // The first team passed, Atlanta, fills the left columns and comes first in the closing name
  // line.
  const MatchupLines lines = BuildMatchupLines(stats, 2, 8, DefaultTeamTables().TeamLocation);
  EXPECT_EQ(lines[0], "Regular Stats");
  EXPECT_EQ(lines[1], "   Season Record    0  6  0   95  175        3  3  0  104   79");
  EXPECT_EQ(lines[4], "    Last 3 Weeks    0  3  0   54   90        2  0  0   40   22");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "Pt Spread Stats");
  EXPECT_EQ(lines[17], "");
  EXPECT_EQ(lines[18], std::string(20, ' ') + "Atlanta                  Dallas");
  // The fourteen record lines are each 62 characters wide, and IsMatchupRecordLine accepts each of
  // them.
  for (int i : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16}) {
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 62u) << i;
    EXPECT_TRUE(IsMatchupRecordLine(i));
  }
  EXPECT_EQ(lines[12].substr(0, 16), "         On Road");
  // In the spread section the points columns show ** in place of numbers.
  EXPECT_EQ(lines[12].substr(27, 10), "   **   **");
  // The non-conference lines are the season less the conference, for both teams.
  for (const int t : {2, 8}) {
    const MatchupTeamStats& s = stats[static_cast<std::size_t>(t)];
    // Every counted game is either at home or on the road, so the two sums match; spread wins
    // include the conference spread wins, so they can never be fewer.
    EXPECT_EQ(s.SeasonWins + s.SeasonLosses + s.SeasonTies,
              s.HomeWins + s.HomeLosses + s.HomeTies + s.RoadWins + s.RoadLosses + s.RoadTies);
    EXPECT_GE(s.SeasonPsWins, s.ConfPsWins);
  }
  const MatchupTeamStats& a = stats[2];
  // Index 6 holds the non-conference record: the season less the conference, right-aligned in
  // widths 3, 3, 3, 5 and 5 from column 18.
  EXPECT_EQ(lines[6].substr(18, 19),
            RightAlign(a.SeasonWins - a.ConfWins, 3) +
                RightAlign(a.SeasonLosses - a.ConfLosses, 3) +
                RightAlign(a.SeasonTies - a.ConfTies, 3) +
                RightAlign(a.SeasonPointsFor - a.ConfPointsFor, 5) +
                RightAlign(a.SeasonPointsAgainst - a.ConfPointsAgainst, 5));
}

// Numbers are right-aligned in their widths. A location name is fitted to 25 characters, so this
// 30-character name is cut and the second name follows straight on.
TEST(BuildMatchupLines, WideNumbersAndLongNames) {
  MatchupStats stats{};
  stats[5].SeasonWins = 10;
  stats[5].SeasonLosses = 2;
  stats[5].SeasonPointsFor = 281;
  stats[5].SeasonPointsAgainst = 190;
  stats[6].SeasonWins = 12;
  TeamTable names = DefaultTeamTables().TeamLocation;
  names[5] = "A Very Long Location Name Here";
  const MatchupLines lines = BuildMatchupLines(stats, 5, 6, names);
  // Team 6 has only wins set, so it shows 12-0-0 with zero points.
  EXPECT_EQ(lines[1], "   Season Record   10  2  0  281  190       12  0  0    0    0");
  EXPECT_EQ(lines[18], std::string(20, ' ') + "A Very Long Location Name" + "Chicago");
}

}  // namespace
}  // namespace quarvell
