#include "editors/team_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/program_state.h"
#include "data/settings.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

TEST(TeamEditor, ListLinesPadTheirColumnsAndKeepLongTextsWhole) {
  EXPECT_EQ(TeamListLine("Dallas", "Dal", "Cowboys", "Cow"),
            "Dallas          Dal     Cowboys       Cow");
  EXPECT_EQ(TeamListLine("San Francisco", "Sf", "49er's", "49s"),
            "San Francisco   Sf      49er's        49s");
  // A location of 16 or more runs into the next column without a blank.
  EXPECT_EQ(TeamListLine("Sixteen Letters!", "Abcd", "Name", "Ab"),
            "Sixteen Letters!Abcd    Name          Ab");
  EXPECT_EQ(TeamListLine("", "", "Fifteen Letters", ""), std::string(24, ' ') + "Fifteen Letters");
}

TEST(TeamEditor, ListsTheTeamsInNameOrderWithTheirNumbers) {
  TeamTables tables = DefaultTeamTables();
  tables.TeamLocation[21] = "ny jets";
  const TeamEditor editor(tables);
  const auto& lines = editor.Lines();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0].Team, 1);
  EXPECT_LT(editor.RowOfTeam(18), editor.RowOfTeam(20));      // New England before NY Giants
  EXPECT_EQ(editor.RowOfTeam(21), editor.RowOfTeam(20) + 1);  // "ny jets" after "NY Giants"
  EXPECT_EQ(lines[static_cast<std::size_t>(editor.RowOfTeam(12))].Line.substr(0, 16),
            "Tennessee       ");
  EXPECT_FALSE(editor.TeamsChanged());
}

TEST(TeamEditor, EditTrimsCutsAndMovesTheLine) {
  TeamEditor editor(DefaultTeamTables());
  const int row = editor.StoreEdit(12, {"  Arlington ", "Fifteen Letters", "Arli", "Oilz"});
  EXPECT_TRUE(editor.TeamsChanged());
  EXPECT_EQ(editor.Entries(12), (TeamEntries{"Arlington", "Fifteen Lette", "Arl", "Oil"}));
  EXPECT_EQ(row, editor.RowOfTeam(12));
  EXPECT_EQ(row, 1);  // between Arizona and Atlanta
  EXPECT_EQ(editor.RowOfTeam(2), 2);
  EXPECT_EQ(editor.Lines()[static_cast<std::size_t>(row)].Line,
            "Arlington       Arl     Fifteen Lette Oil");
  // Blanks only store an empty entry.
  editor.StoreEdit(5, {"   ", "Panthers", "Car", "Pan"});
  EXPECT_EQ(editor.Entries(5)[0], "");
}

TEST(TeamEditor, ChangeFlagFollowsTheEntriesAndTheNicknamesBlanks) {
  {
    TeamEditor editor(DefaultTeamTables());
    editor.StoreEdit(8, editor.Entries(8));
    EXPECT_FALSE(editor.TeamsChanged());
    editor.StoreEdit(8, {" Dallas", "Cowboys", "Dal", "Cow "});  // blanks elsewhere: no change
    EXPECT_FALSE(editor.TeamsChanged());
    editor.StoreEdit(8, {"Dallas", "Cowboys ", "Dal", "Cow"});  // around the nickname: a change
    EXPECT_TRUE(editor.TeamsChanged());
    EXPECT_TRUE(editor.Changes(DefaultTeamTables()).empty());
  }
  {
    // An edit undone writes nothing for that team; another team's edit is still written.
    TeamEditor editor(DefaultTeamTables());
    editor.StoreEdit(12, {"Tennessee", "Titans", "Ten", "Tit"});
    editor.StoreEdit(3, {"Cleveland", "Ravens", "Bal", "Rav"});
    editor.StoreEdit(3, {"Baltimore", "Ravens", "Bal", "Rav"});
    const auto changes = editor.Changes(DefaultTeamTables());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Section, "Team Names");
    EXPECT_EQ(changes[0].Key, "12");
    EXPECT_EQ(changes[0].Value, "Titans");
    EXPECT_EQ(changes[1].Section, "Team Name Abr");
    EXPECT_EQ(changes[1].Value, "Tit");
  }
}

// A box that still shows what it showed keeps its entry whole, also one longer than an edit
// stores (a hand-edited settings file); an edited box is trimmed and cut.
TEST(TeamEditor, AnEntryItsBoxStillShowsIsKeptWhole) {
  TeamTables tables = DefaultTeamTables();
  tables.TeamLocation[1] = "Arizona Cardinal";
  TeamEditor editor(tables);
  editor.StoreEdit(1, {"Arizona Cardinal", "Birds", "Ari", "Car"});
  EXPECT_EQ(editor.Entries(1), (TeamEntries{"Arizona Cardinal", "Birds", "Ari", "Car"}));
  const auto changes = editor.Changes(tables);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Value, "Birds");
  // A box that showed the entry cut to its limit, and still shows that, keeps it too.
  const TeamEntries cut{"Arizona Cardi", "Birds", "Ari", "Car"};
  editor.StoreEdit(1, cut, cut);
  EXPECT_EQ(editor.Entries(1)[0], "Arizona Cardinal");
  editor.StoreEdit(1, {" Arizona Cardinals ", "Birds", "Ari", "Car"}, cut);
  EXPECT_EQ(editor.Entries(1)[0], "Arizona Cardi");
}

class TeamSettings : public ::testing::Test {
 protected:
  TeamSettings() {
    state.ProgramFolder = folder.path();
    state.IniFile = MakeIniFile(folder.path());
    folder.Write("Vorn97.ini", kIni);
    LoadTeamTables(state.IniFile, state);
  }
  static constexpr const char* kIni =
      "[Options]\r\nPSEntrys=Favorite\r\n[Team Location]\r\n12=Nashville\r\n"
      "[Team City Abr]\r\n12=Nas\r\n";
  test::TempFolder folder;
  ProgramState state;
};

TEST_F(TeamSettings, OkWritesTheChangedEntriesInOneRewriteAndReloads) {
  TeamEditor editor(state);
  editor.StoreEdit(12, {"Nashville", "Titans", "Nas", "Oil"});
  ASSERT_TRUE(SaveTeamEdits(state, editor));
  EXPECT_EQ(folder.Read("Vorn97.ini"),
            "[Options]\r\nPSEntrys=Favorite\r\n[Team Location]\r\n12=Nashville\r\n"
            "[Team City Abr]\r\n12=Nas\r\n[Team Names]\r\n12=Titans\r\n");
  EXPECT_EQ(state.TeamNames[12], "Titans");
  EXPECT_EQ(state.TeamLocation[12], "Nashville");
}

TEST_F(TeamSettings, PastSeasonGetsItsTeamsBackAfterOkAndReset) {
  state.CurrentSeasonOpen = false;
  state.SeasonYear = "1995";
  state.TeamLocation[3] = "Cleveland";
  state.TeamLocation[12] = "Houston";
  TeamEditor editor(state);
  editor.StoreEdit(5, {"Charlotte", "Panthers", "Cha", "Pan"});
  ASSERT_TRUE(SaveTeamEdits(state, editor));
  EXPECT_EQ(state.TeamLocation[5], "Charlotte");
  EXPECT_EQ(state.TeamLocation[3], "Cleveland");
  EXPECT_EQ(state.TeamNames[3], "Browns");
  EXPECT_EQ(state.TeamLocation[12], "Houston");
  EXPECT_EQ(state.TeamCityAbr[12], "Hou");
  ASSERT_TRUE(ResetTeamNames(state));
  EXPECT_EQ(state.TeamLocation[5], "Carolina");
  EXPECT_EQ(state.TeamLocation[3], "Cleveland");
  EXPECT_EQ(state.TeamLocation[12], "Houston");
}

TEST_F(TeamSettings, ResetDeletesTheFourSectionsAndKeepsTheRest) {
  TeamEditor editor(state);
  editor.StoreEdit(1, {"Phoenix", "Cardinals", "Pho", "Car"});
  ASSERT_TRUE(SaveTeamEdits(state, editor));
  folder.Write("Vorn97.ini", folder.Read("Vorn97.ini") +
                                 "[Team Name Abr]\r\n1=Crd\r\n[Quarvell]\r\nCurrentWeek=4\r\n");
  ASSERT_TRUE(ResetTeamNames(state));
  EXPECT_EQ(folder.Read("Vorn97.ini"),
            "[Options]\r\nPSEntrys=Favorite\r\n[Quarvell]\r\nCurrentWeek=4\r\n");
  EXPECT_EQ(state.TeamLocation[1], "Arizona");
  EXPECT_EQ(state.TeamLocation[12], "Tennessee");
  EXPECT_EQ(state.TeamCityAbr[12], "Ten");
}

TEST_F(TeamSettings, ReadOnlySettingsFileChangesNothing) {
  const std::string before = folder.Read("Vorn97.ini");
  fs::permissions(folder / "Vorn97.ini", fs::perms::owner_read | fs::perms::group_read);
  TeamEditor editor(state);
  editor.StoreEdit(12, {"Memphis", "Oilers", "Mem", "Oil"});
  const FileResult saved = SaveTeamEdits(state, editor);
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.Error.find("Vorn97.ini"), std::string::npos) << saved.Error;
  EXPECT_EQ(state.TeamLocation[12], "Nashville");
  EXPECT_FALSE(ResetTeamNames(state));
  EXPECT_EQ(state.TeamCityAbr[12], "Nas");
  EXPECT_EQ(folder.Read("Vorn97.ini"), before);
}

TEST_F(TeamSettings, SettingsFileUnreadableAtStartIsNeverWritten) {
  // The settings file could not be read at start-up: the program holds the built-in names,
  // and neither OK nor Reset may replace what the file holds.
  state.Protected.Note({state.IniFile, LoadStatus::Unreadable, "Permission denied"});
  const std::string before = folder.Read("Vorn97.ini");
  TeamEditor editor(state);
  editor.StoreEdit(12, {"Memphis", "Oilers", "Mem", "Oil"});
  const FileResult saved = SaveTeamEdits(state, editor);
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.Error.find("Vorn97.ini"), std::string::npos) << saved.Error;
  EXPECT_FALSE(ResetTeamNames(state));
  EXPECT_EQ(state.TeamLocation[12], "Nashville");
  EXPECT_EQ(folder.Read("Vorn97.ini"), before);
}

TEST(SettingsRewrites, SeveralValuesAndSectionsGoInOneRewrite) {
  test::TempFolder folder;
  const auto ini = MakeIniFile(folder.path());
  // A missing file is created by the first values; no values leave it missing.
  ASSERT_TRUE(WriteSettings(ini, {}));
  EXPECT_FALSE(fs::exists(ini));
  ASSERT_TRUE(WriteSettings(ini, {{"Options", "PoolSort", "Wins"},
                                  {"WebPage", "Title", "A\nB"},
                                  {"options", "TBMethod", "NotUsed"}}));
  EXPECT_EQ(folder.Read("Vorn97.ini"),
            "[Options]\r\nPoolSort=Wins\r\nTBMethod=NotUsed\r\n[WebPage]\r\nTitle=A B\r\n");
  ASSERT_TRUE(DeleteSettingsSections(ini, {"webpage", "Colors"}));
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Options]\r\nPoolSort=Wins\r\nTBMethod=NotUsed\r\n");
  // A key that would not read back refuses the whole write.
  EXPECT_FALSE(WriteSettings(ini, {{"Options", "PoolSort", "Rank"}, {"Options", "A=B", "1"}}));
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Options]\r\nPoolSort=Wins\r\nTBMethod=NotUsed\r\n");
  // A file that exists but cannot be read is neither written nor has sections removed.
  fs::remove(ini);
  fs::create_directory(ini);
  EXPECT_FALSE(WriteSettings(ini, {{"Options", "PoolSort", "Wins"}}));
  EXPECT_FALSE(DeleteSettingsSections(ini, {"Options"}));
}

}  // namespace
}  // namespace quarvell
