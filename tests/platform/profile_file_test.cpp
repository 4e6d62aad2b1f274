/*
 * Tests cover reading and editing the text of an INI-style profile, then the file functions built
 * on it. FindProfileValue, SetProfileValue and RemoveProfileSection work on a string and match
 * section and key names regardless of case. ReadProfileString, WriteProfileString and
 * DeleteProfileSections apply the same rules to a file on disk and return a FileResult. The text
 * functions keep every untouched line as it was. The file functions refuse a section or key name
 * that would not read back as itself, and they leave the file unchanged when they refuse.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

// Each line of the fixture is a separate case: a comment line, blanks around a key and its value,
// a blank line between sections, an empty value, a quoted value and a numeric key. All lines end
// in CRLF.
const std::string kHandWritten =
    "; written by hand\r\n"
    "[options]\r\n"
    "  pointspreads = Yes  \r\n"
    "PoolSort=Wins\r\n"
    "\r\n"
    "[PickSheets]\r\n"
    "Comment = Pick Sheets are due by Friday, Noon\r\n"
    "Team=\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "[Team Names]\r\n"
    "12=Titans\r\n";

TEST(ProfileText, FindsValuesIgnoringCaseAndBlanks) {
  EXPECT_EQ(FindProfileValue(kHandWritten, "Options", "PointSpreads"), "Yes");
  EXPECT_EQ(FindProfileValue(kHandWritten, "OPTIONS", "poolsort"), "Wins");
  EXPECT_EQ(FindProfileValue(kHandWritten, "Picksheets", "Comment"),
            "Pick Sheets are due by Friday, Noon");
  // An empty value is found and returns "", unlike the missing keys and sections below, which
  // return nothing.
  EXPECT_EQ(FindProfileValue(kHandWritten, "Picksheets", "Team"), "");
  // The quotes are stripped, but the blanks inside them stay.
  EXPECT_EQ(FindProfileValue(kHandWritten, "Picksheets", "Quoted"), "  spaced  ");
  EXPECT_EQ(FindProfileValue(kHandWritten, "team names", "12"), "Titans");
  EXPECT_FALSE(FindProfileValue(kHandWritten, "Options", "MondayPts"));
  EXPECT_FALSE(FindProfileValue(kHandWritten, "Colors", "Color"));
  EXPECT_FALSE(FindProfileValue("", "Options", "PointSpreads"));
}

TEST(ProfileText, WriteChangesOnlyItsLine) {
  // The section is given as "OPTIONS" and the file has "[options]", so the existing section is
  // matched and no new one is added.
  const std::string changed = SetProfileValue(kHandWritten, "OPTIONS", "PoolSort", "WinPct");
  std::string expected = kHandWritten;
  // 13 is the length of "PoolSort=Wins", so only that line's value changes.
  expected.replace(expected.find("PoolSort=Wins"), 13, "PoolSort=WinPct");
  EXPECT_EQ(changed, expected);
}

TEST(ProfileText, WriteAddsKeysAndSections) {
  const std::string added = SetProfileValue(kHandWritten, "Options", "TBMethod", "Wins");
  // A new key goes after the last key of its section, ahead of the blank line that comes before
  // the next section.
  EXPECT_NE(added.find("PoolSort=Wins\r\nTBMethod=Wins\r\n\r\n[PickSheets]"), std::string::npos);

  const std::string fresh = SetProfileValue("", "Quarvell", "CurrentWeek", "7");
  EXPECT_EQ(fresh, "[Quarvell]\r\nCurrentWeek=7\r\n");
  // Text with no final CRLF gets one before the new section is added.
  EXPECT_EQ(SetProfileValue("[A]\r\nx=1", "B", "y", "2"), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
}

TEST(ProfileText, LineBreaksInAValueBecomeBlanks) {
  // Each break character becomes one blank, so "\r\n" gives two blanks and "\n" gives one.
  EXPECT_EQ(SetProfileValue("", "S", "K", "one\r\ntwo\nthree"), "[S]\r\nK=one  two three\r\n");
}

TEST(ProfileText, RemoveSectionKeepsTheRest) {
  // The section runs from its header to the next header. The blank line before "[PickSheets]"
  // belongs to the section above it, so it stays.
  const std::string removed = RemoveProfileSection(kHandWritten, "picksheets");
  EXPECT_EQ(removed,
            "; written by hand\r\n[options]\r\n  pointspreads = Yes  \r\nPoolSort=Wins\r\n\r\n"
            "[Team Names]\r\n12=Titans\r\n");
  EXPECT_EQ(RemoveProfileSection(kHandWritten, "Missing"), kHandWritten);
}

TEST(ProfileFile, ReadsAndWritesAFile) {
  test::TempFolder folder;
  const auto ini = folder / "Vorn97.ini";
  // A file that does not exist yet reads as a missing value, and writing to it creates it.
  EXPECT_FALSE(ReadProfileString(ini, "Options", "PoolSort"));
  ASSERT_TRUE(WriteProfileString(ini, "Options", "PoolSort", "Wins"));
  ASSERT_TRUE(WriteProfileString(ini, "Colors", "Color", "4"));
  EXPECT_EQ(ReadProfileString(ini, "Options", "PoolSort"), "Wins");
  ASSERT_TRUE(DeleteProfileSections(ini, {"Options"}));
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Colors]\r\nColor=4\r\n");
}

}  // namespace quarvell

namespace quarvell {

// Names that would read back as another key or section are refused, and the file keeps its
// bytes; a section cannot be removed from a file that cannot be read.
TEST(ProfileFile, WritesRefuseNamesThatWouldNotReadBack) {
  test::TempFolder folder;
  const auto ini = folder / "Vorn97.ini";
  const std::string text = "[Options]\r\nPoolSort=Wins\r\n";
  folder.Write("Vorn97.ini", text);
  const struct {
    const char* section;
    const char* key;
  } refused[] = {{"Options", "a=b"},    {"Options", "[Colors"}, {"Options", " [x"},
                 {"Options", "a\r\nb"}, {"Options", "a\nb"},    {"Opt]ions", "Key"},
                 {"Opt\r\nions", "Key"}};
  for (const auto& r : refused) {
    const FileResult written = WriteProfileString(ini, r.section, r.key, "1");
    EXPECT_FALSE(written.Ok) << r.section << " " << r.key;
    EXPECT_EQ(written.Error.rfind("Cannot write \"Vorn97.ini\": the ", 0), 0u) << written.Error;
  }
  EXPECT_EQ(folder.Read("Vorn97.ini"), text);
  ASSERT_TRUE(WriteProfileString(ini, "Team Names", "12", "Titans"));  // ordinary names pass

  // Write-only permission makes the file unreadable. Removing a section needs the old text, so it
  // fails and names the reason.
  fs::permissions(ini, fs::perms::owner_write);
  const FileResult removed = DeleteProfileSections(ini, {"Options"});
  EXPECT_FALSE(removed.Ok);
  EXPECT_EQ(removed.Error, "Cannot write \"Vorn97.ini\": it could not be read (Permission denied)");
  // Read permission is restored so the file can be checked and the folder removed.
  fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FindProfileValue(folder.Read("Vorn97.ini"), "Options", "PoolSort"), "Wins");
}

}  // namespace quarvell
