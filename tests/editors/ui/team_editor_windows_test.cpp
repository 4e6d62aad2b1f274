/*
 * Opens the team list modally and edits teams through its edit box, checking the shared state and
 * the settings file. The fixture writes a settings file with no team sections and loads the team
 * tables from it. RunInList starts the list in its own event loop and plays the remaining steps
 * while that loop runs, then records how the list closed. Edits are kept per team until the list's
 * OK or a Yes answer, which write only the changed fields. The tests cover listing, sorting,
 * trimming, cutting, code-page storage, cancel questions, reset, past-season teams and a read-only
 * file.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "data/menu_rules.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "data/team_tables.h"
#include "editors/ui/team_list_window.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/window_test.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

const QString kCancelQuestion =
    "The NFL Locations have been changed.\nWould you like to save these changes?";

class TeamEditorWindows : public test::WindowTest {
 protected:
  TeamEditorWindows() {
    state.IniFile = MakeIniFile(folder.path());
    folder.Write("Vorn97.ini", "[Options]\r\nPSEntrys=Underdog\r\n");
    // The state's team tables are filled from a settings file that has no team sections.
    LoadTeamTables(state.IniFile, state);
  }

  // Opens the team list as the menu does (modally, in its own loop), then runs the steps.
  void RunInList(std::vector<test::Step> steps) {
    // RunInOwnLoop returns only when the list closes, so the steps after this one run inside that
    // loop. closedWith_ is written only after the loop ends.
    const test::Step open = driver.Act([this] {
      frmNFLCity window(state);
      RunInOwnLoop(window);
      closedWith_ = window.result();
    });
    // Every script starts by opening the list and confirming that the list is the active window.
    steps.insert(steps.begin(), {open, driver.ExpectTitle("  Edit NFL Team ")});
    Run(steps);
  }
  // Steps that edit the selected team's boxes and press OK in the edit box.
  std::vector<test::Step> Edit(int row, int box, const QString& text) {
    return {driver.Select("lstTeam", test::ItemRef{row, {}}), driver.Click("CmdEdit"),
            driver.SetText(QStringLiteral("txtInput(%1)").arg(box), text), driver.Click("cmdOK")};
  }
  test::Step ListOpen() { return driver.ExpectTitle("  Edit NFL Team "); }

  // The value -1 stays if the list never returned a result.
  int closedWith_ = -1;
};

TEST_F(TeamEditorWindows, ListsTheTeamsAndEditsOneInItsBox) {
  QListWidget* list = nullptr;
  RunInList({
      driver.Do([&] {
        auto* window = qobject_cast<frmNFLCity*>(driver.ActiveWindow());
        ASSERT_NE(window, nullptr);
        list = window->lstTeam;
        EXPECT_EQ(list->count(), 30);
        // Each line pads the location, city code, name and name code into fixed columns. The
        // fixed-pitch font checked below keeps those columns aligned.
        EXPECT_EQ(list->item(0)->text(), "Arizona         Ari     Cardinals     Car");
        // The row holds the team number as item data, and team 1 is on row 0.
        EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), 1);
        // Edit stays disabled until a line is selected.
        EXPECT_FALSE(window->CmdEdit->isEnabled());
        EXPECT_EQ(list->font().family(), "Courier New");
      }),
      driver.Select("lstTeam", test::ItemRef{{}, "Tennessee       Ten     Oilers        Oil"}),
      driver.ExpectEnabled("CmdEdit", true),
      driver.Click("CmdEdit"),
      // The box is open over the hidden list, and the pointer is normal again.
      driver.Do([&] {
        EXPECT_FALSE(list->window()->isVisible());
        EXPECT_FALSE(IsHourglass());
        EXPECT_EQ(driver.ActiveWindow()->objectName(), "frmEditCity");
      }),
      driver.ExpectText("txtInput(0)", "Tennessee"),
      driver.ExpectText("txtInput(3)", "Oil"),
      driver.SetText("txtInput(0)", ""),
      driver.ExpectEnabled("cmdOK", false),  // OK follows the box changed last
      driver.SetText("txtInput(2)", "Nas"),
      driver.ExpectEnabled("cmdOK", true),
      driver.SetText("txtInput(0)", "Nashville"),
      driver.SetText("txtInput(1)", "Titans"),
      driver.PressKey("txtInput(1)", Qt::Key_Return),  // Enter in a box with text runs OK
      ListOpen(),
      driver.ExpectText("lstTeam", "Nashville       Nas     Titans        Oil"),
      driver.Do([&] {
        EXPECT_TRUE(list->window()->isVisible());
        // Team 12 moves to its new sorted row by its new location.
        EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), 12);
        EXPECT_EQ(list->currentRow(), 16);  // after Minnesota, before New England
      }),
      driver.Click("CmdOK"),
  });
  EXPECT_EQ(closedWith_, QDialog::Accepted);
  // Only the three changed fields are written, each in its own section keyed by the team number.
  // The unchanged name code gets no entry.
  EXPECT_EQ(folder.Read("Vorn97.ini"),
            "[Options]\r\nPSEntrys=Underdog\r\n[Team Location]\r\n12=Nashville\r\n"
            "[Team Names]\r\n12=Titans\r\n[Team City Abr]\r\n12=Nas\r\n");
  EXPECT_EQ(state.TeamNames[12], "Titans");
}

TEST_F(TeamEditorWindows, DoubleClickOpensTheBoxWithoutTheHourglass) {
  // A double-click with no line selected opens nothing. Cancel in the edit box throws away the
  // typed name.
  RunInList({driver.DoubleClick("lstTeam", std::nullopt),  // no line selected: nothing
             ListOpen(), driver.DoubleClick("lstTeam", test::ItemRef{4, {}}), driver.Do([&] {
               EXPECT_EQ(driver.ActiveWindow()->objectName(), "frmEditCity");
               EXPECT_FALSE(IsHourglass());
             }),
             driver.ExpectText("txtInput(1)", "Panthers"), driver.SetText("txtInput(1)", "Cats"),
             driver.Click("cmdCancel"), ListOpen(),
             driver.ExpectText("lstTeam", "Carolina        Car     Panthers      Pan"),
             driver.Click("cmdCancel")});  // nothing stored: no question
  EXPECT_EQ(closedWith_, QDialog::Rejected);
}

TEST_F(TeamEditorWindows, PastSeasonTeamsThreeAndTwelveOnlyExplain) {
  // In 1995 teams 3 and 12 carry that season's names, and opening either one shows an explanation
  // instead of the edit box.
  state.SeasonYear = "1995";
  state.CurrentSeasonOpen = false;
  ApplySeasonTeamNames(state, state.SeasonYear);
  const std::string settings = folder.Read("Vorn97.ini");
  const QString text =
      "The name of this team belongs to the 1995 NFL season that is open.\n"
      "It can be changed with the current NFL season open.";
  RunInList({driver.DoubleClick("lstTeam", test::ItemRef{{},
                                                         "Cleveland       Cle     "
                                                         "Browns        Bro"}),
             driver.ExpectBox("Edit NFL Team", text), driver.Answer(MsgResult::OK), ListOpen(),
             driver.Select("lstTeam", test::ItemRef{{},
                                                    "Houston         Hou     "
                                                    "Oilers        Oil"}),
             driver.Click("CmdEdit"), driver.ExpectBox("Edit NFL Team", text),
             driver.Answer(MsgResult::OK), ListOpen(), driver.Click("CmdOK")});
  EXPECT_EQ(closedWith_, QDialog::Accepted);
  // No edit happened, so the list's OK leaves the settings file as it was.
  EXPECT_EQ(folder.Read("Vorn97.ini"), settings);
  EXPECT_EQ(state.TeamNames[3], "Browns");
  EXPECT_EQ(state.TeamNames[12], "Oilers");
}

TEST_F(TeamEditorWindows, NamesAreTrimmedCutAndStoredInTheCodePage) {
  // The name keeps its first 13 characters; trace: "Fifteen Lette" is 13 long.
  std::vector<test::Step> steps = Edit(0, 1, "Fifteen Letters");
  // A location made only of spaces is trimmed to empty.
  for (auto& s : Edit(1, 0, "   ")) steps.push_back(s);
  // Characters that Windows-1252 lacks are stored as "?" (pasted: keys type Latin-1 only).
  for (test::Step s : {driver.Select("lstTeam", test::ItemRef{2, {}}), driver.Click("CmdEdit"),
                       driver.SetText("txtInput(0)", ""),
                       driver.Paste("txtInput(0)", QString::fromUtf8("Zürich \u0141\u00f3d\u017a")),
                       driver.Click("cmdOK")})
    steps.push_back(s);
  // The name code is cut to three characters, so "Bill" becomes "Bil".
  for (auto& s : Edit(3, 3, "Bill")) steps.push_back(s);
  steps.push_back(driver.Click("CmdOK"));
  RunInList(steps);
  // Row 1 (Atlanta) emptied sorts first; rows 2 and 3 stayed Baltimore and Buffalo.
  EXPECT_EQ(state.TeamNames[1], "Fifteen Lette");
  EXPECT_EQ(state.TeamLocation[2], "");
  EXPECT_EQ(state.TeamLocation[3],
            "Z\xfcrich ?\xf3"
            "d?");
  EXPECT_EQ(state.TeamNameAbr[4], "Bil");
}

TEST_F(TeamEditorWindows, PastedControlCharactersAreLeftOut) {
  std::vector<test::Step> steps = {driver.Select("lstTeam", test::ItemRef{0, {}}),
                                   driver.Click("CmdEdit")};
  for (int box = 0; box < 4; ++box) {
    const QString name = QStringLiteral("txtInput(%1)").arg(box);
    steps.push_back(driver.SetText(name, ""));
    // The tabs, CR and LF are dropped, so the two name boxes get "Phoenix" and the two code boxes
    // get "Ph".
    steps.push_back(driver.Paste(name, box < 2 ? "\tPhoe\tnix" : "\tP\r\nh"));
  }
  steps.push_back(driver.Click("cmdOK"));
  steps.push_back(driver.Click("CmdOK"));
  RunInList(steps);
  EXPECT_EQ(state.TeamLocation[1], "Phoenix");
  EXPECT_EQ(state.TeamNames[1], "Phoenix");
  EXPECT_EQ(state.TeamCityAbr[1], "Ph");
  EXPECT_EQ(state.TeamNameAbr[1], "Ph");
  const std::string settings = folder.Read("Vorn97.ini");
  EXPECT_NE(settings.find("1=Phoenix\r\n"), std::string::npos);
  // No tab reaches the saved file.
  EXPECT_EQ(settings.find('\t'), std::string::npos);
}

TEST_F(TeamEditorWindows, CancelAsksAfterAnEditAndTheCloseBoxDoesNot) {
  const std::string before = folder.Read("Vorn97.ini");
  {
    // The list's Cancel asks once there is an edit, and the question's Cancel keeps the list open.
    // Escape asks again, and No discards the edit.
    std::vector<test::Step> steps = Edit(5, 1, "Monsters");
    for (test::Step s :
         {driver.Click("cmdCancel"), driver.ExpectBox("Cancel NFL Team Editing", kCancelQuestion),
          driver.Answer(MsgResult::Cancel), ListOpen(), driver.PressKey("lstTeam", Qt::Key_Escape),
          driver.ExpectBox("Cancel NFL Team Editing", kCancelQuestion),
          driver.Answer(MsgResult::No)})
      steps.push_back(s);
    RunInList(steps);
    EXPECT_EQ(state.TeamNames[6], "Bears");
  }
  {
    std::vector<test::Step> steps = Edit(5, 1, "Monsters");
    // The window's close box discards the edit without asking and reports Rejected.
    steps.push_back(driver.Close());
    RunInList(steps);
    EXPECT_EQ(closedWith_, QDialog::Rejected);
  }
  EXPECT_EQ(folder.Read("Vorn97.ini"), before);
  {
    std::vector<test::Step> steps = Edit(5, 1, "Monsters");
    for (test::Step s :
         {driver.Click("cmdCancel"), driver.ExpectBox("Cancel NFL Team Editing", kCancelQuestion),
          driver.Answer(MsgResult::Yes)})
      steps.push_back(s);
    RunInList(steps);
    EXPECT_EQ(state.TeamNames[6], "Monsters");
  }
}

TEST_F(TeamEditorWindows, ResetAsksAndBringsTheBuiltInNamesBack) {
  folder.Write("Vorn97.ini", "[Options]\r\nPSEntrys=Underdog\r\n[Team Names]\r\n12=Titans\r\n");
  LoadTeamTables(state.IniFile, state);
  const QString question =
      "Would you like to reset the NFL Team Names back to their original state?";
  // Reset asks first, and both No and Cancel keep the edited name. Yes brings back the built-in
  // name and removes the Team Names section from the file.
  RunInList({driver.Click("cmdHint"),
             driver.ExpectBox("Correctly Capitalizing Names",
                              "Do not use all capital letters when editing names. On many "
                              "reports, the home team is capitalized. You would not also "
                              "want to show the Away Team in capital letters."),
             driver.Answer(MsgResult::OK), driver.Click("CmdReset"),
             driver.ExpectBox("Reset NFL Team Data", question), driver.Answer(MsgResult::No),
             driver.Click("CmdReset"), driver.ExpectBox("Reset NFL Team Data", question),
             driver.Answer(MsgResult::Cancel),
             driver.Do([&] { EXPECT_EQ(state.TeamNames[12], "Titans"); }), driver.Click("CmdReset"),
             driver.ExpectBox("Reset NFL Team Data", question), driver.Answer(MsgResult::Yes)});
  EXPECT_EQ(state.TeamNames[12], "Oilers");
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Options]\r\nPSEntrys=Underdog\r\n");
}

TEST_F(TeamEditorWindows, ReadOnlySettingsFileKeepsTheEditorOpen) {
  // Without write permission, the list's OK fails: a box naming the file appears, and the list
  // stays open.
  fs::permissions(folder / "Vorn97.ini", fs::perms::owner_read | fs::perms::group_read);
  std::vector<test::Step> steps = Edit(0, 0, "Phoenix");
  for (test::Step s :
       {driver.Click("CmdOK"), driver.Do([&] {
          const MessageRequest* box = driver.PendingBox();
          ASSERT_NE(box, nullptr);
          EXPECT_EQ(box->Title, "Unable to Save");
          EXPECT_NE(box->Text.indexOf("Vorn97.ini"), -1) << box->Text.toStdString();
        }),
        driver.Answer(MsgResult::OK), ListOpen(),
        driver.Do([&] { EXPECT_EQ(state.TeamLocation[1], "Arizona"); }), driver.Click("cmdCancel"),
        driver.ExpectBox("Cancel NFL Team Editing", kCancelQuestion), driver.Answer(MsgResult::No)})
    steps.push_back(s);
  RunInList(steps);
  EXPECT_EQ(state.TeamLocation[1], "Arizona");
}

}  // namespace
}  // namespace quarvell
