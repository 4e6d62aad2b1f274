// The statpaks' week steps over the whole season: taking weeks away and adding them again
// always leaves the tables as a fresh load at that week makes them. And the whole-season
// fixture's committed files are what its generator writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/season_file.h"
#include "poolstats/player_statpak.h"
#include "poolstats/pool_statpak.h"
#include "support/full_season_fixture.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUARVELL_SOURCE_DIR;

ProgramState FullSeasonState(const char* pointSpreads, const char* poolSort) {
  ProgramState s;
  s.SeasonGames = test::FullSeasonFixtureSeason(LoadSeasonFile(kSource / "data/1997.NFL").Games);
  // Spreads on every game, so that both grading modes have results to settle.
  for (int w = 0; w < kWeeks; ++w)
    for (int g = 0; g < kSlots; ++g)
      s.SeasonGames[w][g].AwaySpread = static_cast<float>((w + g) % 8);
  s.PoolPlayers = test::FullSeasonFixturePool(s.SeasonGames);
  s.PointSpreads = pointSpreads;
  s.PoolSort = poolSort;
  s.SecondaryTB = "Monday";
  s.CurrentWeek = kWeeks;
  return s;
}

// Everything a fresh load at `week` shows equals what the stepped tables show.
void ExpectFreshLoad(ProgramState& s, const PlayerStatPak& stepped, const PoolStatPak& steppedPool,
                     int week) {
  s.CurrentWeek = week;
  const PlayerStatPak fresh(s);
  ASSERT_EQ(stepped.Table().ScoredThrough(), week);
  for (std::size_t p = 0; p < s.PoolPlayers.size(); ++p) {
    const StatPakRow& a = stepped.Table().Rows()[p];
    const StatPakRow& b = fresh.Table().Rows()[p];
    for (int w = 0; w < week; ++w)
      ASSERT_EQ(stepped.Table().Entry(static_cast<int>(p), w),
                fresh.Table().Entry(static_cast<int>(p), w))
          << "player " << p << " week " << w + 1 << " at week " << week;
    EXPECT_EQ(a.RunningWins, b.RunningWins);
    EXPECT_EQ(a.RunningLosses, b.RunningLosses);
    EXPECT_EQ(a.RunningTies, b.RunningTies);
    EXPECT_EQ(a.RunningPoints, b.RunningPoints);
    EXPECT_EQ(a.RunningTiebreak, b.RunningTiebreak);
    EXPECT_EQ(a.WeeksPlayed, b.WeeksPlayed);
  }
  const PoolStatPak freshPool(s);
  EXPECT_EQ(steppedPool.PoolStatLines(), freshPool.PoolStatLines()) << "at week " << week;
  EXPECT_EQ(steppedPool.Labels().Tb, freshPool.Labels().Tb);
  EXPECT_EQ(steppedPool.Totals().RunningHalfPoints, freshPool.Totals().RunningHalfPoints);
}

TEST(StatPakSteps, RemovingAndAddingEachWeekEqualsAFreshLoad) {
  for (const char* spreads : {"No", "Yes"}) {
    for (const char* poolSort : {"Confidence", "WinPct"}) {
      ProgramState s = FullSeasonState(spreads, poolSort);
      PlayerStatPak stepped(s);
      PoolStatPak steppedPool(s);
      for (int week = kWeeks - 1; week >= 1; --week) {
        s.CurrentWeek = week;
        stepped.FollowCurrentWeek();
        steppedPool.FollowCurrentWeek();
        ExpectFreshLoad(s, stepped, steppedPool, week);
      }
      for (int week = 2; week <= kWeeks; ++week) {
        s.CurrentWeek = week;
        stepped.FollowCurrentWeek();
        steppedPool.FollowCurrentWeek();
        ExpectFreshLoad(s, stepped, steppedPool, week);
      }
    }
  }
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(FullSeasonFixture, CommittedFilesAreWhatTheGeneratorWrites) {
  const fs::path fixture = kSource / "tests/scenarios/fixtures/full_season";
  test::TempFolder folder;
  test::WriteFullSeasonFixture(kSource / "data/1997.NFL", folder.path());
  for (const char* name : {"1997.NFL", "Pool97.dat", "Vorn97.ini"})
    EXPECT_EQ(folder.Read(name), Bytes(fixture / name))
        << name << " differs: run make_full_season_fixture data/1997.NFL " << fixture.string();
}

// Every player picks in every week but one at most; the post season has games and results.
TEST(FullSeasonFixture, PicksAllSeason) {
  const SeasonGames season =
      test::FullSeasonFixtureSeason(LoadSeasonFile(kSource / "data/1997.NFL").Games);
  const auto pool = test::FullSeasonFixturePool(season);
  ASSERT_EQ(pool.size(), 12u);
  for (int w = 17; w < kWeeks; ++w) EXPECT_TRUE(season[w][0].IsPlayed()) << "week " << w + 1;
  for (const PlayerRecord& p : pool) {
    int weeks = 0;
    for (int w = 0; w < kWeeks; ++w) weeks += p.Picks[static_cast<std::size_t>(w)][0] != 0;
    EXPECT_GE(weeks, kWeeks - 1) << p.Name;
  }
}

}  // namespace
}  // namespace quarvell
