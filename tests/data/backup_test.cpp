/*
 * Checks BackupDataFiles, which copies chosen data files from a source folder into a target
 * folder, and the summary text built from its result. The first test shows which files are taken,
 * how their names are reported and that an older copy is replaced. The second shows that a missing
 * or read-only target, or an unreadable source file, stops the run with a numbered error.
 */
#include "data/backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

TEST(Backup, CopiesTheFilesThatExistUnderTheirOwnNames) {
  test::TempFolder folder;
  folder.Write("1997.NFL", "season");
  folder.Write("POOL97.DAT", "pool");  // found whatever its letter case
  folder.Write("1995.NFL", "past");
  folder.Write("Vorn97.ini", "settings");
  fs::create_directory(folder / "A");
  folder.Write("A/1997.NFL", "an older backup");

  // The target already holds an older 1997.NFL, so this run must overwrite it.
  const BackupResult result = BackupDataFiles(folder.path(), folder / "A");
  EXPECT_FALSE(result.Error);
  // Copied names the pool file as Pool97.dat whatever case it has on disk, and lists the pool
  // before the season.
  EXPECT_EQ(result.Copied, (std::vector<std::string>{"Pool97.dat", "1997.NFL"}));
  EXPECT_EQ(folder.Read("A/POOL97.DAT"), "pool");
  EXPECT_EQ(folder.Read("A/1997.NFL"), "season");
  EXPECT_FALSE(fs::exists(folder / "A/1995.NFL"));
  EXPECT_FALSE(fs::exists(folder / "A/Vorn97.ini"));
  EXPECT_EQ(BackupSummary(result.Copied),
            "The following files were copied:\r\n\r\nPool97.dat\r\n1997.NFL\r\n");
}

TEST(Backup, AFailedCopyStopsWithTheErrorOfTheOldRunTime) {
  test::TempFolder folder;
  folder.Write("Pool97.dat", "pool");
  folder.Write("SportBox.Dat", "boxes");
  BackupResult missing = BackupDataFiles(folder.path(), folder / "no such folder");
  ASSERT_TRUE(missing.Error);
  EXPECT_EQ(missing.Error->Number, 76);
  EXPECT_EQ(missing.Error->Description, "Path not found");
  EXPECT_TRUE(missing.Copied.empty());

  fs::create_directory(folder / "ro");
  ::chmod((folder / "ro").c_str(), 0555);
  const BackupResult readOnly = BackupDataFiles(folder.path(), folder / "ro");
  ASSERT_TRUE(readOnly.Error);
  EXPECT_EQ(CommandErrorText(*readOnly.Error), "Error:70 Permission denied");
  // The failed run must leave no partial copy in the read-only target.
  EXPECT_FALSE(fs::exists(folder / "ro/Pool97.dat"));

  // A data file that cannot be read is named by its real reason, and nothing of it is copied.
  fs::create_directory(folder / "B");
  ::chmod((folder / "Pool97.dat").c_str(), 0200);
  const BackupResult unreadable = BackupDataFiles(folder.path(), folder / "B");
  ASSERT_TRUE(unreadable.Error);
  EXPECT_EQ(CommandErrorText(*unreadable.Error), "Error:70 Permission denied");
  EXPECT_FALSE(fs::exists(folder / "B/Pool97.dat"));
}

}  // namespace quarvell
