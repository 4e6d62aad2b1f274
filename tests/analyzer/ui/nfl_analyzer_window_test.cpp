/*
 * Drives frmAnalyze, the window over NflAnalyzer and NflMarquee, through all its controls: the
 * option buttons, the point-spread check box, the start, end and view week spinners, the two
 * change boxes, the expand, marquee and grid buttons, the picture, the four outputs and help.
 * Tests read widgets directly and read the models through Analyzer() and Marquee(). By counting
 * runs they show that each accepted click runs the analysis once and that expanding or stepping
 * the view week runs none. Scripted steps go through driver.Run, which clicks, types, pastes and
 * answers message boxes, and reports in run.Ok and run.Message whether every step went as
 * expected. The shared state, temporary folder and recording printer device also come from the
 * test support.
 */
#include "analyzer/ui/nfl_analyzer_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;
using namespace test;

// The analyzer on the 1996 season with week 17 current, on a screen of 256 colours.
class AnalyzerWindow : public WindowTest {
 protected:
  // State is set before each test builds its window, which reads the season, current week and web
  // colour when it is constructed.
  AnalyzerWindow() {
    state.SeasonGames = DecodeSeason(ShippedFile("1996.NFL"));
    state.CurrentWeek = 17;
    state.WebColor = "BW";
  }

  // Copies the list's visible texts so each line can be checked as a QString.
  static QStringList ListLines(const FastLineList* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  // Both guards last for one test; the colour count matters because it decides whether the grid
  // opens shown.
  ScopedHelpFolder help;
  ScopedColorCount colors{256};
};

TEST_F(AnalyzerWindow, OpensWithOneRunOfTheFirstOptions) {
  // The hourglass is set beforehand to show that opening the window clears it.
  SetHourglass(true);
  frmAnalyze window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.frNFL->title(), "The   NFL   Analyzer");
  EXPECT_EQ(window.frTeam->title(), "Team             W   L T  Pct.    PF   PA    RS    %Chg.");
  EXPECT_EQ(window.frTeam->font().pointSizeF(), 10);
  // Each of the four option groups opens on its first option.
  for (const auto* group : {&window.OpDC, &window.OpHA, &window.OpFu, &window.OpBM}) {
    EXPECT_TRUE((*group)[0]->isChecked());
    EXPECT_FALSE((*group)[1]->isChecked());
  }
  EXPECT_EQ(window.OpDC[2]->text(), "Non-Conf. Games");
  EXPECT_EQ(window.OpBM[1]->text(), "Conf. - HC");
  EXPECT_FALSE(window.ckPSpread->isChecked());
  EXPECT_EQ(window.Analyzer().Runs(), 1);
  EXPECT_EQ(window.lblStWeek->text(), "1");
  EXPECT_EQ(window.lblEndWeek->text(), "17");
  EXPECT_EQ(window.lblMWeek->text(), "17");
  EXPECT_EQ(window.txtChange[0]->text(), "+100");
  EXPECT_EQ(window.txtChange[1]->text(), "+100");
  ASSERT_EQ(window.lstTeam->count(), 9);
  EXPECT_EQ(window.lstTeam->item(0)->text().left(4), "NFC ");
  EXPECT_EQ(window.lstTeam->item(4)->text(), "");
  // Every team's category is its own regular season: every change 0.0, no hit at +100.
  for (const QString& line : ListLines(window.lstTeam)) {
    if (!line.isEmpty()) {
      EXPECT_TRUE(line.endsWith("    0.0")) << line.toStdString();
    }
  }
  // The hit combo shows the count first; with both change boxes at +100 it is "0".
  EXPECT_EQ(window.Combo1->currentText(), "0");
  EXPECT_EQ(window.cmdExpand->text(), "&Expand");
  EXPECT_EQ(window.cmdMarquee->text(), "Hide &Marquee");
  EXPECT_EQ(window.cmdGrid->text(), "Hide &Grid");
  EXPECT_TRUE(window.Marquee().GridShown());
  // The picture is drawn once on opening.
  EXPECT_EQ(window.PictureDraws(), 1);
  // The picture in the middle of the space right of the list's frame, level with its middle.
  const int right = window.frTeam->x() + window.frTeam->width();
  EXPECT_NEAR(window.NFLPic->x() + window.NFLPic->width() / 2.0,
              right + (window.frNFL->width() - right) / 2.0, 1);
  EXPECT_NEAR(window.NFLPic->y() + window.NFLPic->height() / 2.0,
              window.frTeam->y() + window.frTeam->height() / 2.0, 1);
}

TEST_F(AnalyzerWindow, GridHiddenAtOpeningAbove256Colours) {
  // This overrides the fixture's 256 colours; above 256 the grid opens hidden in both the marquee
  // model and the board.
  SetColorCountOverride(65536);
  frmAnalyze window(state);
  EXPECT_FALSE(window.Marquee().GridShown());
  EXPECT_EQ(window.cmdGrid->text(), "Show &Grid");
  EXPECT_FALSE(window.Board()->GridVisible());
  // One click changes the model, the board and the caption together.
  window.cmdGrid->click();
  EXPECT_TRUE(window.Marquee().GridShown());
  EXPECT_TRUE(window.Board()->GridVisible());
  EXPECT_EQ(window.cmdGrid->text(), "Hide &Grid");
}

TEST_F(AnalyzerWindow, TheLampPanelShowsTheViewWeekUntilTheWindowCloses) {
  frmAnalyze window(state);
  ASSERT_NE(window.Board(), nullptr);
  // The board's lamp panel mirrors the marquee text, here after opening and again after a
  // view-week step.
  EXPECT_EQ(window.Board()->Panel().MessageText(), window.Marquee().MarqueeText());
  window.MSpin->DownButton()->click();
  EXPECT_EQ(window.Board()->Panel().MessageText(), window.Marquee().MarqueeText());
  // Closing with OK removes the board.
  window.cmdOK->click();
  EXPECT_EQ(window.Board(), nullptr);
}

TEST_F(AnalyzerWindow, EachClickRunsOnceAndExpandingRunsNone) {
  frmAnalyze window(state);
  window.show();
  int runs = 1;
  // Each ranOnce step checks that exactly one more run happened since the previous check.
  const auto ranOnce = [&] {
    return driver.Do([&] { EXPECT_EQ(window.Analyzer().Runs(), ++runs); });
  };
  const auto run = driver.Run({
      driver.Click("OpBM(2)"),
      ranOnce(),
      driver.Check("ckPSpread", true),
      ranOnce(),
      driver.Click("OpDC(1)"),
      ranOnce(),
      driver.Click("OpHA(1)"),
      ranOnce(),
      driver.Click("OpFu(2)"),
      ranOnce(),
      driver.Do([&] {
        EXPECT_EQ(window.Analyzer().BenchmarkText(), "NFL's Record vs. Handicapping Categories");
        EXPECT_EQ(window.Analyzer().PointSpreadText(), "In Use");
        EXPECT_EQ(window.Analyzer().LeagueText(), "Non Division Games");
        EXPECT_EQ(window.Analyzer().HomeAwayText(), "Home Games");
        EXPECT_EQ(window.Analyzer().FavUndText(), "As Underdogs");
        EXPECT_TRUE(window.OpBM[2]->isChecked());
        EXPECT_TRUE(window.OpFu[2]->isChecked());
      }),
      driver.Click("cmdExpand"),
      driver.ExpectText("cmdExpand", "&Shrink"),
      driver.Do([&] {
        // Expanding lists 45 lines, with an empty second line and team lines indented by two
        // blanks, and runs nothing.
        EXPECT_EQ(window.lstTeam->count(), 45);
        EXPECT_EQ(window.Analyzer().Runs(), runs);
        EXPECT_EQ(window.lstTeam->item(1)->text(), "");
        EXPECT_TRUE(window.lstTeam->item(3)->text().startsWith("  "));
      }),
      driver.Click("cmdExpand"),
      driver.ExpectText("cmdExpand", "&Expand"),
      driver.Do([&] {
        EXPECT_EQ(window.lstTeam->count(), 9);
        EXPECT_EQ(window.Analyzer().Runs(), runs);
      }),
      driver.Click("cmdOK"),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

TEST_F(AnalyzerWindow, WeekSpinnersStepRunAndBeepAtTheirLimits) {
  // With week 21 current, the start week is at its lowest and the end and view weeks at their
  // highest.
  state.CurrentWeek = 21;
  frmAnalyze window(state);
  const int beeps = BeepCount();
  window.SpinButton1->DownButton()->click();  // start week 1
  window.SpinButton2->UpButton()->click();    // end week 21
  window.MSpin->UpButton()->click();          // view week 21
  // The three refused steps each beep once and run nothing.
  EXPECT_EQ(BeepCount(), beeps + 3);
  EXPECT_EQ(window.Analyzer().Runs(), 1);

  window.SpinButton2->DownButton()->click();
  EXPECT_EQ(window.lblEndWeek->text(), "20");
  // The end week is written back to the shared current week.
  EXPECT_EQ(state.CurrentWeek, 20);
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblStWeek->text(), "2");
  // Two accepted steps after the opening run make three runs.
  EXPECT_EQ(window.Analyzer().Runs(), 3);
  EXPECT_EQ(window.lblMWeek->text(), "21");  // the view week stays the window's own

  // The view week steps its message alone: no run, CurrentWeek unchanged.
  window.MSpin->DownButton()->click();
  // MSpin steps from 21 to 20, index 19; view-week steps change only the marquee message.
  EXPECT_EQ(window.lblMWeek->text(), "20");
  EXPECT_EQ(window.Marquee().ViewWeekIndex(), 19);
  EXPECT_EQ(window.Analyzer().Runs(), 3);
  EXPECT_EQ(state.CurrentWeek, 20);
  // Week 20's two results, each ending in " ** ".
  EXPECT_EQ(window.Marquee().MarqueeText(),
            "  Green Bay 30 Carolina 13 ** New England 20 Jacksonville 6 ** ");
  // Two more steps reach week 18, whose line is checked only for its first game.
  for (int i = 0; i < 2; ++i) window.MSpin->DownButton()->click();
  EXPECT_EQ(window.Marquee().MarqueeText().rfind("  Jacksonville 30 Buffalo 27 ** ", 0), 0u)
      << window.Marquee().MarqueeText();

  // The start week may pass the end week: an empty range lists zeros.
  for (int i = 0; i < 19; ++i) window.SpinButton1->UpButton()->click();
  // Nineteen steps from 2 reach 21, past the end week of 20, so the range is empty and the list
  // shows zeros.
  EXPECT_EQ(window.lblStWeek->text(), "21");
  EXPECT_EQ(window.lstTeam->item(0)->text(),
            "NFC              0   0 0   0.0     0    0    0.0    0.0");
}

TEST_F(AnalyzerWindow, MarqueeRowHidesAndShows) {
  frmAnalyze window(state);
  // The five controls of the marquee row hide and show together with the button.
  const std::vector<QWidget*> row = {window.picDisplay, window.cmdGrid, window.lblView,
                                     window.lblMWeek, window.MSpin};
  window.cmdMarquee->click();
  EXPECT_EQ(window.cmdMarquee->text(), "Show &Marquee");
  EXPECT_FALSE(window.Marquee().MarqueeShown());
  for (QWidget* control : row)
    EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
  window.cmdMarquee->click();
  EXPECT_EQ(window.cmdMarquee->text(), "Hide &Marquee");
  for (QWidget* control : row) EXPECT_FALSE(control->isHidden());
}

TEST_F(AnalyzerWindow, PictureRedrawnOnClick) {
  frmAnalyze window(state);
  window.show();
  // A click on the picture redraws it once.
  const auto run =
      driver.Run({driver.Click("NFLPic"), driver.Do([&] { EXPECT_EQ(window.PictureDraws(), 2); }),
                  driver.Click("cmdOK")});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

TEST_F(AnalyzerWindow, ChangeBoxesTakeDigitsAndSignsAndCheckTheirRangeOneBoxAtATime) {
  frmAnalyze window(state);
  window.show();
  window.activateWindow();
  // Typed text keeps only digits and signs, so "5-3 a.b" becomes "5-3", while pasted text is
  // appended whole to the box's "+100". Leaving a box out of range raises one message box and
  // returns focus to that box, and leaving both out of range still brings only one box. A new
  // range is used only at the next run, here started by OpBM(0).
  const auto run = driver.Run({
      // Letters and blanks are discarded as typed; pasted text lands whole and reads as its
      // leading number.
      driver.SetText("txtChange(0)", "5-3 a.b"),
      driver.ExpectText("txtChange(0)", "5-3"),
      driver.Paste("txtChange(1)", "abc"),
      driver.ExpectText("txtChange(1)", "+100abc"),
      driver.Do([&] {
        // The model holds each box's text exactly as shown.
        EXPECT_EQ(window.Analyzer().ChangeText(0), "5-3");
        EXPECT_EQ(window.Analyzer().ChangeText(1), "+100abc");
      }),
      driver.SetText("txtChange(1)", ""),
      driver.ExpectText("txtChange(1)", ""),
      // Leaving a box out of range shows the box and puts the focus back, its text as typed.
      driver.SetText("txtChange(0)", "150"),
      driver.SetText("txtChange(1)", "-150"),
      driver.ExpectBox("Incorrect Inputs", "Valid inputs are between -100 and 100"),
      driver.Answer(MsgResult::OK),
      driver.Do([&] {
        // Focus went back to the first box, and both boxes keep their texts as typed.
        EXPECT_TRUE(window.txtChange[0]->hasFocus());
        EXPECT_EQ(window.txtChange[0]->text(), "150");
        EXPECT_EQ(window.txtChange[1]->text(), "-150");
      }),
      // Both out of range: leaving the first brings one box only, not one for the second box
      // that the focus put back leaves.
      driver.PressKey("txtChange(0)", Qt::Key_Tab),
      driver.ExpectBox("Incorrect Inputs", "Valid inputs are between -100 and 100"),
      driver.Answer(MsgResult::OK),
      driver.Do([&] {
        EXPECT_FALSE(driver.PendingBox());
        EXPECT_TRUE(window.txtChange[0]->hasFocus());
      }),
      // Within range again: leaving gives no box (the run fails on a box left open).
      driver.SetText("txtChange(0)", "-100"),
      driver.SetText("txtChange(1)", "100"),
      driver.PressKey("txtChange(1)", Qt::Key_Tab),
      driver.Do([&] { EXPECT_FALSE(driver.PendingBox()); }),
      // The hits follow at the next run only.
      driver.Do([&] { EXPECT_EQ(window.Combo1->currentText(), "0"); }),
      driver.Click("OpBM(0)"),
      driver.Do([&] {
        // With the range -100..100 and the regular-season benchmark every change is 0, so all 30
        // teams are hits.
        ASSERT_EQ(window.Combo1->count(), 31);
        EXPECT_EQ(window.Combo1->currentText(), "30");
        EXPECT_EQ(window.Combo1->itemText(1), "Arizona");
        EXPECT_EQ(window.Combo1->itemText(30), "Washington");
      }),
      driver.Click("cmdOK"),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

// A change box out of range is checked before the click that leaves it takes effect: the
// option, check box or spinner clicked does nothing, the options stay as they were, and the
// focus is back in the box. In range, the click runs once.
TEST_F(AnalyzerWindow, AChangeBoxIsCheckedBeforeTheClickThatLeavesIt) {
  frmAnalyze window(state);
  window.show();
  window.activateWindow();
  std::vector<bool> options;
  // shown records the check state of every option, the benchmark group first, and then the
  // point-spread check box.
  const auto shown = [&] {
    std::vector<bool> checked;
    for (const auto* group : {&window.OpBM, &window.OpDC, &window.OpHA, &window.OpFu})
      for (const QRadioButton* option : *group) checked.push_back(option->isChecked());
    checked.push_back(window.ckPSpread->isChecked());
    return checked;
  };
  // refused builds the steps that follow each refused click: the box appears, and after OK the run
  // count, the options, the focus and the start week are all unchanged.
  const auto refused = [&] {
    return std::vector<Step>{
        driver.ExpectBox("Incorrect Inputs", "Valid inputs are between -100 and 100"),
        driver.Answer(MsgResult::OK), driver.Do([&] {
          EXPECT_EQ(window.Analyzer().Runs(), 1);
          EXPECT_EQ(shown(), options);
          EXPECT_TRUE(window.txtChange[1]->hasFocus());
          EXPECT_EQ(window.lblStWeek->text(), "1");
        })};
  };
  // The out-of-range text is typed into box 1, and the option states are noted before the first
  // click.
  std::vector<Step> steps = {driver.SetText("txtChange(1)", "150"),
                             driver.Do([&] { options = shown(); }), driver.Click("OpBM(2)")};
  for (const Step& s : refused()) steps.push_back(s);
  steps.push_back(driver.Click("ckPSpread"));
  for (const Step& s : refused()) steps.push_back(s);
  steps.push_back(driver.Spin("SpinButton1", true));  // the box keeps the focus
  for (const Step& s : refused()) steps.push_back(s);
  // Once the box reads 50, the same click is accepted and runs once.
  steps.push_back(driver.SetText("txtChange(1)", "50"));
  steps.push_back(driver.Click("OpBM(2)"));
  steps.push_back(driver.Do([&] {
    EXPECT_EQ(window.Analyzer().Runs(), 2);
    EXPECT_TRUE(window.OpBM[2]->isChecked());
  }));
  steps.push_back(driver.Click("cmdOK"));
  const auto run = driver.Run(steps);
  EXPECT_TRUE(run.Ok) << run.Message.toStdString();
}

TEST_F(AnalyzerWindow, FourOutputsAndHelp) {
  // The text file and the web page go into these subfolders of the temporary folder, which must
  // exist first.
  fs::create_directory(folder / "TxtFiles");
  fs::create_directory(folder / "Webpages");
  frmAnalyze window(state);
  window.show();
  // Print(0) writes the text file, Print(2) the clipboard, Print(3) the web page and Print(1, 1)
  // one printed copy; each output but the printer answers with a message box.
  std::vector<Step> steps = Print(0);
  steps.push_back(
      driver.ExpectBox("The NFL Analyzer", "A text file named Analyze.txt was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : Print(2)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("The NFL Analyzer",
                                   "The NFL Benchmark Statistics are now on the clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : Print(3)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("The NFL Analyzer Web Page",
                                   "A Web Page named analyze.htm was created.\n\nDon't forget to "
                                   "update your Zovira Raza Index Page."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (Step& s : Print(1, 1)) steps.push_back(s);
  steps.push_back(driver.Click("cmdHelp"));
  steps.push_back(driver.Click("cmdOK"));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const std::string text = folder.Read("TxtFiles/Analyze.txt");
  // The text file opens with the title after twenty blanks and uses CR LF line ends.
  EXPECT_EQ(text.rfind(std::string(20, ' ') + "The NFL Analyzer\r\n\r\nTeam ", 0), 0u);
  EXPECT_NE(text.find("Week 1 To Week 17\r\n"), std::string::npos);
  EXPECT_EQ(FromQString(ClipboardText()).rfind(std::string(20, ' ') + "The NFL Analyzer\r\n", 0),
            0u);
  EXPECT_NE(folder.Read("Webpages/analyze.htm").find("<FONT COLOR=YELLOW>NFC "), std::string::npos);
  int titles = 0;
  for (const std::string& line : device->Lines())
    titles += line.find("\"The NFL Analyzer\"") != std::string::npos;
  // A single title in the device log shows that one copy was printed, and the job ended normally.
  EXPECT_EQ(titles, 1);
  EXPECT_EQ(device->Lines().back(), "end");
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 9);
}

TEST_F(AnalyzerWindow, ANegativeChangeThatRoundsToZeroKeepsItsSign) {
  // 1996, weeks 1 to 17, against the spread as underdogs with the league benchmark: the NFC's
  // change is a little below zero.
  fs::create_directory(folder / "TxtFiles");
  frmAnalyze window(state);
  window.show();
  // Point spread on, underdogs and the league benchmark: three runs before the text file is
  // written.
  std::vector<Step> steps = {driver.Check("ckPSpread", true), driver.Click("OpFu(2)"),
                             driver.Click("OpBM(2)")};
  for (Step& s : Print(0)) steps.push_back(s);
  steps.push_back(driver.Answer(MsgResult::OK));
  steps.push_back(driver.Click("cmdOK"));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const QString nfc = window.lstTeam->item(0)->text();
  // The NFC's small negative change prints as -0.0, keeping its sign.
  EXPECT_EQ(nfc.toStdString(), "NFC             63  56 1  52.9  2078 2711   49.2   -0.0");
  // The text file holds the same line, framed by CR LF.
  EXPECT_NE(folder.Read("TxtFiles/Analyze.txt").find("\r\n" + FromQString(nfc) + "\r\n"),
            std::string::npos);
}

TEST_F(AnalyzerWindow, PrinterFailingOnTheSecondCopyAbandonsThePrintout) {
  // Two copies are asked for and the device fails as the second page starts; the error box shows
  // the device's message, and the job ends with "abort".
  device->FailOnPage(2, "The printer did not accept the page");
  frmAnalyze window(state);
  window.show();
  std::vector<Step> steps = Print(1, 2);
  steps.push_back(driver.ExpectBox("Unable To Print, Please Check Your Printer",
                                   "The printer did not accept the page"));
  steps.push_back(driver.Answer(MsgResult::OK));
  steps.push_back(driver.Click("cmdOK"));
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(device->Lines().back(), "abort");
}

}  // namespace
}  // namespace quarvell
