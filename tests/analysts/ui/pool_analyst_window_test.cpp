/*
 * Tests frmOddEnd, the pool analyst window, on a two-week fixture: Dallas beat Atlanta in week 1
 * and Buffalo beat Denver in week 2. Abe picks Atlanta and Buffalo, and Bea picks Dallas. The
 * window reads and writes the shared program state and exposes its results through Analyst(). The
 * tests cover the opening layout, team mode with the week step and category options, the spinner's
 * lower limit, four outputs plus help, and a text file that cannot be written.
 */
#include "analysts/ui/pool_analyst_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "analysts/analyst_games.h"
#include "analysts/ui/output_steps.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;
using namespace test;

class PoolAnalystWindow : public WindowTest {
 protected:
  // Bea's only pick is week 1's winner while Abe's week 1 pick lost, so at week 1 Bea heads the
  // list.
  PoolAnalystWindow() {
    state.CurrentWeek = 1;
    state.PoolSort = "Wins";
    state.PointSpreads = "No";
    state.WebColor = "BW";
    state.SeasonGames[0][0] = ScoredGame(kDallas, kAtlanta, 24, 17);
    state.SeasonGames[1][0] = ScoredGame(kBuffalo, kDenver, 27, 20);
    state.PoolPlayers = {NamedPlayer("Abe"), NamedPlayer("Bea")};
    Pick(state.PoolPlayers[0], 0, 0, kAtlanta, 2);
    Pick(state.PoolPlayers[0], 1, 0, kBuffalo, 1);
    Pick(state.PoolPlayers[1], 0, 0, kDallas, 1);
  }

  ScopedHelpFolder help;
};

TEST_F(PoolAnalystWindow, OpensOnAllTeamsInGamesInvolving) {
  SetHourglass(true);
  frmOddEnd window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "The Pool Analyst");
  EXPECT_EQ(window.frStandings->title(), " Dovidovudora        W    L   T    Pct.   Pts.");
  EXPECT_TRUE(window.opPick[0]->isChecked());
  EXPECT_TRUE(window.opWhichGames[0]->isChecked());
  EXPECT_EQ(window.lblWeek->text(), "1");
  // The constructor computes once; the spinner test compares against this count.
  EXPECT_EQ(window.Analyst().Computations(), 1);
  ASSERT_EQ(window.lstPlayer->count(), 2);
  EXPECT_EQ(window.lstPlayer->item(0)->text(), "Bea                  2    0   0  100.0    N/A ");
  // The team box in name order, each entry with its team number.
  ASSERT_EQ(window.cboTeam->count(), 30);
  EXPECT_EQ(window.cboTeam->itemText(0), "Arizona");
  EXPECT_EQ(window.cboTeam->itemData(0).toInt(), 1);
  // Index and team number differ, as with NY Giants at index 18 and team 20, so the index alone
  // does not give the team.
  EXPECT_EQ(window.cboTeam->itemText(18), "NY Giants");
  EXPECT_EQ(window.cboTeam->itemData(18).toInt(), 20);
  EXPECT_EQ(window.cboTeam->currentIndex(), 0);
}

TEST_F(PoolAnalystWindow, TeamModeWeekStepAndCategories) {
  frmOddEnd window(state);
  window.show();
  const auto run = driver.Run({
      driver.Select("cboTeam", ItemRef{std::nullopt, "Buffalo"}),
      driver.Do([&] {
        // Choosing a team enters team mode: category mode is off and no pick option stays checked.
        // The week step then keeps Buffalo chosen and writes week 2 into CurrentWeek; at week 2
        // only Abe has a pick, Buffalo, which won.
        EXPECT_FALSE(window.Analyst().CategoryMode());
        for (QRadioButton* option : window.opPick) EXPECT_FALSE(option->isChecked());
      }),
      driver.Spin("SpinButton1", true),
      driver.ExpectText("lblWeek", "2"),
      driver.Do([&] { EXPECT_EQ(state.CurrentWeek, 2); }),
      driver.Do([&] {
        EXPECT_EQ(window.lstPlayer->item(0)->text(),
                  "Abe                  1    0   0  100.0    N/A ");
        EXPECT_EQ(window.cboTeam->currentText(), "Buffalo");
        for (QRadioButton* option : window.opPick) EXPECT_FALSE(option->isChecked());
      }),
      driver.Click("opWhichGames(1)"),
      driver.Do([&] {
        // With the second game option, the category line names the chosen team in full after 13
        // spaces.
        EXPECT_EQ(window.Analyst().CategoryLine(),
                  std::string(13, ' ') + "Category: When Betting On Buffalo Bills");
      }),
      driver.Click("opPick(1)"),
      driver.Do([&] {
        // Pick option 1 turns category mode on and reorders the list with Bea ahead of Abe.
        EXPECT_TRUE(window.Analyst().CategoryMode());
        EXPECT_EQ(window.lstPlayer->item(0)->text(),
                  "Bea                  1    0   0  100.0    N/A ");
        EXPECT_EQ(window.lstPlayer->item(1)->text(),
                  "Abe                  0    1   0    0.0    N/A ");
      }),
      driver.Click("cmdTeam"),
      driver.Do([&] {
        // cmdTeam returns to team mode, clearing the pick option but keeping Buffalo as the team.
        EXPECT_FALSE(window.opPick[1]->isChecked());
        EXPECT_EQ(window.Analyst().Team(), kBuffalo);
      }),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

TEST_F(PoolAnalystWindow, WeekSpinnerBeepsAtItsLimits) {
  frmOddEnd window(state);
  const int beeps = BeepCount();
  const int computed = window.Analyst().Computations();
  // Week 1 is the floor: the click beeps, triggers no new computation and leaves CurrentWeek at 1.
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.Analyst().Computations(), computed);
  EXPECT_EQ(state.CurrentWeek, 1);
}

TEST_F(PoolAnalystWindow, FourOutputs) {
  // The text and web outputs write into TxtFiles and Webpages, so both folders must exist first.
  fs::create_directory(folder / "TxtFiles");
  fs::create_directory(folder / "Webpages");
  frmOddEnd window(state);
  window.show();
  // Options 0, 2 and 3 give text file, clipboard and web page, each confirmed by a box; option 1
  // with CkNum checked prints one copy per player and sets OnePerPlayer.
  std::vector<Step> steps = PrintTo(driver, 0);
  steps.push_back(
      driver.ExpectBox("The Pool Analyst", "A text file named Poolpros.txt has been created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : PrintTo(driver, 2)) steps.push_back(s);
  steps.push_back(
      driver.ExpectBox("The Pool Analyst", "The Pool Analyst for Week 1 is on the Clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : PrintTo(driver, 3)) steps.push_back(s);
  steps.push_back(
      driver.ExpectBox("The Pool Analyst Web Page",
                       "A Web Page named poolpros.htm has been created.\n\nDon't forget "
                       "to update your Zovira Raza Index Page."));
  steps.push_back(driver.Answer(MsgResult::OK));
  steps.push_back(driver.Click("cmdPrint"));
  steps.push_back(driver.Click("OpOutput(1)"));
  steps.push_back(driver.Check("CkNum", true));
  steps.push_back(driver.Click("cmdOK"));
  steps.push_back(driver.Click("cmdHelp"));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_TRUE(state.OnePerPlayer);
  const std::string text = folder.Read("TxtFiles/Poolpros.txt");
  // The file title reads "Week: 1" after a CRLF, while the clipboard title reads "Week 1" with no
  // leading break; both are indented 19 spaces.
  EXPECT_EQ(text.rfind("\r\n" + std::string(19, ' ') + "The Pool Analyst for Week: 1\r\n\r\n", 0),
            0u);
  EXPECT_EQ(FromQString(ClipboardText())
                .rfind(std::string(19, ' ') + "The Pool Analyst for Week 1\r\n", 0),
            0u);
  EXPECT_NE(folder.Read("Webpages/poolpros.htm").find("<FONT COLOR=YELLOW> Dovidovudora"),
            std::string::npos);
  int titles = 0;
  // Two pool players with one copy each put the title line into the printer's recorded lines
  // twice.
  for (const std::string& line : device->Lines())
    titles += line.find("\"The Pool Analyst: Week 1\"") != std::string::npos;
  EXPECT_EQ(titles, 2) << "one copy per player";
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 18);
}

TEST_F(PoolAnalystWindow, TextFileThatCannotBeWritten) {
  // A folder stands at the Poolpros.txt path, so the write fails and the failure box must name the
  // file.
  fs::create_directories(folder / "TxtFiles" / "Poolpros.txt" / "inside");
  frmOddEnd window(state);
  window.show();
  std::vector<Step> steps = PrintTo(driver, 0);
  for (Step& s : ExpectWriteFailure(driver, "Poolpros.txt")) steps.push_back(s);
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

}  // namespace
}  // namespace quarvell
