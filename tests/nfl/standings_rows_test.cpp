/*
 * Tests of the row text and the list placement behind the standings views. A team record becomes a
 * 68-column row, or a 37-column league row, with stars in the point columns against the spread.
 * PlaceInLists turns a standings table into per-division lists of table positions.
 * TeamStandingsView serves lines, item data and blocks from the table, its rows and those lists.
 * LastThreeWeeksStart gives the zero-based first week of a last-three-weeks range.
 */
#include "nfl/standings_rows.h"

#include <gtest/gtest.h>

#include "data/team_tables.h"

namespace quarvell {
namespace {

// Builds a record from overall, points, division and conference figures; any field not set keeps
// its default.
TeamStandingRecord Full(int team, std::array<int, 3> overall, std::array<int, 2> points,
                        std::array<int, 3> division, std::array<int, 3> conference) {
  TeamStandingRecord r;
  r.Team = team;
  r.Wins = overall[0], r.Losses = overall[1], r.Ties = overall[2];
  r.PointsFor = points[0], r.PointsAgainst = points[1];
  r.DivWins = division[0], r.DivLosses = division[1], r.DivTies = division[2];
  r.ConfWins = conference[0], r.ConfLosses = conference[1], r.ConfTies = conference[2];
  return r;
}

TEST(FormatStandingsRow, ColumnsOfTheStraightUpAndTheSpreadRow) {
  const std::string dallas =
      FormatStandingsRow(Full(8, {10, 3, 0}, {321, 210}, {5, 1, 0}, {8, 2, 0}), "Dallas", false);
  // The last column is the record against the other conference, the overall record less the
  // conference one: 10-8 = 2, 3-2 = 1 and 0-0 = 0.
  EXPECT_EQ(dallas, "Dallas         10  3  0  321  210     5  1  0     8  2  0    2  1  0");
  // Against the spread the points columns show "**" whatever the record holds.
  const std::string giants =
      FormatStandingsRow(Full(20, {6, 9, 1}, {99, 98}, {3, 4, 1}, {5, 6, 1}), "NY Giants", true);
  // The same rule gives 6-5 = 1, 9-6 = 3 and 1-1 = 0 for the Giants.
  EXPECT_EQ(giants, "NY Giants       6  9  1   **   **     3  4  1     5  6  1    1  3  0");
  EXPECT_EQ(dallas.size(), 68u);
  EXPECT_EQ(giants.size(), 68u);
}

TEST(FormatStandingsRow, LocationsAndWideNumbers) {
  // Only the location varies between the cases below.
  const TeamStandingRecord r = Full(1, {10, 0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0});
  struct Case {
    std::string location;
    std::string start;  // the row's first 17 columns
  };
  const Case cases[] = {
      {"San Francisco", "San Francisco  10"},     // 13 characters leave two blanks
      {"ExactlyFifteen!", "ExactlyFifteen!10"},   // 15 run straight into the wins
      {"Sixteen Letters!", "Sixteen Letters10"},  // a longer location is cut to the column
      {"", "               10"},
  };
  for (const Case& c : cases) {
    const std::string row = FormatStandingsRow(r, c.location, false);
    EXPECT_EQ(row.substr(0, 17), c.start) << c.location;
    EXPECT_EQ(row.size(), 68u) << c.location;
  }
  // A count that does not fit its column is written whole and pushes the rest right.
  const std::string wide =
      FormatStandingsRow(Full(1, {0, 0, 0}, {100000, 7}, {0, 0, 0}, {0, 0, 0}), "Miami", false);
  // 100000 has six digits for a five-column field, so it follows the ties with no blank, and the
  // row grows by one column.
  EXPECT_EQ(wide.substr(15, 20), " 0  0  0100000    7 ");
}

TEST(FormatLeagueRow, TheFirst33ColumnsOfTheLongRowAndFourBlanks) {
  for (bool stars : {false, true}) {
    // The values are in the order team, wins, losses, ties, points for and points against, as the
    // expected rows bear out.
    TeamRecord league{23, 10, 6, 0, 363, 341};
    const std::string row = FormatLeagueRow(league, "Philadelphia", stars);
    const std::string full = FormatStandingsRow(
        Full(23, {10, 6, 0}, {363, 341}, {5, 3, 0}, {8, 4, 0}), "Philadelphia", stars);
    // The league row ignores division and conference figures: it is the full row's first 33
    // columns plus four blanks.
    EXPECT_EQ(row, full.substr(0, 33) + "    ");
  }
  // Against the spread the zero point totals are hidden behind stars like any others.
  EXPECT_EQ(FormatLeagueRow({23, 1, 0, 1, 0, 0}, "Philadelphia", true),
            "Philadelphia    1  0  1   **   **    ");
}

TEST(DivisionHeadings, LongShortAndTheFrameCaptionsTheyDifferFrom) {
  for (int d = 0; d < kDivisions; ++d) {
    const std::string heading = kDivisionHeadings[static_cast<std::size_t>(d)];
    EXPECT_EQ(heading.size(), 68u);
    EXPECT_EQ(ShortDivisionHeading(d), heading.substr(0, 33));
    // The last three characters come from the "vs." column, so the first three headings, the NFC
    // divisions, end in "AFC".
    EXPECT_EQ(heading.substr(heading.size() - 3), d < 3 ? "AFC" : "NFC");
  }
  EXPECT_EQ(ShortDivisionHeading(4), "AFC Central     W  L  T   PF   PA");
  // An index past the last division gives an empty heading.
  EXPECT_EQ(ShortDivisionHeading(6), "");
}

// Teams in reverse number order, so that standings order and team order differ.
StandingsTable Reversed() {
  // Position p holds team kTeams + 1 - p, and position 0 is left empty.
  StandingsTable table{};
  for (int p = 1; p <= kTeams; ++p) table[static_cast<std::size_t>(p)].Team = kTeams + 1 - p;
  return table;
}

TEST(PlaceInLists, OneConferenceInThreeListsOrBothInSix) {
  const StandingsTable table = Reversed();
  // The lists hold table positions, in ascending order, not team numbers.
  const StandingsLists nfc = PlaceInLists(table, kNFC);
  // NFC East (1, 8, 20, 23, 30) at positions 1, 8, 11, 23, 30 of the reversed table.
  EXPECT_EQ(nfc[0], (std::vector<int>{1, 8, 11, 23, 30}));
  EXPECT_EQ(nfc[1].size(), 5u);
  EXPECT_EQ(nfc[2].size(), 5u);
  // One conference fills only the first three lists; the rest stay empty.
  for (std::size_t i = 3; i < nfc.size(); ++i) EXPECT_TRUE(nfc[i].empty());
  const StandingsLists afc = PlaceInLists(table, kAFC);
  // AFC West (9, 15, 22, 25, 27) goes to list 2.
  EXPECT_EQ(afc[2], (std::vector<int>{4, 6, 9, 16, 22}));
  // With both conferences the NFC divisions fill lists 0 to 2 and the AFC divisions lists 3 to 5,
  // each matching the single-conference placement.
  const StandingsLists both = PlaceInLists(table, kBothConferences);
  EXPECT_EQ(both[0], nfc[0]);
  EXPECT_EQ(both[5], afc[2]);
  for (const auto& list : both) EXPECT_EQ(list.size(), 5u);
}

TEST(TeamStandingsView, LinesItemDataAndTheSixBlocks) {
  TeamStandingsView<TeamStandingRecord> view;
  view.Table = Reversed();
  view.Rows = FormatStandingsRows(view.Table, DefaultTeamTables().TeamLocation, false);
  view.Lists = PlaceInLists(view.Table, kNFC);
  EXPECT_EQ(view.LineCount(0), 5);
  // Line(0, 0) is the best-placed NFC East team. Position 1 holds team 30.
  EXPECT_EQ(view.Line(0, 0).substr(0, 15), "Washington     ");  // team 30 first
  // Item data is the team number less one: 29 for team 30, and 0 for team 1.
  EXPECT_EQ(view.ItemData(0, 0), 29);
  EXPECT_EQ(view.ItemData(0, 4), 0);  // Arizona
  // No line: nothing to open.
  for (auto [list, line] : {std::pair{0, -1}, {0, 5}, {3, 0}, {6, 0}, {-1, 0}}) {
    EXPECT_EQ(view.ItemData(list, line), -1);
    EXPECT_EQ(view.Line(list, line), "");
  }
  // Blocks fills all six divisions from the table, even though Lists was placed for the NFC alone.
  const auto blocks = view.Blocks();
  for (const auto& block : blocks) ASSERT_EQ(block.size(), 5u);
  EXPECT_EQ(blocks[0][0].substr(0, 10), "Washington");
  EXPECT_EQ(blocks[3][4].substr(0, 7), "Buffalo");  // AFC East: 21, 18, 16, 13, 4
}

TEST(LastThreeWeeksStart, TheCurrentWeekAndTheTwoBefore) {
  struct Case {
    bool last3;
    int week;
    int start;
  };
  // A false flag gives 0. Otherwise the start is week - 3, never below 0: week 7 starts at index
  // 4, covering weeks 5, 6 and 7, and week 21 starts at 18.
  for (const Case& c :
       {Case{false, 7, 0}, {true, 7, 4}, {true, 4, 1}, {true, 3, 0}, {true, 1, 0}, {true, 21, 18}})
    EXPECT_EQ(LastThreeWeeksStart(c.last3, c.week), c.start) << c.last3 << " " << c.week;
}

}  // namespace
}  // namespace quarvell
