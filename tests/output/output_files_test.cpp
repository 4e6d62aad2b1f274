/*
 * Tests the output-file helpers: choosing an output folder, assembling CRLF lines and making
 * file-name parts from user text.
 */
#include "output/output_files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

TEST(OutputFiles, OutputFolderIsTheSubfolderOnlyWhenItExists) {
  test::TempFolder folder;
  EXPECT_EQ(TextFileFolder(folder.path()), folder.path());
  // A plain file named Webpages does not count, so the base folder is used; only an existing
  // directory redirects output.
  folder.Write("Webpages", "a file, not a folder");
  EXPECT_EQ(WebPageFolder(folder.path()), folder.path());
  fs::create_directory(folder / "TxtFiles");
  EXPECT_EQ(TextFileFolder(folder.path()), folder / "TxtFiles");
  fs::create_directory(folder / "txtfiles2");
  EXPECT_EQ(OutputFolder(folder.path(), "txtfiles2"), folder / "txtfiles2");
}

TEST(OutputFiles, LinesEndWithCrLf) {
  EXPECT_EQ(TextFileBytes({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(TextFileBytes({}), "");
  EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb");
}

TEST(OutputFiles, NamePartsFromUserData) {
  // Slashes, backslashes and tabs become underscores. Empty, "." and ".." fall back to Team plus
  // the number, while "..." is kept.
  EXPECT_EQ(FileNamePart("Chi", 6), "Chi");
  EXPECT_EQ(FileNamePart("N/Y\\J", 19), "N_Y_J");
  EXPECT_EQ(FileNamePart("a\tb", 1), "a_b");
  EXPECT_EQ(FileNamePart("", 7), "Team7");
  EXPECT_EQ(FileNamePart(".", 8), "Team8");
  EXPECT_EQ(FileNamePart("..", 9), "Team9");
  EXPECT_EQ(FileNamePart("...", 9), "...");
}

}  // namespace
}  // namespace quarvell
