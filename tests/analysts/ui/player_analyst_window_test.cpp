/*
 * Tests frmPAnalyze, the per-player analysis window, against a program state the fixture builds.
 * The window is driven either by direct widget clicks or by driver.Run, which plays a list of
 * steps in order and reports Ok and a Message. The fixture stores six weeks of one Dallas-Atlanta
 * game, with Zed on Atlanta and abe on Dallas each week. The tests cover the opening layout,
 * player choice, both week spinners and their limits, points in confidence mode, the outputs with
 * a cancelled dialog and help, and a text file that cannot be written.
 */
#include "analysts/ui/player_analyst_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
#include "widgets/ui/window_helpers.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;
using namespace test;

class PlayerAnalystWindow : public WindowTest {
 protected:
  // CurrentWeek 5 makes the window open on weeks 1 to 5, so only five of the six stored games
  // count: abe's summary reads 5 played, 5 won, 100.0.
  PlayerAnalystWindow() {
    state.CurrentWeek = 5;
    state.PoolSort = "WinPct";
    state.PointSpreads = "No";
    for (int w = 0; w < 6; ++w)
      state.SeasonGames[w][0] = ScoredGame(kDallas, kAtlanta, 24, 17, 0, 3);
    // Stored out of name order: the list shows "abe" first and selects him by his index.
    state.PoolPlayers = {NamedPlayer("Zed"), NamedPlayer("abe")};
    for (int w = 0; w < 6; ++w) {
      Pick(state.PoolPlayers[0], w, 0, kAtlanta, 1);
      Pick(state.PoolPlayers[1], w, 0, kDallas, 2);
    }
  }

  ScopedHelpFolder help;
};

// Reads the summary label for one record index such as Overall; its text holds games, wins,
// losses, ties and a percentage or points column.
QString Summary(const frmPAnalyze& w, int record) { return w.SummaryLabels[record]->text(); }

TEST_F(PlayerAnalystWindow, OpensOnTheFirstPlayerInNameOrder) {
  SetHourglass(true);
  frmPAnalyze window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "");
  EXPECT_EQ(window.CboPlayer->count(), 2);
  // The name is padded to a fixed width, and the item data is the player's index in PoolPlayers:
  // 1, because abe is stored second.
  EXPECT_EQ(window.CboPlayer->currentText(), "abe               ");
  EXPECT_EQ(window.CboPlayer->currentData().toInt(), 1);
  EXPECT_EQ(window.lblStart->text(), "1");
  EXPECT_EQ(window.lblEnd->text(), "5");
  EXPECT_EQ(window.lblWonLoss->text(), "Gms     W   L T    Pct.");
  EXPECT_EQ(window.FrTeamOA->title(), " Teams         W  L T   Pct. ");
  EXPECT_EQ(window.FrDivON->title(), " Divisions     W  L T   Pct. ");
  EXPECT_EQ(Summary(window, Overall), "  5     5   0 0  100.0");
  EXPECT_EQ(window.cboTeamOA->count(), 30);
  EXPECT_EQ(window.cboTeamOA->currentIndex(), 0);
  EXPECT_EQ(window.cboTeamOA->currentText(), "Arizona        0  0 0   0.0");
  // The item at team number minus one is that team's row; Dallas won all five of abe's games.
  EXPECT_EQ(window.cboTeamON->itemText(kDallas - 1), "Dallas         5  0 0 100.0");
  EXPECT_EQ(window.cboDivOA->count(), 6);
  EXPECT_EQ(window.cboDivOA->currentText(), "NFC East       5  0 0 100.0");
  EXPECT_EQ(window.Captions[Overall]->objectName(), "A");
  EXPECT_EQ(window.SummaryLabels[NFCUnd]->objectName(), "lblNFCUnd");
  // The picture centred over the caption A, 75 twips left of centre.
  EXPECT_EQ(window.Image1->x(), TwipsToPixelsX(4620 + (1455 - 930) / 2 - 75, &window));
}

TEST_F(PlayerAnalystWindow, PlayerChoicesAndWeekSteps) {
  frmPAnalyze window(state);
  window.show();
  const int beeps = BeepCount();
  // Item 1 is Zed, whose Atlanta picks give 0-5. SpinButton1 moves the end week and writes it to
  // CurrentWeek; SpinButton2 moves the start week and leaves CurrentWeek alone. Two steps up take
  // the start from 1 to 3, so weeks 3 and 4 give 2 games.
  const auto run = driver.Run({
      driver.Select("CboPlayer", ItemRef{1, {}}),
      driver.ExpectText("lblOverall", "  5     0   5 0    0.0"),
      driver.ExpectText("cboTeamON", "Arizona        0  0 0   0.0"),
      driver.Spin("SpinButton1", false),
      driver.ExpectText("lblEnd", "4"),
      driver.ExpectText("lblOverall", "  4     0   4 0    0.0"),
      driver.Do([&] { EXPECT_EQ(state.CurrentWeek, 4); }),
      driver.Spin("SpinButton2", true),
      driver.Spin("SpinButton2", true),
      driver.ExpectText("lblStart", "3"),
      driver.ExpectText("lblOverall", "  2     0   2 0    0.0"),
      driver.Do([&] { EXPECT_EQ(state.CurrentWeek, 4); }),
      // Start after end: every record empty.
      driver.Spin("SpinButton2", true),
      driver.Spin("SpinButton2", true),
      driver.ExpectText("lblStart", "5"),
      driver.ExpectText("lblOverall", "  0     0   0 0    0.0"),
      driver.ExpectText("cboDivOA", "NFC East       0  0 0   0.0"),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(BeepCount(), beeps);
}

TEST_F(PlayerAnalystWindow, SpinnersBeepAtTheirLimits) {
  // With start 1 and end 21 both outward clicks beep and leave the labels as they were; the second
  // window shows 1 is the end spinner's floor, and CurrentWeek stays 1.
  state.CurrentWeek = 21;
  frmPAnalyze window(state);
  const int beeps = BeepCount();
  window.SpinButton2->DownButton()->click();
  EXPECT_EQ(window.lblStart->text(), "1");
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblEnd->text(), "21");
  EXPECT_EQ(BeepCount(), beeps + 2);
  state.CurrentWeek = 1;
  frmPAnalyze early(state);
  early.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 3);
  EXPECT_EQ(state.CurrentWeek, 1);
}

TEST_F(PlayerAnalystWindow, ConfidenceShowsPoints) {
  state.PoolSort = "Confidence";
  frmPAnalyze window(state);
  EXPECT_EQ(window.lblWonLoss->text(), "Gms     W   L T    Pts.");
  EXPECT_EQ(window.FrDivOA->title(), " Divisions     W  L T   Pts. ");
  // Points replace the percentage: each of abe's five winning picks was stored with 2, giving
  // 10.0.
  EXPECT_EQ(Summary(window, Overall), "  5     5   0 0   10.0");
}

TEST_F(PlayerAnalystWindow, OutputsAndACancelledDialog) {
  fs::create_directory(folder / "TxtFiles");
  frmPAnalyze window(state);
  window.show();
  // The first dialog is cancelled, so nothing is produced before the three real outputs: option 0
  // text file, option 2 clipboard, option 1 printer, then help.
  std::vector<Step> steps = {driver.Click("cmdPrint"), driver.Click("OpOutput(0)"),
                             driver.Click("cmdCancel")};
  for (Step& s : PrintTo(driver, 0)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("The Players Analyst",
                                   "A Handicapping text file named Analyst.txt\n was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : PrintTo(driver, 2)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("The Player Analyst",
                                   "abe's Handicapping Statistics are now on the Clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : PrintTo(driver, 1)) steps.push_back(s);
  steps.push_back(driver.Click("cmdHelp"));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const std::string text = folder.Read("TxtFiles/Analyst.txt");
  // rfind at position 0 tests for a prefix: the file begins with CRLF, then the title indented by
  // 14 spaces.
  EXPECT_EQ(
      text.rfind("\r\n" + std::string(14, ' ') + "abe's Personalized Handicapping Record\r\n", 0),
      0u);
  // The clipboard copy has no leading CRLF; its first 52 characters are the 14 spaces plus the 38
  // of the title.
  EXPECT_EQ(FromQString(ClipboardText()).substr(0, 52),
            std::string(14, ' ') + "abe's Personalized Handicapping Record");
  EXPECT_EQ(device->Lines().back(), "end");
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 15);
}

TEST_F(PlayerAnalystWindow, TextFileThatCannotBeWritten) {
  // A folder with a child sits where Analyst.txt would go, so the file cannot be opened for
  // writing and the window must show the failure box instead of the created message.
  fs::create_directories(folder / "TxtFiles" / "Analyst.txt" / "inside");
  frmPAnalyze window(state);
  window.show();
  std::vector<Step> steps = PrintTo(driver, 0);
  for (Step& s : ExpectWriteFailure(driver, "Analyst.txt")) steps.push_back(s);
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

}  // namespace
}  // namespace quarvell
