/*
 * Checks the analyzer's arithmetic. Analyze builds the regular-season benchmark and the category
 * records for one range of week indexes. CalcAnalyzerTotals then combines them into conference and
 * division records, each team's percentage change against the chosen benchmark, and the hit list
 * of teams whose change lies in a range. Cases run on the shipped 1996 season and on seasons of
 * one to three coded games. ReadChangeBox, which turns a change box's text into a number, is
 * tested on its own.
 */
#include "analyzer/analyzer_totals.h"

#include <gtest/gtest.h>

#include "data/season_file.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::CodedGame;

// Team names for the hit list come from the default location table.
const TeamTable& Where() { return DefaultTeamTables().TeamLocation; }

struct Analysis {
  AnalyzerTeams Teams;
  RegularSeasonBenchmark Regular;
  AnalyzerTotals Totals;
};

// Week arguments are week indexes: 0 to 16 is weeks 1 to 17, and the defaults are 0 and 20. The
// benchmark and the category records must both exist before the totals, which read them;
// BuildCategoryRecords fills run.Teams in place.
Analysis Analyze(const SeasonGames& games, const AnalyzerCategory& category,
                 AnalyzerBenchmark benchmark, float minChange = 100, float maxChange = 100,
                 int wkStart = 0, int wkEnd = 20) {
  Analysis run;
  run.Regular = BuildRegSeasonBenchmark(games, wkStart, wkEnd);
  BuildCategoryRecords(games, wkStart, wkEnd, category, run.Teams);
  run.Totals = CalcAnalyzerTotals(run.Teams, run.Regular, benchmark, minChange, maxChange, Where());
  return run;
}

// The 1996 season as shipped, weeks 1 to 17.
class Totals1996 : public ::testing::Test {
 protected:
  SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
};

TEST_F(Totals1996, AllGamesStraightUpEqualsTheBenchmark) {
  // The empty category takes every game straight up, so each team's category record is its own
  // regular-season record and every change is 0; the hit range 0..0 then takes all teams.
  const Analysis run = Analyze(games, {}, AnalyzerBenchmark::RegularSeason, 0, 0, 0, 16);
  EXPECT_EQ(run.Regular.Teams[8].Wins, 10);  // Dallas 10-6
  EXPECT_EQ(run.Regular.Teams[8].Losses, 6);
  for (int t = 1; t <= kTeams; ++t) {
    EXPECT_EQ(run.Teams[static_cast<std::size_t>(t)].PctChange, 0) << t;
    EXPECT_EQ(run.Teams[static_cast<std::size_t>(t)].Pct,
              run.Regular.Teams[static_cast<std::size_t>(t)].Pct);
  }
  for (const auto& d : run.Totals.Divisions) EXPECT_EQ(d.PctChange, 0);
  for (const auto& c : run.Totals.Conferences) EXPECT_EQ(c.PctChange, 0);
  // Every team's change is 0, so every team is a hit of 0..0; the count comes first.
  ASSERT_EQ(run.Totals.Hits.size(), 31u);
  // Entry 0 is the hit count as text, and the names follow, here from Arizona to Washington.
  EXPECT_EQ(run.Totals.Hits[0], "30");
  EXPECT_EQ(run.Totals.Hits[1], "Arizona");
  EXPECT_EQ(run.Totals.Hits[30], "Washington");
}

TEST_F(Totals1996, LeagueBenchmarkOfEveryGameIsExactlyHalf) {
  for (bool spread : {false, true}) {
    const Analysis run = Analyze(games, {.AgainstSpread = spread}, AnalyzerBenchmark::LeagueHC);
    // Every game adds a win to one side and a loss to the other, or a tie to both, so over the
    // whole league the record is exactly 50 %, straight up or against the spread.
    EXPECT_EQ(run.Totals.LeaguePct, 50.0f);
    EXPECT_EQ(run.Teams[8].PctChange, run.Teams[8].Pct - 50.0f);
  }
}

TEST(AnalyzerTotals, ConferenceBenchmarkAndGroups) {
  SeasonGames games{};
  games[0][0] = CodedGame(8, 20, 24, 20);   // NFC East: Dallas beats the NY Giants
  games[0][1] = CodedGame(16, 23, 20, 27);  // Philadelphia (NFC) wins at Miami (AFC)
  games[0][2] = CodedGame(4, 13, 10, 10);   // AFC East tie
  const Analysis run = Analyze(games, {}, AnalyzerBenchmark::ConferenceHC);
  const AnalyzerRecord& nfc = run.Totals.Conferences[kNfc];
  const AnalyzerRecord& afc = run.Totals.Conferences[kAfc];
  // The NFC has Dallas's and Philadelphia's wins and the NY Giants' loss, 2-1-0, so 200/3 %; the
  // AFC has Miami's loss and two ties, 0-1-2, and with a tie counted as half a win that gives
  // 100/3 %.
  EXPECT_EQ(nfc.Wins, 2);
  EXPECT_EQ(nfc.Losses, 1);
  EXPECT_EQ(afc.Losses, 1);
  EXPECT_EQ(afc.Ties, 2);
  EXPECT_FLOAT_EQ(nfc.Pct, 200.0f / 3);
  EXPECT_FLOAT_EQ(afc.Pct, 100.0f / 3);
  EXPECT_EQ(nfc.PctChange, 0);
  EXPECT_EQ(afc.PctChange, 0);
  // NFC East scored 24 (Dallas), 20 (NY Giants) and 27 (Philadelphia); AFC East allowed 27 (Miami)
  // and 10 to each side of the tie.
  EXPECT_EQ(run.Totals.Divisions[0].PointsFor, 24 + 20 + 27);      // NFC East
  EXPECT_EQ(run.Totals.Divisions[3].PointsAgainst, 27 + 10 + 10);  // AFC East
  // Dallas, 100 %, against the NFC; Buffalo, 50 %, against the AFC.
  EXPECT_FLOAT_EQ(run.Teams[8].PctChange, 100 - 200.0f / 3);
  // Buffalo's tie, 50 %, minus the AFC's 100/3 % gives about +16.7.
  EXPECT_FLOAT_EQ(run.Teams[4].PctChange, 50 - 100.0f / 3);
  // The benchmark's tie: each side its own score.
  EXPECT_EQ(run.Regular.Teams[4].Ties, 1);
  // Team 13's points for hold its own 10 from the tie.
  EXPECT_EQ(run.Regular.Teams[13].PointsFor, 10);
}

TEST(AnalyzerTotals, HitsIncludeBothEnds) {
  SeasonGames games{};
  games[0][0] = CodedGame(8, 20, 24, 20);
  // League benchmark 50: Dallas +50, the NY Giants -50, every other team -50 (no games, 0 %).
  const Analysis run = Analyze(games, {}, AnalyzerBenchmark::LeagueHC, -50, 50);
  EXPECT_EQ(run.Totals.Hits.size(), 31u);
  // Both ends count: with the range 50..50, Dallas at exactly +50 is the only hit.
  const Analysis top = Analyze(games, {}, AnalyzerBenchmark::LeagueHC, 50, 50);
  EXPECT_EQ(top.Totals.Hits, (std::vector<std::string>{"1", "Dallas"}));
  // A minimum just above +50 leaves no hit, and the list holds the count alone.
  const Analysis none = Analyze(games, {}, AnalyzerBenchmark::LeagueHC, 50.1f, 100);
  EXPECT_EQ(none.Totals.Hits, std::vector<std::string>{"0"});
}

TEST(AnalyzerTotals, AnEmptyRangeIsAllZero) {
  SeasonGames games{};
  games[0][0] = CodedGame(8, 20, 24, 20);
  // Starting at index 1 skips the only game, which is in index 0, so nothing is counted and every
  // percentage, the league's included, reports 0.
  const Analysis run = Analyze(games, {}, AnalyzerBenchmark::LeagueHC, -100, 100, 1, 20);
  EXPECT_EQ(run.Totals.LeaguePct, 0);
  for (int t = 1; t <= kTeams; ++t) {
    EXPECT_EQ(run.Teams[static_cast<std::size_t>(t)].Pct, 0);
    EXPECT_EQ(run.Teams[static_cast<std::size_t>(t)].PctChange, 0);
  }
  for (const auto& c : run.Totals.Conferences) EXPECT_EQ(c.PctChange, 0);
}

TEST(ReadChangeBox, TheLeadingNumber) {
  // The leading number is read: an optional sign, digits and one decimal point, up to the first
  // other character. Text with no digits gives 0, and values beyond ±100 come back unclipped.
  const std::pair<const char*, float> cases[] = {
      {"", 0},        {"+", 0},        {"-", 0},       {"5-3", 5}, {"abc", 0}, {"+100", 100},
      {"-150", -150}, {"12.5", 12.5f}, {"-.5", -0.5f}, {".", 0},   {"7.", 7},  {"3x", 3}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadChangeBox(text), value) << text;
}

}  // namespace
}  // namespace quarvell
