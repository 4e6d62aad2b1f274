/*
 * Checks loading and saving of the digital pool's player file, Digital.dat in the program folder.
 * Each record is 20 bytes: an 18-byte blank-padded name, a team byte, and a byte read into
 * DigitsSeen. LoadDigitalPlayers creates a missing file and reports an unreadable one, and
 * SaveDigitalPlayers writes through Temp.dat and refuses to replace a file whose load failed.
 */
#include "sidepools/digital_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/program_state.h"
#include "sidepools/digital_records.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

std::string Record(const std::string& name, int team, int seen = 0) {
  return test::DigitalRecordBytes(name, team, seen);
}

class DigitalFile : public ::testing::Test {
 protected:
  // Loads and saves look in state.ProgramFolder, so it must point at the temporary folder.
  DigitalFile() { state.ProgramFolder = folder.path(); }
  test::TempFolder folder;
  ProgramState state;
};

TEST_F(DigitalFile, MissingFileIsAnEmptyPoolAndIsCreated) {
  const DigitalLoad load = LoadDigitalPlayers(state);
  EXPECT_TRUE(load.Players.empty());
  EXPECT_EQ(load.Result.Status, LoadStatus::CreatedEmpty);
  // The created file has zero bytes.
  EXPECT_EQ(fs::file_size(folder / "Digital.dat"), 0u);
}

TEST_F(DigitalFile, MissingFileInAFolderThatCannotBeWrittenReadsEmptyWithoutProtection) {
  // With owner read and execute only, the folder can be listed but no file can be created in it.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const DigitalLoad load = LoadDigitalPlayers(state);
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_TRUE(load.Players.empty());
  EXPECT_EQ(load.Result.Status, LoadStatus::Missing);
  // A file that was only missing is not marked protected, so a later save may still create it.
  EXPECT_FALSE(state.Protected.Contains(folder / "Digital.dat"));
}

// A 45-byte file holds two players; the five bytes left over are gone after the next save.
// Byte 19 is read and never written back; a team byte outside 1..30 is kept.
TEST_F(DigitalFile, WholeRecordsReadAndWrittenBack) {
  folder.Write("Digital.dat", Record("Ann", 7, 7) + Record("Bob", 200) + "tail!");
  const DigitalLoad load = LoadDigitalPlayers(state);
  ASSERT_EQ(load.Players.size(), 2u);
  EXPECT_EQ(load.Players[0].Name, "Ann               ");
  EXPECT_EQ(load.Players[0].TrimmedName(), "Ann");
  EXPECT_EQ(load.Players[0].Team, 7);
  EXPECT_EQ(load.Players[0].DigitsSeen, 7);
  EXPECT_EQ(load.Players[1].Team, 200);

  ASSERT_TRUE(SaveDigitalPlayers(state, load.Players));
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Ann", 7) + Record("Bob", 200));
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
}

TEST_F(DigitalFile, NoPlayersLeaveAnEmptyFile) {
  folder.Write("Digital.dat", Record("Ann", 7));
  ASSERT_TRUE(SaveDigitalPlayers(state, {}));
  // With no players the save leaves a zero-byte file rather than removing it.
  EXPECT_EQ(fs::file_size(folder / "Digital.dat"), 0u);
}

TEST_F(DigitalFile, UnreadableFileIsNeverSavedOver) {
  folder.Write("Digital.dat", Record("Ann", 7));
  fs::permissions(folder / "Digital.dat", fs::perms::none);
  // With no permissions the read fails, so the load reports Unreadable and holds no players.
  const DigitalLoad load = LoadDigitalPlayers(state);
  EXPECT_TRUE(load.Result.Unreadable());
  EXPECT_TRUE(load.Players.empty());

  // The earlier unreadable load is what makes this save refuse, and the error names the file.
  const FileResult saved = SaveDigitalPlayers(state, {});
  EXPECT_FALSE(saved.Ok);
  EXPECT_NE(saved.Error.find("\"Digital.dat\" was not saved"), std::string::npos);
  // Permissions are restored so the test can read the file and confirm the old record is still
  // there.
  fs::permissions(folder / "Digital.dat", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Ann", 7));
}

TEST_F(DigitalFile, FailedSaveInAReadOnlyFolderLeavesTheOldFileWhole) {
  folder.Write("Digital.dat", Record("Ann", 7));
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  DigitalPlayerRecord bob;
  bob.Name = "Bob";
  // The read-only folder stops the temporary file from being written, so the save fails with an
  // error and leaves no Temp.dat behind.
  const FileResult saved = SaveDigitalPlayers(state, {bob});
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_FALSE(saved.Ok);
  EXPECT_FALSE(saved.Error.empty());
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Ann", 7));
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
}

}  // namespace
}  // namespace quarvell
