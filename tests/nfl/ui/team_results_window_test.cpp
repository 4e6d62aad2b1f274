/*
 * Checks the team-results window: its combo of 30 teams in a shared name order, the team handed
 * over through SelectedTeam, the spread-results check box and its text, clipboard and web-page
 * writers. SelectedTeam is reset to 0 whenever the window closes. The fixture gives Dallas three
 * games, one of them against a team number outside 1..30, so the listing and totals can be checked
 * against a known season. Most tests build the window straight from the state; one opens it by its
 * registered name, the way the other windows open it.
 */
#include "nfl/ui/team_results_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "nfl/team_results_report.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

class TeamResultsWindow : public test::WindowTest {
 protected:
  TeamResultsWindow() {
    state.WebTitle = "Acme Pool";
    state.SeasonGames[0][0] = test::PlayedGame(8, 16, 24, 7, 0, 3);
    state.SeasonGames[1][0] = test::PlayedGame(12, 8, 17, 14, 0, 3.5f);
    // PlayedGame is given no spread here, unlike the two games above.
    state.SeasonGames[2][0] = test::PlayedGame(8, 40, 21, 3);  // an opponent outside 1..30
  }
};

TEST_F(TeamResultsWindow, ListsTheTeamsInTheSharedNameOrder) {
  // Renamed locations show that the combo takes its names from the state, not from fixed text.
  state.TeamLocation[3] = "Baltimore";
  state.TeamLocation[12] = "Houston";
  SetHourglass(true);
  frmTResults window(state);
  EXPECT_FALSE(IsHourglass());
  ASSERT_EQ(window.Combo1->count(), 30);
  QStringList names;
  for (int i = 0; i < 30; ++i) names << window.Combo1->itemText(i);
  // A plain byte compare would put "NY Giants" first, since 'Y' sorts before 'e'; the shared order
  // does not.
  EXPECT_LT(names.indexOf("New England"), names.indexOf("NY Giants"));
  EXPECT_LT(names.indexOf("New Orleans"), names.indexOf("NY Giants"));
  EXPECT_LT(names.indexOf("Houston"), names.indexOf("Indianapolis"));
  // Each item's data is the index of its name in TeamLocation, so the text and the data always
  // agree.
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(FromQString(window.Combo1->itemText(i)),
              state.TeamLocation[window.Combo1->itemData(i).toInt()]);
  // From the menu (SelectedTeam 0): team 1, the first of the list.
  EXPECT_EQ(window.Combo1->currentIndex(), 0);
  EXPECT_EQ(window.Combo1->currentData().toInt(), 1);
  EXPECT_TRUE(window.ckPSResults->isChecked());
  // The spread check starts on, so the header is the one with spread columns.
  EXPECT_EQ(window.TFrame->title(), QString::fromLatin1(kPSHeader));
}

TEST_F(TeamResultsWindow, OpensOnTheHandedOverTeamAndPutsItBack) {
  state.SelectedTeam = 7;  // Dallas
  {
    frmTResults window(state);
    EXPECT_EQ(window.Combo1->currentText(), "Dallas");
    ASSERT_EQ(window.lstTResults->count(), 22);
    // A row holds the week, an @ for away games, the opponent, the score, the running W L T and
    // the spread result.
    EXPECT_EQ(window.lstTResults->item(0)->text(),
              "Week  1    Miami           24- 7    1  0  0    WON");
    // Dallas lost 14-17 at Tennessee, so the record goes to 1 1 0, yet the spread result still
    // reads WON.
    EXPECT_EQ(window.lstTResults->item(1)->text(),
              "Week  2  @ Tennessee       14-17    1  1  0    WON");
    // The opponent outside 1..30 shows as a blank name and the game counts for Dallas.
    EXPECT_EQ(window.lstTResults->item(2)->text(),
              "Week  3                    21- 3    2  1  0    WON");
    // Row 17 is a separator of 56 dashes, the full width with spread results.
    EXPECT_EQ(window.lstTResults->item(17)->text(), QString(56, '-'));
    // Home counts two games, including the one against the unnamed opponent.
    EXPECT_EQ(window.lblHome->text(), "2 - 0 - 0");
    EXPECT_EQ(window.lblAway->text(), "0 - 1 - 0");
    EXPECT_EQ(window.lblPS->text(), "3 - 0 - 0");
    // Points for: 24 + 14 + 21 = 59.
    EXPECT_EQ(window.lblPointsFor->text(), "59");
    // Points against averaged over three games: (7 + 17 + 3) / 3 = 9.0.
    EXPECT_EQ(window.lblAvgPA->text(), "9.0");
    window.show();
    // Closing through the window frame resets the hand-over, just as OK does below.
    const auto run = driver.Run({driver.Close()});
    ASSERT_TRUE(run.Ok) << run.Message.toStdString();
    EXPECT_EQ(state.SelectedTeam, 0);
  }
  state.SelectedTeam = 44;  // names no team: the first of the list
  frmTResults window(state);
  EXPECT_EQ(window.Combo1->currentIndex(), 0);
  window.cmdOK->click();
  EXPECT_EQ(state.SelectedTeam, 0);
}

// The way the standings, points and matchup windows open it: by its registered name, with
// the team handed over in SelectedTeam.
TEST_F(TeamResultsWindow, OpensByItsRegisteredNameOnTheHandedOverTeam) {
  openers.RegisterDialog<frmTResults>(windows::frmTResults);
  state.SelectedTeam = 11;  // team 12, wherever the sorted list puts it
  bool opened = false;
  const auto run =
      driver.Run({test::WindowDriver::Do([&] {
                    // Posted so the open runs from the event loop, leaving the driver free to act
                    // on the window it shows.
                    driver.Post([&] { opened = context.Open(windows::frmTResults, nullptr); });
                  }),
                  driver.ExpectTitle("NFL Team Results"), driver.ExpectText("Combo1", "Tennessee"),
                  test::WindowDriver::Do([] { EXPECT_FALSE(IsHourglass()); }), driver.Close()});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_TRUE(opened);
  EXPECT_EQ(state.SelectedTeam, 0);
}

TEST_F(TeamResultsWindow, ShowPSResultsSwitchesWithoutRebuilding) {
  state.SelectedTeam = 7;
  frmTResults window(state);
  window.show();
  const int wide = window.lstTResults->width();
  window.ckPSResults->click();
  EXPECT_FALSE(window.ckPSResults->isChecked());
  EXPECT_TRUE(window.lblPS->isHidden());
  EXPECT_TRUE(window.PSFrame->isHidden());
  EXPECT_EQ(window.TFrame->title(), QString::fromLatin1(kPlainHeader));
  // Without the spread column the list narrows; it returns to its recorded width when the check is
  // on again.
  EXPECT_LT(window.lstTResults->width(), wide);
  // The list keeps its spread results.
  EXPECT_TRUE(window.lstTResults->item(0)->text().endsWith("WON"));
  window.ckPSResults->click();
  EXPECT_EQ(window.lstTResults->width(), wide);
  EXPECT_FALSE(window.lblPS->isHidden());
}

TEST_F(TeamResultsWindow, WritersTakeTheChosenTeamAndTheCheckBox) {
  state.SelectedTeam = 7;
  frmTResults window(state);
  window.show();
  auto print = [&](int option) {
    return std::vector<test::Step>{driver.Click("cmdPrint"),
                                   driver.Click(QStringLiteral("OpOutput(%1)").arg(option)),
                                   driver.Click("cmdOK")};
  };
  // Spread results are switched off before writing, so the text file and clipboard leave them out.
  std::vector<test::Step> steps = {driver.Click("ckPSResults")};
  for (auto& s : print(0)) steps.push_back(s);
  steps.push_back(
      driver.ExpectBox("Dallas Cowboys Text File", "A text file named Dal.txt was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (auto& s : print(2)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("NFL Team Standings",
                                   "Dallas Cowboys Season Record \nIs Now On The Clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  // Selecting Miami makes the web page follow the combo, not the team first handed over.
  steps.push_back(driver.Select("Combo1", test::ItemRef{std::nullopt, "Miami"}));
  for (auto& s : print(3)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("Miami Dolphins Web Page",
                                   "An NFL Team Webpage named Mia.htm was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();

  const std::string text = folder.Read("Dal.txt");
  EXPECT_EQ(
      text.rfind("Dallas  Cowboys\r\nNFL Schedule and Results\r\n\r\n" + std::string(kPlainHeader) +
                     "\r\n" + "Week  1    Miami           24- 7    1  0  0\r\n",
                 0),
      0u);
  // The separator in the file is 44 dashes, narrower than the 56 of the on-screen list with spread
  // results.
  EXPECT_NE(text.find("\r\n" + std::string(44, '-') + "\r\n"), std::string::npos);
  EXPECT_EQ(FromQString(ClipboardText()).substr(0, 17), "Dallas  Cowboys\r\n");
  // The clipboard follows the same unchecked box and has no spread column.
  EXPECT_EQ(FromQString(ClipboardText()).find("    WON"), std::string::npos);
  const std::string page = folder.Read("Mia.htm");
  EXPECT_NE(page.find("Miami  Dolphins\r\n"), std::string::npos);
  // The web page also uses the header without spread columns.
  EXPECT_NE(page.find(std::string(kPlainHeader) + "</FONT>\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quarvell
