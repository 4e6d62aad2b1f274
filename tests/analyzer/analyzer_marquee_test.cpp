/*
 * Tests AnalyzerMarquee, a one-row game scroller. It is built from the season's games, the team
 * location names, a starting week and a fourth value that decides whether the grid starts shown.
 * The fixture holds a tie in week 1, an unplayed Chicago at Green Bay game in week 2 and a Green
 * Bay win in week 21, and leaves week 3 empty.
 */
#include "analyzer/analyzer_marquee.h"

#include <gtest/gtest.h>

#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::PlayedGame;
using test::ScheduledGame;

class AnalyzerMarqueeRow : public ::testing::Test {
 protected:
  AnalyzerMarqueeRow() {
    games[0][0] = PlayedGame(8, 20, 17, 17);  // a tie: the home team first
    games[1][3] = ScheduledGame(11, 6);
    games[20][14] = PlayedGame(11, 18, 35, 21);
  }
  SeasonGames games{};
  TeamTable locations = DefaultTeamTables().TeamLocation;
};

TEST_F(AnalyzerMarqueeRow, OpensOnTheCurrentWeekWithTheGridByTheColours) {
  const AnalyzerMarquee row(games, locations, 1, 256);
  EXPECT_EQ(row.ViewWeek(), 1);
  EXPECT_EQ(row.MarqueeText(), "  Dallas 17 NY Giants 17 ** ");
  EXPECT_TRUE(row.GridShown());
  EXPECT_STREQ(row.GridCaption(), "Hide &Grid");
  EXPECT_TRUE(row.MarqueeShown());
  EXPECT_STREQ(row.MarqueeCaption(), "Hide &Marquee");
  const AnalyzerMarquee colourful(games, locations, 21, 65536);
  EXPECT_FALSE(colourful.GridShown());
  EXPECT_STREQ(colourful.GridCaption(), "Show &Grid");
  EXPECT_EQ(colourful.MarqueeText(), "  Green Bay 35 New England 21 ** ");
}

TEST_F(AnalyzerMarqueeRow, ViewWeekStepsWithinOneTo21AndBuildsItsMessage) {
  AnalyzerMarquee row(games, locations, 1, 256);
  // A step that would leave weeks 1 to 21 returns false and keeps the week; ViewWeekIndex is
  // zero-based, so it reads 1 for week 2.
  EXPECT_FALSE(row.StepViewWeek(-1));
  EXPECT_EQ(row.ViewWeek(), 1);
  EXPECT_TRUE(row.StepViewWeek(+1));
  EXPECT_EQ(row.ViewWeekIndex(), 1);
  EXPECT_EQ(row.MarqueeText(), "  Chicago at Green Bay ** ");
  EXPECT_TRUE(row.StepViewWeek(+1));
  EXPECT_EQ(row.MarqueeText(), "NO GAMES SCHEDULED FOR THIS WEEK              ");
  AnalyzerMarquee last(games, locations, 21, 256);
  EXPECT_FALSE(last.StepViewWeek(+1));
  EXPECT_EQ(last.ViewWeek(), 21);
}

TEST_F(AnalyzerMarqueeRow, GridAndRowToggle) {
  AnalyzerMarquee row(games, locations, 5, 256);
  // Each toggle flips its flag and switches the caption between Hide and Show, so two ToggleShown
  // calls restore the start.
  row.ToggleGrid();
  row.ToggleShown();
  EXPECT_FALSE(row.GridShown());
  EXPECT_STREQ(row.MarqueeCaption(), "Show &Marquee");
  row.ToggleShown();
  EXPECT_STREQ(row.MarqueeCaption(), "Hide &Marquee");
}

}  // namespace
}  // namespace quarvell
