// Data files reached through symbolic links, as a pool folder kept on a shared drive has them:
// every save writes through the link into the file it names, and the link stays.
#include <gtest/gtest.h>

#include "data/data_saves.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;
namespace {

TEST(LinkedFiles, SavesWriteThroughTheLinksToTheirTargets) {
  test::TempFolder folder;
  fs::create_directories(folder / "program");
  fs::create_directories(folder / "shared");
  PlayerRecord player;
  player.SetName("Pat");
  std::string pool(kPlayerRecordSize, '\0');
  EncodePlayer(player, pool.data());
  folder.Write("shared/1997.NFL", test::ShippedFile("1997.NFL"));
  folder.Write("shared/Pool97.dat", pool);
  folder.Write("shared/Vorn97.ini", "[Quarvell]\r\nCurrentWeek=7\r\n");
  for (const char* name : {"1997.NFL", "Pool97.dat", "Vorn97.ini"})
    fs::create_symlink(fs::path("..") / "shared" / name, folder / "program" / name);

  ProgramState state;
  LoadDataFiles(state, folder / "program");
  ASSERT_EQ(state.PoolSize(), 1);
  state.SeasonGames[0][0].HomeScore = 42;
  state.PoolPlayers[0].SetName("Robin");
  ASSERT_TRUE(SaveCurrentSeason(state, state.SeasonGames));
  ASSERT_TRUE(RewritePool(state, state.PoolPlayers));
  ASSERT_TRUE(SaveSetting(state, "Quarvell", "CurrentWeek", 8L));

  for (const char* name : {"1997.NFL", "Pool97.dat", "Vorn97.ini"})
    EXPECT_TRUE(fs::is_symlink(folder / "program" / name)) << name;
  EXPECT_EQ(folder.Read("shared/1997.NFL"), EncodeSeason(state.SeasonGames));
  std::string rewritten(kPlayerRecordSize, '\0');
  EncodePlayer(state.PoolPlayers[0], rewritten.data());
  EXPECT_EQ(folder.Read("shared/Pool97.dat"), rewritten);
  EXPECT_EQ(folder.Read("shared/Vorn97.ini"), "[Quarvell]\r\nCurrentWeek=8\r\n");
}

}  // namespace
}  // namespace quarvell
