/*
 * Checks how ProgramState is filled from a program folder and what start-up does to that folder.
 * LoadProgramFiles creates the pool and season files when they are missing and takes defaults for
 * the settings. CreateOutputFolders makes the output folders and reports each one it cannot make.
 * LoadDataFiles clears temporary files left by interrupted saves. Each test works in its own
 * TempFolder, so files written by one test never reach another.
 */
#include "data/program_state.h"

#include <gtest/gtest.h>

#include "support/program_files.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

TEST(ProgramState, EmptyFolderStartsWithEmptyFilesAndDefaults) {
  test::TempFolder folder;
  ProgramState state;
  test::LoadProgramFiles(state, folder.path(), 1 << 24);
  EXPECT_TRUE(fs::exists(folder / "Pool97.dat"));
  EXPECT_TRUE(fs::exists(folder / "1997.NFL"));
  // Loading does not create the settings file, yet IniFile already names the path it will have.
  EXPECT_FALSE(fs::exists(folder / "Vorn97.ini"));
  EXPECT_EQ(state.PoolSize(), 0);
  EXPECT_EQ(state.CurrentWeek, 1);
  EXPECT_EQ(state.IniFile, folder / "Vorn97.ini");
  EXPECT_EQ(state.TeamLocation[1], "Arizona");
  EXPECT_TRUE(state.CurrentSeasonOpen);
  EXPECT_EQ(state.SeasonYear, "1997");
}

TEST(ProgramState, LoadsTheShippedSeason) {
  test::TempFolder folder;
  folder.Write("1997.NFL", test::ShippedFile("1997.NFL"));
  // Only team name 12 and PoolSort are given here; every other value keeps its default.
  folder.Write("Vorn97.ini", "[Team Names]\r\n12=Titans\r\n[Options]\r\nPoolSort=Wins\r\n");
  ProgramState state;
  test::LoadProgramFiles(state, folder.path(), 1 << 24);
  EXPECT_TRUE(state.SeasonGames[0][0].IsGame());
  EXPECT_EQ(state.TeamNames[12], "Titans");
  EXPECT_EQ(state.PoolSort, "Wins");
}

}  // namespace quarvell

namespace quarvell {

TEST(ProgramState, OutputFoldersAreMadeWhereMissing) {
  test::TempFolder folder;
  fs::create_directory(folder / "Webpages");
  folder.Write("Webpages/index.htm", "kept");
  // An empty failure list means every folder exists afterwards; an existing folder is left as it
  // is, contents included.
  EXPECT_TRUE(CreateOutputFolders(folder.path()).empty());
  EXPECT_TRUE(fs::is_directory(folder / "TxtFiles"));
  EXPECT_EQ(folder.Read("Webpages/index.htm"), "kept");

  test::TempFolder blocked;
  blocked.Write("TxtFiles", "a file in the way");
  // A plain file named TxtFiles cannot become a folder, so only that name is reported, and
  // Webpages is still made.
  const auto failures = CreateOutputFolders(blocked.path());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Name, "TxtFiles");
  EXPECT_EQ(failures[0].Reason, "a file of that name is in the way");
  EXPECT_TRUE(fs::is_directory(blocked / "Webpages"));
}

}  // namespace quarvell

namespace quarvell {

// The start-up removes what saves killed part-way left in the three folders it writes, and
// nothing else.
TEST(ProgramState, StartUpRemovesStaleTemporaryFiles) {
  test::TempFolder folder;
  fs::create_directory(folder / "TxtFiles");
  fs::create_directory(folder / "Webpages");
  // Names of the form .NAME.<suffix>.tmp are removed in each folder, and Temp.dat only in the
  // program folder; .Pool97.dat.tmp lacks the middle part and so is kept.
  for (const char* name :
       {".Pool97.dat.0badf00d.tmp", "Temp.dat", "TxtFiles/.PStnd5.txt.12345678.tmp",
        "Webpages/.standing.htm.9abcdef0.tmp", "TxtFiles/Temp.dat", "notes.txt", ".Pool97.dat.tmp"})
    folder.Write(name, "left");
  ProgramState state;
  LoadDataFiles(state, folder.path());
  for (const char* gone :
       {".Pool97.dat.0badf00d.tmp", "Temp.dat", "TxtFiles/.PStnd5.txt.12345678.tmp",
        "Webpages/.standing.htm.9abcdef0.tmp"})
    EXPECT_FALSE(fs::exists(folder / gone)) << gone;
  // "Temp.dat" is the player files' temporary file only in the program folder.
  for (const char* kept : {"TxtFiles/Temp.dat", "notes.txt", ".Pool97.dat.tmp"})
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
}

}  // namespace quarvell
