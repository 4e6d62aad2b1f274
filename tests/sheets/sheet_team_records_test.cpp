// The team records of the pick sheets: the engine's straight-up overall counts.
#include "sheets/sheet_team_records.h"

#include <gtest/gtest.h>

#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::PlayedGame;
using test::ScheduledGame;

TEST(SheetTeamRecords, NoScoreYetGivesEveryTeamNoRecord) {
  SeasonGames games{};
  games[0][0] = ScheduledGame(8, 16, 0, 3);
  SheetTeamRecords records{};
  TallyTeamRecords(records, games, 0, 0);
  for (int t = 1; t <= 30; ++t) EXPECT_EQ(records[t], (SheetTeamRecord{t, 0, 0, 0})) << t;
  EXPECT_EQ(records[0], SheetTeamRecord{});
  EXPECT_EQ(RecordCounts(records, 8), "0-0-0");
}

TEST(SheetTeamRecords, CountWinsLossesAndTiesOfTheRangeOnly) {
  SeasonGames games{};
  games[0][0] = PlayedGame(8, 16, 20, 17);  // Dallas beats Miami
  games[0][1] = PlayedGame(6, 11, 17, 17);  // a tie
  games[0][2] = PlayedGame(1, 4, 0, 0);     // 0-0: not played
  games[1][0] = PlayedGame(16, 8, 24, 10);  // week 2: Miami beats Dallas
  games[2][0] = PlayedGame(8, 6, 30, 3);    // week 3: after the range
  games[1][1] = PlayedGame(40, 8, 3, 10);   // a team number outside 1..30
  SheetTeamRecords records{};
  TallyTeamRecords(records, games, 0, 1);
  EXPECT_EQ(RecordCounts(records, 8), "2-1-0");
  EXPECT_EQ(RecordCounts(records, 16), "1-1-0");
  EXPECT_EQ(RecordCounts(records, 6), "0-0-1");
  EXPECT_EQ(RecordCounts(records, 11), "0-0-1");
  EXPECT_EQ(RecordCounts(records, 1), "0-0-0");
  EXPECT_EQ(RecordCounts(records, 4), "0-0-0");
  EXPECT_EQ(records[0], SheetTeamRecord{});
  EXPECT_EQ(RecordCounts(records, 0), "");
  EXPECT_EQ(RecordCounts(records, 31), "");
}

}  // namespace
}  // namespace quarvell
