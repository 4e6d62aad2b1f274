/*
 * Checks the week-results window built on the fixture's season. Its constructor fills the label
 * rows for state.CurrentWeek, and the spin button moves that week in the shared state and refills
 * the rows. The print path sends the week to a recording printer, a text file or the clipboard.
 * Print(1, n), Print(0) and Print(2) give the driver steps that pick those three destinations, as
 * the boxes expected after them show. driver.Run executes its steps in order from the event loop,
 * checking and answering each box the window opens, and reports in Ok and Message whether every
 * step passed.
 */
#include "nfl/ui/week_results_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <filesystem>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

// Week 3 holds a game in slot 0 and one in slot 4 whose home team is outside the tables, and week
// 4 holds one game in slot 1. Every other slot keeps its empty default, which the window shows as
// hidden labels.
class WeekResultsWindow : public test::WindowTest {
 protected:
  WeekResultsWindow() {
    // Weeks are counted from 1 but SeasonGames is indexed from 0, so week 3 is SeasonGames[2] and
    // week 4 is SeasonGames[3].
    state.CurrentWeek = 3;
    // Week 3: Dallas (home, credited 1) beats Miami (credited 3); a bad team number in slot 4.
    state.SeasonGames[2][0] = test::PlayedGame(8, 16, 27, 9, 1, 3);
    state.SeasonGames[2][4] = test::PlayedGame(40, 30, 10, 7);
    state.SeasonGames[2][4].Winner = 50;
    // Week 4: one game in slot 1.
    state.SeasonGames[3][1] = test::PlayedGame(23, 1, 13, 20);
  }
};

TEST_F(WeekResultsWindow, ShowsTheCurrentWeeksRows) {
  // The pointer is set before construction, so the check below shows that the constructor turns it
  // back.
  SetHourglass(true);
  frmNFLResults window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), " NFL  Results");
  // The label written by the constructor has no leading space, unlike the one the spinner writes;
  // this matters because the text-file name is taken from the label.
  EXPECT_EQ(window.lblWeek->text(), "3");
  // Both sides credited: the screen marks the greater credit only.
  EXPECT_EQ(window.lblWonT[0]->text(), "DALLAS");
  EXPECT_EQ(window.lblWon[0]->text(), "27");
  EXPECT_EQ(window.lblLost[0]->text(), "9");
  EXPECT_EQ(window.lblLostT[0]->text(), "Miami +3");
  EXPECT_FALSE(window.lblWonT[0]->isHidden());
  // A team number outside 1..30 shows a blank name beside its score.
  EXPECT_FALSE(window.lblWonT[4]->isHidden());
  EXPECT_EQ(window.lblWonT[4]->text(), "");
  EXPECT_EQ(window.lblWon[4]->text(), "10");
  EXPECT_EQ(window.lblLostT[4]->text(), "Washington");
  // These slots hold no game in week 3, so both their name and score labels are hidden. Slot 14 is
  // the one the text report heads as the Monday game.
  for (int s : {1, 2, 3, 14}) {
    EXPECT_TRUE(window.lblWonT[s]->isHidden()) << s;
    EXPECT_TRUE(window.lblLost[s]->isHidden()) << s;
  }
  // The left name ends where it ended with a short text: right-aligned against its score.
  EXPECT_EQ(window.lblWonT[0]->geometry().right(), window.lblWonT[4]->geometry().right());
}

TEST_F(WeekResultsWindow, SpinnerMovesTheCurrentWeekAndBeepsAtTheLimits) {
  frmNFLResults window(state);
  window.SpinButton1->UpButton()->click();
  // The spinner writes the week with a leading space, so the label reads " 4" and a file saved now
  // would be named "NFLWk 4.txt".
  EXPECT_EQ(window.lblWeek->text(), " 4");
  EXPECT_EQ(state.CurrentWeek, 4);
  // Week 4 has no game in slot 0, so its row is hidden and its data equals a default
  // WeekResultRow. Slot 1 shows the winning away team first.
  EXPECT_TRUE(window.lblWonT[0]->isHidden());
  EXPECT_EQ(window.lblWonT[1]->text(), "Arizona");
  EXPECT_EQ(window.WeekResultRows()[0], WeekResultRow{});

  // Week 21 is the top of the range: a further up click beeps once and leaves both the label and
  // the shared week unchanged.
  state.CurrentWeek = 21;
  frmNFLResults last(state);
  const int beeps = BeepCount();
  last.SpinButton1->UpButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(last.lblWeek->text(), "21");
  EXPECT_EQ(state.CurrentWeek, 21);
}

TEST_F(WeekResultsWindow, PrintoutMarksBothCredits) {
  frmNFLResults window(state);
  window.show();
  // This is the printer option with one copy. The printout marks each credited side, +1 and +3, in
  // the smaller font, where the screen shows only the greater credit.
  const auto run = driver.Run(Print(1, 1));
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const std::string log = device->Text();
  EXPECT_NE(log.find("\"Arial\" 12 w400 - \"+1\"\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\"Arial\" 12 w400 - \"+3\"\n"), std::string::npos) << log;
  // The log must end with the device's end line, which means the job was closed rather than
  // abandoned.
  EXPECT_EQ(log.substr(log.size() - 4), "end\n");
}

TEST_F(WeekResultsWindow, PrinterFailingOnPageTwoAbandonsTheJob) {
  // With two copies the second page fails, so the failure box comes after the first copy was sent,
  // and its second text is the device's own message.
  device->FailOnPage(2, "The printer did not accept the page");
  frmNFLResults window(state);
  window.show();
  std::vector<test::Step> steps = Print(1, 2);
  steps.push_back(driver.ExpectBox("Unable to Print, Please check your Printer",
                                   "The printer did not accept the page"));
  steps.push_back(driver.Answer(MsgResult::OK));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  // After the box is answered the job is abandoned: the device's last line is abort and the shared
  // printer no longer reports a started job.
  EXPECT_EQ(device->Lines().back(), "abort");
  EXPECT_FALSE(state.Printer.JobStarted());
}

TEST_F(WeekResultsWindow, TextFileClipboardAndAFailedWrite) {
  // The subfolder exists before the window writes, so the file goes into TxtFiles rather than the
  // program folder.
  fs::create_directory(folder / "TxtFiles");
  frmNFLResults window(state);
  window.show();
  std::vector<test::Step> steps = Print(0);
  steps.push_back(
      driver.ExpectBox("NFL Results Text File", "A text file named NFLWk3.txt was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  // The clipboard shows no box: the next step finds none open.
  for (auto& step : Print(2)) steps.push_back(step);
  // The clipboard output opens no box, so this is the step the driver runs next; it also confirms
  // the week label still reads 3.
  steps.push_back(driver.ExpectText("lblWeek", "3"));
  steps.push_back(driver.Do([&] {
    // The clipboard holds exactly the text that BuildResultsText makes from the window's current
    // rows for week 3.
    EXPECT_EQ(FromQString(ClipboardText()), BuildResultsText(window.WeekResultRows(), 3));
  }));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const std::string text = folder.Read("TxtFiles/NFLWk3.txt");
  // rfind from position 0 is a prefix test: the file must begin with the heading, a blank line and
  // the first row, each ending in CRLF.
  EXPECT_EQ(
      text.rfind(
          "               NFL  Results  Week 3\r\n\r\n              DALLAS 27   9  Miami +3\r\n",
          0),
      0u);
  // The last 24 bytes are the 22-character note plus CRLF. The file ends its last line with CRLF,
  // whereas the text from BuildResultsText has nothing after the note.
  EXPECT_EQ(text.substr(text.size() - 24), "Home teams are in CAPS\r\n");

  // A file that cannot be written: the failure box names it, and no "was created" follows.
  fs::remove(folder / "TxtFiles" / "NFLWk3.txt");
  // A folder now holds the file's name, and the folder is not empty, so writing NFLWk3.txt there
  // cannot succeed.
  fs::create_directory(folder / "TxtFiles" / "NFLWk3.txt");
  fs::create_directory(folder / "TxtFiles" / "NFLWk3.txt" / "inside");
  std::vector<test::Step> failing = Print(0);
  failing.push_back(driver.Do([&] {
    // The failure box is still open when this step runs, so PendingBox returns it for inspection
    // before the next step answers it.
    const MessageRequest* box = driver.PendingBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->Text.indexOf("NFLWk3.txt"), -1);
    EXPECT_EQ(box->Text.indexOf("created"), -1);
  }));
  failing.push_back(driver.Answer(MsgResult::OK));
  const auto failed = driver.Run(failing);
  ASSERT_TRUE(failed.Ok) << failed.Message.toStdString();
}

}  // namespace
}  // namespace quarvell
