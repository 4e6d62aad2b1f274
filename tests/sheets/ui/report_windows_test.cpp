// The top-ten and no-excuse pick-sheet windows, the all-picks report dialog and the EZ entry
// sheet, driven as a user would: what each adds to the pick-sheet dialog, the report's load,
// week steps, refusals and saved choices, and the printing failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <filesystem>
#include <memory>

#include "data/settings.h"
#include "output/report_printing.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "sheets/all_picks.h"
#include "sheets/sheet_test_state.h"
#include "sheets/ui/all_picks_window.h"
#include "sheets/ui/ez_entry_window.h"
#include "sheets/ui/no_excuse_window.h"
#include "sheets/ui/top_ten_window.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

using test::Step;
using test::StepResult;
using test::WindowDriver;

// Fixture for the report windows: each test builds one dialog on `state` and plays `driver` steps
// against it, with every file in the temporary `folder`, and `device` recording or failing what is
// printed.
class ReportWindows : public test::WindowTest {
 protected:
  ReportWindows() : WindowTest(test::SheetState()) {}

  // Writes a settings file whose current week is 6 and makes the TxtFiles and Webpages folders the
  // windows write into. Three named players join the pool, and the picks set below make week 6 and
  // week 5 each have exactly one player with a pick.
  void SetUp() override {
    state.IniFile = folder / "Vorn97.ini";
    folder.Write("Vorn97.ini", "[Quarvell]\r\nCurrentWeek=6\r\n");
    fs::create_directory(folder / "TxtFiles");
    fs::create_directory(folder / "Webpages");
    for (const char* name : {"Abbott", "Baxter", "Castillo"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
    // Picks are indexed from zero by week, so index 5 is week 6 and index 4 on the next line is
    // week 5.
    state.PoolPlayers[1].Picks[5][0] = test::Dal;  // Baxter alone plays week 6
    state.PoolPlayers[2].Picks[4][0] = test::Dal;  // Castillo only in week 5
  }

  // The modal exec() goes in as the first step so that every later step runs while the dialog is
  // open; a failed step ends the test with its index and message.
  void Run(QDialog& window, std::vector<Step> steps) {
    steps.insert(steps.begin(), driver.Act([&window] { window.exec(); }));
    const auto result = driver.Run(steps);
    ASSERT_TRUE(result.Ok) << "step " << result.FailedStep << ": " << result.Message.toStdString();
  }

  // The open box has `title` and mentions `part`; it is answered.
  std::vector<Step> BoxMentioning(const QString& title, const QString& part) {
    // Returning NotYet while no box is pending lets the driver try the check again later; a box
    // with another title or without `part` fails at once and reports what it did show.
    const Step check = [this, title, part]() -> StepResult {
      const MessageRequest* box = driver.PendingBox();
      if (!box) return StepResult::NotYet(QStringLiteral("no box"));
      if (box->Title != title || !box->Text.contains(part))
        return StepResult::Failed(box->Title + QStringLiteral(": ") + box->Text);
      return StepResult::Ok();
    };
    return {check, driver.Answer(MsgResult::OK)};
  }

  // A missing key reads back as "(none)", which the tests use to show that nothing was saved yet.
  std::string Setting(const char* section, const char* key) {
    return ReadSetting(state.IniFile, section, key, "(none)", 20);
  }
};

TEST_F(ReportWindows, TopTenKeepsLastWeekBehindTheSpinnerAndStaysOpenOnAFailedFile) {
  frmTopTen w(state);
  // At week 6 the index is 4; after a step to week 7 it is 5, and at week 1 it is 0, as the steps
  // below check.
  EXPECT_EQ(w.LastWeekIndex(), 4);
  folder.Write("TxtFiles/Pksht7.txt", "old");
  // With TxtFiles read-only, writing Pksht7.txt fails, so OK brings up the save box and the old
  // content stays.
  fs::permissions(folder / "TxtFiles", fs::perms::owner_read | fs::perms::owner_exec);
  std::vector<Step> steps = {driver.Spin("SpinButton1", true), WindowDriver::Do([&] {
                               EXPECT_EQ(state.CurrentWeek, 7);
                               EXPECT_EQ(w.LastWeekIndex(), 5);
                             }),
                             driver.Click("OpOutput(0)"), driver.Click("cmdOK")};
  for (const Step& s : BoxMentioning(QStringLiteral("Unable to Save"), QStringLiteral("Pksht7")))
    steps.push_back(s);
  steps.push_back(WindowDriver::Do([&] {
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(folder.Read("TxtFiles/Pksht7.txt"), "old");
    EXPECT_EQ(w.Leaders().SeasonLeaders.size(), 3u);  // computed all the same
    // Write access is given back inside the step so that the later steps and the folder's cleanup
    // can use TxtFiles.
    fs::permissions(folder / "TxtFiles", fs::perms::owner_all);
  }));
  // From week 7, six steps down reach week 1 and the seventh finds the lower bound, so txtWeek
  // still shows "1".
  for (int i = 0; i < 7; ++i) steps.push_back(driver.Spin("SpinButton1", false));
  steps.push_back(driver.ExpectText("txtWeek", "1"));
  steps.push_back(WindowDriver::Do([&] { EXPECT_EQ(w.LastWeekIndex(), 0); }));
  steps.push_back(driver.Click("cmdCancel"));
  Run(w, steps);
}

TEST_F(ReportWindows, NoExcusePrintsLandscapeAndAFailureLeavesTheWindowOpen) {
  frmNoExcuse w(state);
  // The first print fails with this message; the empty message given in the later step clears the
  // failure, so the second OK prints and closes the dialog.
  device->FailOnBegin("No printer is available");
  Run(w, {driver.Spin("hsbNumCopies", true), driver.Click("cmdOK"),
          driver.ExpectBox(QString::fromLatin1(kPrintFailureTitleSheets),
                           QStringLiteral("No printer is available")),
          driver.Answer(MsgResult::OK), WindowDriver::Do([&] {
            EXPECT_TRUE(w.isVisible());
            device->FailOnBegin("");
          }),
          driver.Click("cmdOK")});
  EXPECT_EQ(w.result(), QDialog::Accepted);
  ASSERT_FALSE(device->Lines().empty());
  // rfind with position 0 returns 0 only when the first recorded line starts with "begin
  // landscape".
  EXPECT_EQ(device->Lines().front().rfind("begin landscape", 0), 0u) << device->Lines().front();
  // Weeks 1..6 tallied: nothing is scored, so every team stands 0-0-0 in team order.
  EXPECT_EQ(w.Standings().Table[1].Team, 1);
}

TEST_F(ReportWindows, AllPicksLoadsTheSavedChoicesAndCountsThePlayersOfTheWeekShown) {
  // The settings file now holds only an AllPicks section, so the week shown on load comes from the
  // state's current week, 6.
  folder.Write("Vorn97.ini", "[AllPicks]\r\nAPSort=Standings\r\nPrintCopies=Entire\r\n");
  state.PoolSort = "Wins";
  state.PicksheetTeam = "Name";
  frmMatrix w(state);
  EXPECT_TRUE(w.OpSort[0]->isChecked());
  EXPECT_EQ(w.OpSort[0]->text(), QStringLiteral("Total Wins"));
  EXPECT_TRUE(w.OpEntire->isChecked());
  EXPECT_TRUE(w.OpName->isChecked());
  EXPECT_FALSE(w.CkNum->isChecked());
  // The label written on load has no leading blank, while the spin step below writes " 5" with
  // one.
  EXPECT_EQ(w.lblWeek->text(), QStringLiteral("6"));
  EXPECT_EQ(w.lblPoolNum->text(), QStringLiteral("3"));
  // Three players in the pool, one active in week 6; after the step to week 5 it is still one, the
  // player whose only pick is in week 5.
  EXPECT_EQ(w.lblActiveNum->text(), QStringLiteral("1"));
  // Baseline for the beep below: stepping up from week 21 beeps once and leaves the label at "21".
  const int beeps = BeepCount();
  Run(w, {driver.Spin("SpinButton1", false), driver.ExpectText("lblWeek", " 5"),
          driver.ExpectText("lblActiveNum", "1"), WindowDriver::Do([&] {
            EXPECT_EQ(state.CurrentWeek, 5);
            EXPECT_TRUE(w.OpOutput[1]->isVisible());  // nothing hidden before a destination
          }),
          driver.Click("cmdCancel")});
  EXPECT_EQ(state.CurrentWeek, 5);  // the step stays after Cancel
  EXPECT_EQ(Setting("AllPicks", "APSort"), "Standings");
  state.CurrentWeek = 21;
  frmMatrix top(state);
  Run(top, {driver.Spin("SpinButton1", true), driver.ExpectText("lblWeek", "21"),
            driver.Click("cmdCancel")});
  EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST_F(ReportWindows, AllPicksRefusesThenSavesAndClosesAlsoAfterAFailedWriter) {
  folder.Write("TxtFiles/Pks6.txt", "old");
  fs::permissions(folder / "TxtFiles", fs::perms::owner_read | fs::perms::owner_exec);
  frmMatrix w(state);
  const QString incomplete = QStringLiteral("Incomplete Data");
  // OK without a destination is refused, then OK with printing chosen but no copies choice is
  // refused; neither refusal saves anything, so APSort still reads "(none)" afterwards.
  std::vector<Step> steps = {
      driver.Click("cmdOK"),
      driver.ExpectBox(incomplete, QString::fromLatin1(kNoDestinationRefusal)),
      driver.Answer(MsgResult::OK),
      driver.Click("OpOutput(1)"),
      driver.Click("cmdOK"),
      driver.ExpectBox(incomplete, QString::fromLatin1(kNoCopiesRefusal)
                                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))),
      driver.Answer(MsgResult::OK),
      WindowDriver::Do([&] { EXPECT_EQ(Setting("AllPicks", "APSort"), "(none)"); }),
      driver.Click("OpOutput(0)"),
      driver.Click("OpName"),
      driver.Click("OpEntire"),
      driver.Click("OpSort(0)"),
      driver.Click("cmdOK")};
  for (const Step& s : BoxMentioning(QStringLiteral("Unable to Save"), QStringLiteral("Pks6.txt")))
    steps.push_back(s);
  Run(w, steps);
  fs::permissions(folder / "TxtFiles", fs::perms::owner_all);
  // Accepted even though Pks6.txt could not be written: the choices are saved and the dialog
  // closes after the box.
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(folder.Read("TxtFiles/Pks6.txt"), "old");
  EXPECT_EQ(state.PicksheetTeam, "Name");
  EXPECT_EQ(Setting("Picksheets", "Team"), "Name");
  EXPECT_EQ(Setting("AllPicks", "APSort"), "Standings");
  EXPECT_EQ(Setting("AllPicks", "PrintCopies"), "Entire");
}

// A settings file that could not be read at start is never written over by the choices.
TEST_F(ReportWindows, AllPicksLeavesASettingsFileUnreadableAtStartAlone) {
  const std::string before = folder.Read("Vorn97.ini");
  // Records the settings file as unreadable at start, the condition under which the window must
  // not write its choices over it.
  state.Protected.Note({state.IniFile, LoadStatus::Unreadable, "Permission denied"});
  frmMatrix w(state);
  std::vector<Step> steps = {driver.Click("OpOutput(0)"), driver.Click("OpSort(0)"),
                             driver.Click("cmdOK")};
  // The text file is written and announced first; the attempt to save the choices to the protected
  // settings file then brings up its own Unable to Save box naming that file.
  for (const Step& s :
       BoxMentioning(QStringLiteral("Selection Sheet Text File"), QStringLiteral("Pks")))
    steps.push_back(s);
  for (const Step& s :
       BoxMentioning(QStringLiteral("Unable to Save"), QStringLiteral("Vorn97.ini")))
    steps.push_back(s);
  Run(w, steps);
  EXPECT_EQ(folder.Read("Vorn97.ini"), before);
}

TEST_F(ReportWindows, AllPicksPrinterFailureStillSavesAndOnePerPlayerNeedsNoCount) {
  frmMatrix w(state);
  device->FailOnBegin("The printer did not accept the page");
  // With printing chosen and CkNum ticked, OK goes through without a copies choice, which the
  // earlier test shows is refused otherwise.
  Run(w, {driver.Click("OpOutput(1)"), driver.Click("CkNum"), driver.Click("cmdOK"),
          driver.ExpectBox(QString::fromLatin1(kPrintFailureTitle),
                           QStringLiteral("The printer did not accept the page")),
          driver.Answer(MsgResult::OK)});
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // A failed print still returns the pointer to normal and saves the choices: Names, Active and
  // City are the values saved from this dialog's choices.
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(Setting("AllPicks", "APSort"), "Names");
  EXPECT_EQ(Setting("AllPicks", "PrintCopies"), "Active");
  EXPECT_EQ(Setting("Picksheets", "Team"), "City");
}

TEST_F(ReportWindows, AllPicksHelpOpensTopicSix) {
  const test::ScopedHelpFolder help;
  frmMatrix w(state);
  Run(w, {driver.Click("cmdHelp"), driver.Click("cmdCancel")});
  ASSERT_EQ(driver.HelpRequests().size(), 1u);
  // The one help request must carry the context kAllPicksHelpContext.
  EXPECT_EQ(driver.HelpRequests()[0].Context, kAllPicksHelpContext);
}

TEST_F(ReportWindows, EzEntryStepsWithinOneToTwentyAndStaysOpenWhenPrintingFails) {
  state.CurrentWeek = 20;
  frmEzEntry w(state);
  // Week 20 is the top of the range, and lblWeek2 shows the following week, 21.
  EXPECT_EQ(w.lblWeek->text(), QStringLiteral("20"));
  EXPECT_EQ(w.lblWeek2->text(), QStringLiteral("21"));
  const int beeps = BeepCount();
  device->FailOnBegin("No printer is available");
  // Stepping up at week 20 stays at "20" and beeps; stepping down writes " 19" with a leading
  // blank and moves lblWeek2 to "20".
  Run(w, {driver.Spin("SpinButton1", true), driver.ExpectText("lblWeek", "20"),
          driver.Spin("SpinButton1", false), driver.ExpectText("lblWeek", " 19"),
          driver.ExpectText("lblWeek2", "20"), driver.Click("cmdPrint"),
          driver.ExpectBox(QString::fromLatin1(kPrintFailureTitleSheets),
                           QStringLiteral("No printer is available")),
          driver.Answer(MsgResult::OK), WindowDriver::Do([&] {
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(IsHourglass());
          }),
          driver.Click("cmdCancel")});
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(state.CurrentWeek, 19);
  // At week 1 a step down stays at "1" and beeps a second time.
  state.CurrentWeek = 1;
  frmEzEntry low(state);
  Run(low, {driver.Spin("SpinButton1", false), driver.ExpectText("lblWeek", "1"),
            driver.Click("cmdCancel")});
  EXPECT_EQ(BeepCount(), beeps + 2);
}

}  // namespace
}  // namespace quarvell
