/*
 * Checks NflAnalyzer, the model behind the analyzer window. It runs an analysis when built and
 * again after each option choice or accepted week step, and it keeps the listed lines and the hit
 * list of the last run. It also writes its end week back into the shared ProgramState as
 * CurrentWeek. Runs() counts the analyses, so the tests can show two things: toggling the expanded
 * list reformats the last run without a new one, and change-box texts take effect only at the next
 * run. BuildAnalyzerMarqueeText, the one-week results line, is tested at the end.
 */
#include "analyzer/nfl_analyzer.h"

#include <gtest/gtest.h>

#include "data/season_file.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::CodedGame;

// The default team tables are copied into ProgramState's TeamTables base before the season is
// loaded, and CurrentWeek becomes the analyzer's end week.
ProgramState Season1996(int currentWeek) {
  ProgramState state;
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  state.SeasonGames = DecodeSeason(test::ShippedFile("1996.NFL"));
  state.CurrentWeek = currentWeek;
  return state;
}

TEST(NflAnalyzer, OpensWithOneRunOfTheFirstOptions) {
  ProgramState state = Season1996(17);
  NflAnalyzer analyzer(state);
  EXPECT_EQ(analyzer.Runs(), 1);
  EXPECT_EQ(analyzer.StartWeek(), 1);
  EXPECT_EQ(analyzer.EndWeek(), 17);
  EXPECT_EQ(analyzer.LeagueText(), "All Games");
  EXPECT_EQ(analyzer.HomeAwayText(), "All Games");
  EXPECT_EQ(analyzer.FavUndText(), "All Games");
  EXPECT_EQ(analyzer.PointSpreadText(), "Not Used");
  EXPECT_EQ(analyzer.BenchmarkText(), "vs. Own Regular Season Record");
  EXPECT_EQ(analyzer.ChangeText(0), "+100");
  // The summary has nine lines: the NFC and its three divisions, an empty line, then the AFC and
  // its three divisions; each non-empty line is 55 characters wide.
  ASSERT_EQ(analyzer.Lines().size(), 9u);
  EXPECT_EQ(analyzer.Lines()[4], "");
  EXPECT_EQ(analyzer.Lines()[0].substr(0, 14), "NFC           ");
  EXPECT_EQ(analyzer.Lines()[1].substr(0, 14), " East         ");
  EXPECT_EQ(analyzer.Lines()[5].substr(0, 14), "AFC           ");
  for (const std::string& line : analyzer.Lines())
    EXPECT_TRUE(line.empty() || line.size() == 55) << line;
  EXPECT_EQ(analyzer.Hits(), std::vector<std::string>{"0"});  // nobody at exactly +100
}

TEST(NflAnalyzer, EveryEventRunsAgainAndExpandingDoesNot) {
  ProgramState state = Season1996(17);
  NflAnalyzer analyzer(state);
  // Five choices after the opening run make six runs; the integers are option indexes, the same
  // ones the window's option buttons use.
  analyzer.ChooseBenchmark(2);
  analyzer.SetPointSpread(true);
  analyzer.ChooseGames(1);
  analyzer.ChooseSide(1);
  analyzer.ChooseRole(2);
  EXPECT_EQ(analyzer.Runs(), 6);
  EXPECT_EQ(analyzer.BenchmarkText(), "NFL's Record vs. Handicapping Categories");
  EXPECT_EQ(analyzer.PointSpreadText(), "In Use");
  EXPECT_EQ(analyzer.LeagueText(), "Non Division Games");
  EXPECT_EQ(analyzer.HomeAwayText(), "Home Games");
  EXPECT_EQ(analyzer.FavUndText(), "As Underdogs");

  const std::vector<std::string> summary = analyzer.Lines();
  // Expanding reuses the last run, so Runs() stays 6 and the summary lines reappear inside the
  // 45-line list.
  analyzer.ToggleExpanded();
  EXPECT_EQ(analyzer.Runs(), 6);
  ASSERT_EQ(analyzer.Lines().size(), 45u);
  EXPECT_EQ(analyzer.Lines()[0], summary[0]);
  EXPECT_EQ(analyzer.Lines()[2], summary[1]);  // NFC East after an empty line
  analyzer.ToggleExpanded();
  // Toggling back gives the summary again, line for line.
  EXPECT_EQ(analyzer.Lines(), summary);
}

TEST(NflAnalyzer, ExpandedListsEachDivisionInRankingOrder) {
  ProgramState state;
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  // End week 1 covers week index 0, where both games are.
  state.CurrentWeek = 1;
  state.SeasonGames[0][0] = CodedGame(30, 23, 17, 10);      // Washington beats Philadelphia
  state.SeasonGames[0][1] = CodedGame(1, 8, 14, 10, 0, 0);  // Arizona beats Dallas
  NflAnalyzer analyzer(state);
  analyzer.ToggleExpanded();
  const std::vector<std::string>& lines = analyzer.Lines();
  // NFC, empty, East, then its five teams: the winners by team number, then fewer losses.
  EXPECT_EQ(lines[3].substr(0, 15), "  Arizona      ");
  EXPECT_EQ(lines[4].substr(0, 15), "  Washington   ");
  EXPECT_EQ(lines[5].substr(0, 15), "  NY Giants    ");
  EXPECT_EQ(lines[6].substr(0, 15), "  Dallas       ");
  EXPECT_EQ(lines[7].substr(0, 15), "  Philadelphia ");
}

TEST(NflAnalyzer, WeekStepsBeepAtTheLimitsAndEndWeekIsCurrentWeek) {
  ProgramState state = Season1996(5);
  NflAnalyzer analyzer(state);
  // The start week is already 1, so the step is refused and returns false; StepEndWeek from 5
  // succeeds and writes 4 back to the shared state.
  EXPECT_FALSE(analyzer.StepStartWeek(-1));
  EXPECT_TRUE(analyzer.StepEndWeek(-1));
  EXPECT_EQ(state.CurrentWeek, 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(analyzer.StepEndWeek(-1));
  // The end week stops at 1. The four accepted steps and the opening run make five runs; refused
  // steps run nothing.
  EXPECT_FALSE(analyzer.StepEndWeek(-1));
  EXPECT_EQ(analyzer.Runs(), 5);
  // The start may pass the end: an empty range, every record zero.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(analyzer.StepStartWeek(1));
  // Twenty steps take the start from 1 to 21, where it stops.
  EXPECT_FALSE(analyzer.StepStartWeek(1));
  EXPECT_EQ(analyzer.StartWeek(), 21);
  EXPECT_EQ(analyzer.Lines()[0], "NFC              0   0 0   0.0     0    0    0.0    0.0");
}

TEST(NflAnalyzer, ChangeBoxesAreReadAtTheNextRun) {
  ProgramState state = Season1996(17);
  NflAnalyzer analyzer(state);
  // A change box's text is stored at once but read only when the next run starts, so the hits
  // still show the opening range.
  analyzer.SetChangeText(0, "-100");
  EXPECT_EQ(analyzer.Hits(), std::vector<std::string>{"0"});
  analyzer.ChooseRole(0);
  // ChooseRole(0) runs again with the range -100..+100, taking all 30 teams.
  EXPECT_EQ(analyzer.Hits().size(), 1u + 30);  // every change is 0 in this category
  // Each of these reads as a number within ±100: empty or sign-only text and "abc" as 0, "5-3" as
  // 5.
  for (const char* text : {"", "+", "-", "5-3", "abc", "100", "-100"}) {
    analyzer.SetChangeText(1, text);
    EXPECT_TRUE(analyzer.ChangeInRange(1)) << text;
  }
  for (const char* text : {"150", "-150", "101"}) {
    analyzer.SetChangeText(1, text);
    EXPECT_FALSE(analyzer.ChangeInRange(1)) << text;
    // An out-of-range text is kept as typed, not clipped.
    EXPECT_EQ(analyzer.ChangeText(1), text);
  }
}

TEST(AnalyzerMarqueeText, PlayedHalfPlayedAndEmptyWeeks) {
  const TeamTable& where = DefaultTeamTables().TeamLocation;
  SeasonGames games{};
  // Week index 2 holds two played games and a tie; each game ends in " ** " and the line opens
  // with two blanks.
  games[2][0] = CodedGame(8, 20, 24, 20);
  games[2][1] = CodedGame(16, 23, 20, 27);
  games[2][2] = CodedGame(4, 6, 10, 10);  // a tie: the home team first
  EXPECT_EQ(BuildAnalyzerMarqueeText(games, 2, where),
            "  Dallas 24 NY Giants 20 ** Philadelphia 27 Miami 20 ** Buffalo 10 Chicago 10 ** ");
  // A game not yet played shows its teams joined by "at", with no scores.
  games[2][1] = test::ScheduledGame(16, 23);
  EXPECT_EQ(BuildAnalyzerMarqueeText(games, 2, where),
            "  Dallas 24 NY Giants 20 ** Philadelphia at Miami ** Buffalo 10 Chicago 10 ** ");
  // A week with no games gives the fixed notice, padded with blanks.
  EXPECT_EQ(BuildAnalyzerMarqueeText(games, 3, where),
            "NO GAMES SCHEDULED FOR THIS WEEK              ");
}

}  // namespace
}  // namespace quarvell
