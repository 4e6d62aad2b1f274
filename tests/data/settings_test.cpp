/*
 * Checks reading and writing the settings file. ReadStartupSettings reads the start-up values and
 * applies their defaults, limits and cuts. ReadSetting reads one value cut to a buffer size.
 * WriteSetting and WriteSettings rewrite the file, keep its other lines, and leave it unchanged
 * when the write fails.
 */
#include "data/settings.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quarvell {

// Section and key names come in mixed case, with spaces around "=" and values longer than their
// limits.
const char* const kIni =
    "[options]\r\n"
    "PointSpreads =\r\n"
    "poolsort = Wins\r\n"
    "TBMETHOD=WinPct\r\n"
    "SecondaryTB=None\r\n"
    "[Quarvell]\r\n"
    "CurrentWeek = 7\r\n"
    "[PickSheets]\r\n"
    "Comment=Pick Sheets are due by Friday, Noon\r\n"
    "GroupBy=HomeAwayAndAVeryLongValue\r\n"
    "[WebPage]\r\n"
    "Title=The Office Pool of the Third Floor, East Wing\r\n";

TEST(Settings, HandWrittenFileReadsAsTheOldReaderDid) {
  test::TempFolder folder;
  folder.Write("Vorn97.ini", kIni);
  const SettingsValues s = ReadStartupSettings(MakeIniFile(folder.path()), 1 << 24);
  // An empty value that is present is taken as it is, not replaced by the default "No".
  EXPECT_EQ(s.PointSpreads, "");  // present but empty: not the default
  EXPECT_EQ(s.PoolSort, "Wins");
  EXPECT_EQ(s.TBMethod, "WinPct");
  EXPECT_EQ(s.SecondaryTB, "None");
  EXPECT_EQ(s.MondayPts, "TotalPoints");  // missing: the default
  EXPECT_EQ(s.CurrentWeek, 7);
  EXPECT_EQ(s.PicksheetComment, "Pick Sheets are due by Friday, Noon");
  // "HomeAwayAndAVeryLongValue" keeps its first 13 characters.
  EXPECT_EQ(s.PicksheetGroupBy, "HomeAwayAndAV");               // 13 characters at most
  EXPECT_EQ(s.WebTitle, "The Office Pool of the Third Floor");  // 34
  EXPECT_EQ(s.WebColor, "BW");
}

TEST(Settings, MissingFileGivesTheDefaults) {
  test::TempFolder folder;
  const SettingsValues s = ReadStartupSettings(MakeIniFile(folder.path()), 1 << 24);
  const SettingsValues d;
  EXPECT_EQ(s.PointSpreads, "No");
  EXPECT_EQ(s.PoolSort, d.PoolSort);
  EXPECT_EQ(s.CurrentWeek, 1);
  EXPECT_EQ(s.ColorScheme, 1);
  EXPECT_EQ(s.BoxPlayers, 0);
  EXPECT_EQ(s.PicksheetTeam, "City");
  EXPECT_EQ(s.WebTitle, "The Acme Zovira Raza");
}

TEST(Settings, ReadSettingCutsToTheBuffer) {
  test::TempFolder folder;
  const auto ini = MakeIniFile(folder.path());
  folder.Write("Vorn97.ini", "[Team Location]\r\n3=Baltimore Ravens Football\r\n");
  // The size counts two places beyond the text: 18 gives 16 characters, 6 gives 4 and 2 gives
  // none; a default taken for a missing key is cut the same way.
  EXPECT_EQ(ReadSetting(ini, "Team Location", "3", "x", 18), "Baltimore Ravens");
  EXPECT_EQ(ReadSetting(ini, "Team Location", "4", "Buffalo and more", 6), "Buff");
  EXPECT_EQ(ReadSetting(ini, "Team Location", "4", "Buffalo", 2), "");
}

TEST(Settings, NumbersAndTheirRanges) {
  const struct {
    const char* week;
    const char* color;
    const char* box;
    long colors;
    int expectWeek, expectColor, expectBox;
  } cases[] = {
      {"12", "4", "250", 1 << 24, 12, 4, 250},
      {"0", "0", "-3", 1 << 24, 1, 1, -3},  // out of range reads as 1
      {"22", "13", "99999999", 1 << 24, 1, 1, 32767},
      {"7abc", "12", "12.6", 1 << 24, 7, 12, 13},
      {"abc", "x", "", 1 << 24, 1, 1, 0},
      {"3", "9", "1", 256, 3, 1, 1},  // 256 colours: schemes above 6 become 1
      {"3", "6", "1", 256, 3, 6, 1},
      {"3", "9", "1", 65536, 3, 9, 1},
  };
  // A week of 0, 22 or "abc" and a colour of 0, 13 or "x" read as 1, and leading digits count
  // ("7abc" is 7). BoxPlayers keeps -3, stops at 32767, rounds "12.6" to 13 and reads "" as 0.
  // With 256 colours, scheme 9 becomes 1 while 6 stays; at 65536, 9 stays.
  for (const auto& c : cases) {
    test::TempFolder folder;
    const auto ini = MakeIniFile(folder.path());
    ASSERT_TRUE(WriteSetting(ini, "Quarvell", "CurrentWeek", c.week));
    ASSERT_TRUE(WriteSetting(ini, "Colors", "Color", c.color));
    ASSERT_TRUE(WriteSetting(ini, "VuzaziVuz", "BoxPlayers", c.box));
    const SettingsValues s = ReadStartupSettings(ini, c.colors);
    EXPECT_EQ(s.CurrentWeek, c.expectWeek) << c.week;
    EXPECT_EQ(s.ColorScheme, c.expectColor) << c.color << " " << c.colors;
    EXPECT_EQ(s.BoxPlayers, c.expectBox) << c.box;
    // Corrections are made in the values only; the file keeps the text as written.
    EXPECT_EQ(ReadSetting(ini, "Colors", "Color", "", 5), c.color);  // file unchanged
  }
}

TEST(Settings, WriteKeepsEveryOtherLine) {
  test::TempFolder folder;
  folder.Write("Vorn97.ini", kIni);
  const auto ini = MakeIniFile(folder.path());
  // Section and key match regardless of case. The line is rewritten with the key as given and no
  // spaces; 15 is the length of "CurrentWeek = 7".
  ASSERT_TRUE(WriteSetting(ini, "QUARVELL", "currentweek", 9L));
  std::string expected = kIni;
  expected.replace(expected.find("CurrentWeek = 7"), 15, "currentweek=9");
  EXPECT_EQ(folder.Read("Vorn97.ini"), expected);
}

TEST(Settings, FailedWriteReportsAndKeepsTheFile) {
  test::TempFolder folder;
  folder.Write("Vorn97.ini", kIni);
  std::filesystem::permissions(folder / "Vorn97.ini", std::filesystem::perms::owner_read);
  EXPECT_FALSE(WriteSetting(MakeIniFile(folder.path()), "Quarvell", "CurrentWeek", 3L).Ok);
  // The read-only file is left byte for byte.
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
}

TEST(Settings, SeveralValuesInOneRewrite) {
  test::TempFolder folder;
  const auto ini = MakeIniFile(folder.path());
  const std::vector<SettingEntry> entries = {{"Options", "PoolSort", "Wins"},
                                             {"WebPage", "Title", "Pool"},
                                             {"Options", "TBMethod", "NotUsed"}};
  ASSERT_TRUE(WriteSettings(ini, entries));
  // Entries are grouped under their sections in the order the sections first appear, so TBMethod
  // follows PoolSort.
  EXPECT_EQ(folder.Read("Vorn97.ini"),
            "[Options]\r\nPoolSort=Wins\r\nTBMethod=NotUsed\r\n"
            "[WebPage]\r\nTitle=Pool\r\n");
  // A file that cannot be written gets none of them.
  std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
  EXPECT_FALSE(WriteSettings(ini, {{"Options", "PoolSort", "WinPct"}}).Ok);
  EXPECT_EQ(ReadSetting(ini, "Options", "PoolSort", "", 12), "Wins");
}

}  // namespace quarvell
