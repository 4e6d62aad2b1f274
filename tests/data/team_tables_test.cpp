/*
 * Checks the team tables. DefaultTeamTables gives the built-in names, LoadTeamTables overrides
 * them from the settings file key by key, and TeamEntry reads one entry with its number checked.
 */
#include "data/team_tables.h"

#include <gtest/gtest.h>

#include "data/settings.h"
#include "support/temp_folder.h"

namespace quarvell {

TEST(TeamTables, Defaults) {
  const TeamTables& t = DefaultTeamTables();
  // Entry 0 holds blanks and entry 31 is empty.
  EXPECT_EQ(t.TeamLocation[0], " ");
  EXPECT_EQ(t.TeamCityAbr[0], "   ");
  EXPECT_EQ(t.TeamLocation[12], "Tennessee");
  EXPECT_EQ(t.TeamNames[26], "49er's");
  EXPECT_EQ(t.TeamCityAbr[11], "Gb");
  EXPECT_EQ(t.TeamNameAbr[20], "NyG");
  EXPECT_EQ(t.TeamLocation[31], "");
}

TEST(TeamTables, SettingsOverrideKeyByKey) {
  test::TempFolder folder;
  folder.Write("Vorn97.ini",
               "[Team Names]\r\n12=Titans\r\n[team location]\r\n3=Baltimore-Washington Area\r\n"
               "[Team City Abr]\r\n5=Carol\r\n");
  TeamTables t = DefaultTeamTables();
  LoadTeamTables(MakeIniFile(folder.path()), t);
  EXPECT_EQ(t.TeamNames[12], "Titans");
  EXPECT_EQ(t.TeamNames[11], "Packers");
  // Section names match in any case. Locations are cut to 16 characters and city abbreviations to
  // 4, and keys missing from the file keep their defaults.
  EXPECT_EQ(t.TeamLocation[3], "Baltimore-Washin");  // 16 characters
  EXPECT_EQ(t.TeamCityAbr[5], "Caro");               // 4 characters
  EXPECT_EQ(t.TeamNameAbr[5], "Pan");
}

TEST(TeamTables, OutOfRangeNumbersGiveABlankName) {
  const TeamTables& t = DefaultTeamTables();
  EXPECT_EQ(TeamEntry(t.TeamLocation, 8), "Dallas");
  EXPECT_EQ(TeamEntry(t.TeamLocation, 31), "");
  // Numbers outside the table, such as 200 or -1, give "" and are never used as an index.
  EXPECT_EQ(TeamEntry(t.TeamLocation, 200), "");
  EXPECT_EQ(TeamEntry(t.TeamLocation, -1), "");
}

}  // namespace quarvell
