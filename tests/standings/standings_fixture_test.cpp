// The standings scenario's program folder: the committed files are what the generator
// writes, and the pool ties on every key the standings order by.

#include "support/standings_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "data/program_state.h"
#include "data/settings.h"
#include "standings/pool_standings.h"
#include "support/program_files.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

// Fixture paths are built from QUARVELL_SOURCE_DIR, so the tests compare against the files
// committed in the source tree.
const fs::path kSource = QUARVELL_SOURCE_DIR;
const fs::path kFixture = kSource / "tests/scenarios/fixtures/standings";

// Reads the whole file in binary mode, so line endings and every byte are compared exactly.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(StandingsFixture, CommittedFilesAreWhatTheGeneratorWrites) {
  test::TempFolder folder;
  // Regenerates all three files into a fresh temporary folder. Each one must then match its
  // committed copy byte for byte.
  test::WriteStandingsFixture(kSource / "data/1997.NFL", folder.path());
  for (const char* name : {"1997.NFL", "Pool97.dat", "Vorn97.ini"})
    EXPECT_EQ(folder.Read(name), Bytes(kFixture / name))
        << name << " differs: run make_standings_fixture data/1997.NFL " << kFixture.string();
}

// Pairs of listed players equal on one key and different on another.
template <class Equal, class Differ>
bool SomePair(const std::vector<StandingsRow>& rows, Equal equal, Differ differ) {
  // Each unordered pair is tried once (j > i), rows not played this week are skipped, and the
  // first match returns true. For example, TPts 10 and 10 with TW 3 and 4 passes tpts/tw.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].PlayedWeek && rows[j].PlayedWeek && equal(rows[i]) == equal(rows[j]) &&
          differ(rows[i]) != differ(rows[j]))
        return true;
  return false;
}

TEST(StandingsFixture, TiesOnEveryKey) {
  test::TempFolder folder;
  for (const char* name : {"1997.NFL", "Pool97.dat", "Vorn97.ini"})
    fs::copy_file(kFixture / name, folder / name);
  ProgramState s;
  test::LoadProgramFiles(s, folder.path(), 1 << 24);
  // These asserts stop the test if the pool is not the expected one, since the tie checks below
  // only hold for this data.
  ASSERT_EQ(s.PoolSize(), 14);
  ASSERT_EQ(s.CurrentWeek, 5);
  ASSERT_EQ(s.PointSpreads, "Yes");
  PoolStandings standings(s);
  const auto& rows = standings.Grading().Rows;

  auto tw = [](const StandingsRow& r) { return r.TW; };
  auto tpct = [](const StandingsRow& r) { return r.TPct; };
  auto tpts = [](const StandingsRow& r) { return r.TPts; };
  auto w = [](const StandingsRow& r) { return r.W; };
  auto pct = [](const StandingsRow& r) { return r.Pct; };
  auto pts = [](const StandingsRow& r) { return r.Pts; };
  auto tb = [](const StandingsRow& r) { return r.TB; };
  auto player = [](const StandingsRow& r) { return r.Player; };
  EXPECT_TRUE(SomePair(rows, tpts, tw)) << "equal points, different wins";
  EXPECT_TRUE(SomePair(rows, tw, tpts)) << "equal wins, different points";
  EXPECT_TRUE(SomePair(rows, tpct, tpts)) << "equal percentages, different points";
  EXPECT_TRUE(SomePair(rows, w, pts)) << "equal week wins";
  EXPECT_TRUE(SomePair(rows, pct, tb)) << "equal week percentages";
  EXPECT_TRUE(SomePair(rows, pts, tb)) << "equal week points, different Monday differences";
  EXPECT_TRUE(SomePair(rows, tb, tpts)) << "equal Monday differences";
  // Equal on everything: told apart by name only.
  EXPECT_TRUE(SomePair(
      rows,
      [](const StandingsRow& r) { return std::tuple(r.TW, r.TL, r.TT, r.TPts, r.W, r.Pts, r.TB); },
      player));

  // Each false flag adds 1. The pool must have two players without picks this week, one of whom
  // never played in the range.
  int notThisWeek = 0, never = 0;
  for (const StandingsRow& r : rows) {
    notThisWeek += !r.PlayedWeek;
    never += !r.PlayedRange;
  }
  EXPECT_EQ(notThisWeek, 2);
  EXPECT_EQ(never, 1);
  std::set<int> ranks;
  for (const StandingsRow& r : rows) ranks.insert(r.SRank);
  // Fewer distinct ranks than rows means at least two rows share an SRank.
  EXPECT_LT(ranks.size(), rows.size());  // shared ranks
}

}  // namespace
}  // namespace quarvell
