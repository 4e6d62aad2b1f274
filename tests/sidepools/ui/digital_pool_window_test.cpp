/*
 * Drives frmDPool, the digital pool window, over a fixture with two played games and a two-record
 * Digital.dat. Each test builds the window on the shared state, then reads its widgets directly or
 * runs driver steps that click, check and spin controls and answer message boxes in order. Per
 * team or per pool player, the list shows which last digits of that team's scores have come up so
 * far, and how many distinct ones. OpShow switches views, ckSort and the week spinner rebuild the
 * list, and cmdPrint's outputs write a text file, the clipboard or a web page.
 */
#include "sidepools/ui/digital_pool_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sidepools/digital_records.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;
using namespace test;

// Bytes of one Digital.dat record for a named player on a team number; a file of several records
// is these strings joined end to end.
std::string Record(const std::string& name, int team, int seen = 0) {
  return test::DigitalRecordBytes(name, team, seen);
}

class DigitalPoolWindow : public WindowTest {
 protected:
  // Week index 0 has team 1 on 17 and team 2 on 21; week index 1 has team 2 on 22 and team 1 on
  // 27. So team 1 has the digit 7 twice, and team 2 has the digits 1 and 2.
  DigitalPoolWindow() {
    state.CurrentWeek = 2;
    state.WebColor = "BW";
    state.WebTitle = "Office Pool";
    state.SeasonGames[0][0] = PlayedGame(1, 2, 17, 21);
    state.SeasonGames[1][0] = PlayedGame(2, 1, 22, 27);
    // zed is written before Amy, so the player view listing Amy first shows that it does not keep
    // file order.
    folder.Write("Digital.dat", Record("zed", 1) + Record("Amy", 2));
  }

  ScopedHelpFolder help;
};

TEST_F(DigitalPoolWindow, OpensOnTheTeamsInTeamOrder) {
  // Set before construction, so the check below shows that opening the window turns the hourglass
  // off again.
  SetHourglass(true);
  frmDPool window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "");
  EXPECT_EQ(window.SSFrame1->title(), " The  Digital  Pool ");
  EXPECT_EQ(window.Label1->text(), "     NFL Digits Used ->  0  1  2  3  4  5  6  7  8  9  Total");
  EXPECT_TRUE(window.OpShow[0]->isChecked());
  EXPECT_FALSE(window.ckSort->isChecked());
  EXPECT_EQ(window.lblWeek->text(), "2");
  // One line per team. Arizona's 2 under digit 7 counts its 17 and 27, and its total of 1 counts
  // distinct digits; Atlanta's 21 and 22 give one each under 1 and 2 and a total of 2.
  ASSERT_EQ(window.lstDigit->count(), 30);
  EXPECT_EQ(window.lstDigit->item(0)->text(),
            "Arizona                  X  X  X  X  X  X  X  2  X  X    1  ");
  EXPECT_EQ(window.lstDigit->item(1)->text(),
            "Atlanta                  X  1  1  X  X  X  X  X  X  X    2  ");
}

TEST_F(DigitalPoolWindow, ViewsSortAndWeekSteps) {
  frmDPool window(state);
  window.show();
  // A second step down from week 1 is refused with a beep; counting from here isolates that one
  // beep.
  const int beeps = BeepCount();
  const auto run = driver.Run({
      driver.Click("OpShow(1)"),
      driver.Do([&] {
        ASSERT_EQ(window.lstDigit->count(), 2);
        EXPECT_EQ(window.lstDigit->item(0)->text().left(10), "Amy (Atl) ");
        EXPECT_EQ(window.lstDigit->item(1)->text().left(10), "zed (Ari) ");
      }),
      driver.Check("ckSort", false),
      driver.Check("ckSort", true),
      driver.Do([&] { EXPECT_EQ(window.lstDigit->item(0)->text().left(3), "Amy"); }),
      driver.Spin("SpinButton1", false),
      driver.ExpectText("lblWeek", "1"),
      driver.Do([&] {
        // Stepping the week writes through to the shared state, not only to the label.
        EXPECT_EQ(state.CurrentWeek, 1);
        // Week 1: each has one digit; the sorted order stays as it was.
        EXPECT_EQ(window.lstDigit->item(0)->text(),
                  "Amy (Atl)                X  1  X  X  X  X  X  X  X  X    1  ");
      }),
      driver.Spin("SpinButton1", false),
      driver.Do([&] { EXPECT_EQ(BeepCount(), beeps + 1); }),
      driver.Click("OpShow(2)"),
      driver.Do([&] {
        EXPECT_EQ(window.lstDigit->count(), 62);
        EXPECT_EQ(window.lstDigit->item(1)->text(), " zed (Ari)");
      }),
      driver.Click("Command1"),
      driver.Click("cmdOK"),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  // Command1 asks for help, and the last recorded request carries context 16.
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 16);
}

TEST_F(DigitalPoolWindow, FourOutputs) {
  // The text and web outputs write into these subfolders, so they have to exist before printing.
  fs::create_directory(folder / "TxtFiles");
  fs::create_directory(folder / "Webpages");
  frmDPool window(state);
  window.show();
  // Each output is one pass through the print dialog: cmdPrint opens it, an OpOutput radio button
  // is picked by index, and cmdOK confirms. Options 0, 2 and 3 give the text file, the clipboard
  // and the web page, and each pass is followed by its confirmation box.
  auto printTo = [&](int option) -> std::vector<Step> {
    return {driver.Click("cmdPrint"), driver.Click(QStringLiteral("OpOutput(%1)").arg(option)),
            driver.Click("cmdOK")};
  };
  std::vector<Step> steps;
  for (Step& s : printTo(0)) steps.push_back(s);
  steps.push_back(
      driver.ExpectBox("The Digital Pool", "A text file named Digital.txt has been created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : printTo(2)) steps.push_back(s);
  steps.push_back(
      driver.ExpectBox("The Digital Pool", "The Digital Pool for Week 2 is on the Clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : printTo(3)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("The Digital Pool Web Page",
                                   "A Web Page named digital.htm has been created.\n\nDon't "
                                   "forget to update your Zovira Raza Index Page."));
  steps.push_back(driver.Answer(MsgResult::OK));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const std::string text = folder.Read("TxtFiles/Digital.txt");
  // rfind with start 0 can only match at position 0, so this checks a prefix: a CRLF, 21 spaces,
  // the title with the week, then three CRLFs.
  EXPECT_EQ(text.rfind("\r\n" + std::string(21, ' ') + "Digital Pool for Week 2\r\n\r\n\r\n", 0),
            0u);
  EXPECT_EQ(FromQString(ClipboardText()).rfind(std::string(21, ' ') + "Digital Pool", 0), 0u);
  EXPECT_NE(folder.Read("Webpages/digital.htm").find("<FONT COLOR=YELLOW>     NFL Digits"),
            std::string::npos);
}

}  // namespace
}  // namespace quarvell
