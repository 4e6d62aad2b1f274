#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

TEST(SafeFile, ReplacesTheWholeFile) {
  test::TempFolder folder;
  folder.Write("a.dat", "old contents that are longer");
  ASSERT_TRUE(WriteWholeFile(folder / "a.dat", "new"));
  EXPECT_EQ(folder.Read("a.dat"), "new");
  ASSERT_TRUE(WriteWholeFile(folder / "b.dat", "made", "Temp.dat"));
  EXPECT_EQ(folder.Read("b.dat"), "made");
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 2);
}

TEST(SafeFile, ReadOnlyFileOrFolderKeepsTheOldFile) {
  test::TempFolder folder;
  folder.Write("ro.dat", "keep me");
  fs::permissions(folder / "ro.dat", fs::perms::owner_read | fs::perms::group_read);
  const FileResult r = WriteWholeFile(folder / "ro.dat", "lost");
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("ro.dat"), std::string::npos);
  EXPECT_EQ(folder.Read("ro.dat"), "keep me");

  fs::create_directory(folder / "locked");
  {
    std::ofstream(folder / "locked" / "f.dat") << "whole";
  }
  fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(WriteWholeFile(folder / "locked" / "f.dat", "x").Ok);
  EXPECT_FALSE(WriteWholeFile(folder / "locked" / "new.dat", "x").Ok);
  fs::permissions(folder / "locked", fs::perms::owner_all);
  EXPECT_EQ(folder.Read("locked/f.dat"), "whole");
  EXPECT_FALSE(fs::exists(folder / "locked" / "new.dat"));
}

TEST(SafeFile, FolderInPlaceOfTheFileFails) {
  test::TempFolder folder;
  fs::create_directory(folder / "dir.dat");
  EXPECT_FALSE(WriteWholeFile(folder / "dir.dat", "x").Ok);
  EXPECT_FALSE(ReadWholeFile(folder / "dir.dat"));
}

TEST(SafeFile, FindsNamesIgnoringCase) {
  test::TempFolder folder;
  folder.Write("pool97.DAT", "x");
  EXPECT_EQ(FindIgnoringCase(folder.path(), "Pool97.dat"), folder / "pool97.DAT");
  EXPECT_FALSE(FindIgnoringCase(folder.path(), "SportBox.Dat"));
}

}  // namespace quarvell
