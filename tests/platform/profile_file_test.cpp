#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quarvell {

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
  EXPECT_EQ(FindProfileValue(kHandWritten, "Picksheets", "Team"), "");
  EXPECT_EQ(FindProfileValue(kHandWritten, "Picksheets", "Quoted"), "  spaced  ");
  EXPECT_EQ(FindProfileValue(kHandWritten, "team names", "12"), "Titans");
  EXPECT_FALSE(FindProfileValue(kHandWritten, "Options", "MondayPts"));
  EXPECT_FALSE(FindProfileValue(kHandWritten, "Colors", "Color"));
  EXPECT_FALSE(FindProfileValue("", "Options", "PointSpreads"));
}

TEST(ProfileText, WriteChangesOnlyItsLine) {
  const std::string changed = SetProfileValue(kHandWritten, "OPTIONS", "PoolSort", "WinPct");
  std::string expected = kHandWritten;
  expected.replace(expected.find("PoolSort=Wins"), 13, "PoolSort=WinPct");
  EXPECT_EQ(changed, expected);
}

TEST(ProfileText, WriteAddsKeysAndSections) {
  const std::string added = SetProfileValue(kHandWritten, "Options", "TBMethod", "Wins");
  EXPECT_NE(added.find("PoolSort=Wins\r\nTBMethod=Wins\r\n\r\n[PickSheets]"), std::string::npos);

  const std::string fresh = SetProfileValue("", "Quarvell", "CurrentWeek", "7");
  EXPECT_EQ(fresh, "[Quarvell]\r\nCurrentWeek=7\r\n");
  EXPECT_EQ(SetProfileValue("[A]\r\nx=1", "B", "y", "2"), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
}

TEST(ProfileText, LineBreaksInAValueBecomeBlanks) {
  EXPECT_EQ(SetProfileValue("", "S", "K", "one\r\ntwo\nthree"), "[S]\r\nK=one  two three\r\n");
}

TEST(ProfileText, RemoveSectionKeepsTheRest) {
  const std::string removed = RemoveProfileSection(kHandWritten, "picksheets");
  EXPECT_EQ(removed,
            "; written by hand\r\n[options]\r\n  pointspreads = Yes  \r\nPoolSort=Wins\r\n\r\n"
            "[Team Names]\r\n12=Titans\r\n");
  EXPECT_EQ(RemoveProfileSection(kHandWritten, "Missing"), kHandWritten);
}

TEST(ProfileFile, ReadsAndWritesAFile) {
  test::TempFolder folder;
  const auto ini = folder / "Vorn97.ini";
  EXPECT_FALSE(ReadProfileString(ini, "Options", "PoolSort"));
  ASSERT_TRUE(WriteProfileString(ini, "Options", "PoolSort", "Wins"));
  ASSERT_TRUE(WriteProfileString(ini, "Colors", "Color", "4"));
  EXPECT_EQ(ReadProfileString(ini, "Options", "PoolSort"), "Wins");
  ASSERT_TRUE(DeleteProfileSection(ini, "Options"));
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Colors]\r\nColor=4\r\n");
}

}  // namespace quarvell
