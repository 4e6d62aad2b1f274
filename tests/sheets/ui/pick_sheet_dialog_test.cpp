// The pick-sheet dialog: its load, option interlocks, week spinner, comment box, refusals and
// outputs, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "data/settings.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sheets/sheet_test_state.h"
#include "sheets/ui/comment_box.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

// The dialog of any of the five windows, with a layout that prints nothing: the windows this
// issue does not build are checked against the table of differences through it.
class AnySheetDialog : public PickSheetDialog {
 public:
  AnySheetDialog(PickSheetKind kind, ProgramState& state) : PickSheetDialog(kind, state, nullptr) {}
  PrintCopyFunction PagePrinter() const override {
    return [](Printer&, int) {};
  }
};

using test::Step;
using test::StepResult;
using test::WindowDriver;

// Each test gets a temporary folder holding a settings file that has only CurrentWeek=6 and an
// empty TxtFiles folder; several tests compare that file with kIni afterwards to show that nothing
// was written to it.
class PickSheetWindow : public test::WindowTest {
 protected:
  PickSheetWindow() : WindowTest(test::SheetState()) {}

  void SetUp() override {
    state.IniFile = folder / "Vorn97.ini";
    folder.Write("Vorn97.ini", kIni);
    fs::create_directory(folder / "TxtFiles");
    for (const char* name : {"Abbott", "Baxter", "Castillo"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
  }

  // Opens the window modally and runs the steps in it.
  void Run(QDialog& window, std::vector<Step> steps) {
    // exec blocks until the dialog closes, so it runs as the first step and the driver carries out
    // the remaining steps while the modal loop is open.
    steps.insert(steps.begin(), driver.Act([&window] { window.exec(); }));
    const auto result = driver.Run(steps);
    // A failure reports the index of the failing step and the driver's message.
    ASSERT_TRUE(result.Ok) << "step " << result.FailedStep << ": " << result.Message.toStdString();
  }

  // The open box is the "Incomplete Data" refusal `text`; it is answered.
  std::vector<Step> Refused(const QString& text) {
    // The box must have this exact title and text, and it is then dismissed with OK so the window
    // can continue.
    return {driver.ExpectBox(QStringLiteral("Incomplete Data"), text),
            driver.Answer(MsgResult::OK)};
  }

  static constexpr const char* kIni = "[Quarvell]\r\nCurrentWeek=6\r\n";
};

// The saved group, team and comment choices come back as checked options and text, and the week
// comes from the settings file; building the window also turns off an hourglass that was set
// before it.
TEST_F(PickSheetWindow, LoadShowsTheSavedChoices) {
  state.PicksheetGroupBy = "favund";  // only the exact text chooses Fav/Und
  state.PicksheetTeam = "City";
  state.PicksheetComment = "Due Friday";
  SetHourglass(true);
  frmStandard window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.objectName(), "frmStandard");
  EXPECT_EQ(window.SSFrame1[0]->title(), "Standard   Piksheet");
  EXPECT_TRUE(window.OpGroup[1]->isChecked());
  EXPECT_TRUE(window.OpCName->isChecked());
  EXPECT_FALSE(window.OpName[0]->isChecked() || window.OpName[1]->isChecked());
  for (QRadioButton* option : window.OpOutput) EXPECT_FALSE(option->isChecked());
  EXPECT_EQ(window.txtWeek->text(), "6");
  EXPECT_EQ(window.txtComment->toPlainText(), "Due Friday");
  EXPECT_EQ(window.lblNumCopies->text(), "0");
  EXPECT_FALSE(window.CkNum->isChecked());
  // isHidden is used because the window is never shown in this test; isVisible would be false for
  // every control even when it is not hidden.
  for (QWidget* w :
       {static_cast<QWidget*>(window.CkNum), static_cast<QWidget*>(window.lblNumCopies),
        static_cast<QWidget*>(window.hsbNumCopies), static_cast<QWidget*>(window.lblNum)})
    EXPECT_FALSE(w->isHidden()) << FromQString(w->objectName());
  state.PicksheetGroupBy = "FavUnd";
  state.PicksheetTeam = "Name";
  frmTearoff tearoff(state);
  EXPECT_TRUE(tearoff.OpGroup[0]->isChecked());
  EXPECT_TRUE(tearoff.OpTName->isChecked());
}

TEST_F(PickSheetWindow, TheFiveWindowsDifferAsTheirTableSays) {
  struct Case {
    PickSheetKind kind;
    const char* name;
    const char* caption;
    bool destination;
    bool team;
    const char* copies;
    bool locked;
    const char* banner;
  };
  // destination says whether the output frame and its printer option exist, team whether the
  // team-name frame exists, and locked whether the week box is read-only.
  const Case cases[] = {
      {PickSheetKind::Standard, "frmStandard", "Standard   Piksheet", true, true,
       "Select # of Copies If Printing", false, nullptr},
      {PickSheetKind::Compact, "frmCompact", "Compact   Piksheet", false, true,
       "Select # of Picksheets to print", true, "THIS FORM PRINTS TWO PIKSHEETS PER PAGE"},
      {PickSheetKind::Tearoff, "frmTearoff", "Tear-Off   Piksheet", true, true,
       "Select # of Copies If Printing", false,
       " This Picksheet Contains a Tear-Off Section for Players to Take Home "},
      {PickSheetKind::TopTen, "frmTopTen", "The Top Ten Picksheet", true, true,
       "Select # of Copies If Printing", false,
       " This Picksheet Includes the Top Ten Weekly and Season Leaders. "},
      {PickSheetKind::NoExcuse, "frmNoExcuse", " The No Excuse Picksheet ", false, false,
       "Select # of Picksheets to print", true,
       " This Picksheet Includes NFL League/Division/Conference Standings "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnySheetDialog window(c.kind, state);
    EXPECT_EQ(window.objectName(), c.name);
    EXPECT_EQ(window.SSFrame1[0]->title(), c.caption);
    EXPECT_EQ(window.SSFrame3 != nullptr, c.destination);
    EXPECT_EQ(window.OpOutput[1] != nullptr, c.destination);
    EXPECT_EQ(window.SSFrame4 != nullptr, c.team);
    EXPECT_EQ(window.lblNum->text(), c.copies);
    EXPECT_EQ(window.txtWeek->isReadOnly(), c.locked);
    EXPECT_EQ(window.lblBanner != nullptr, c.banner != nullptr);
    if (c.banner) {
      EXPECT_EQ(window.lblBanner->text(), c.banner);
    }
    // Every control placed in the window or a frame stands inside it.
    for (QWidget* w : window.findChildren<QWidget*>()) {
      QWidget* parent = w->parentWidget();
      // Only controls placed directly in the window or in a group box are checked; hidden ones and
      // the inner parts of compound widgets are skipped.
      if (w->isHidden() || (parent != &window && !qobject_cast<QGroupBox*>(parent))) continue;
      // A geometry is given in its parent's coordinates, so it is tested against the parent's own
      // rect, whose origin is 0,0.
      const QRect inParent = w->parentWidget()->rect();
      EXPECT_TRUE(inParent.contains(w->geometry()))
          << FromQString(w->objectName()) << " " << w->geometry().x() << "," << w->geometry().y()
          << " " << w->width() << "x" << w->height() << " in " << inParent.width() << "x"
          << inParent.height();
    }
  }
}

// Whether the four copies controls are shown.
void ExpectCopiesShown(const PickSheetDialog& w, bool ckNum, bool count, bool bar, bool caption) {
  EXPECT_EQ(!w.CkNum->isHidden(), ckNum);
  EXPECT_EQ(!w.lblNumCopies->isHidden(), count);
  EXPECT_EQ(!w.hsbNumCopies->isHidden(), bar);
  EXPECT_EQ(!w.lblNum->isHidden(), caption);
}

// Clicking Yes on names chooses the printer and One Per Player together, which shows only the
// checkbox of the four copy controls.
TEST_F(PickSheetWindow, YesChoosesThePrinterWithOnePerPlayer) {
  frmStandard w(state);
  Run(w, {driver.Click("OpName(0)"), WindowDriver::Do([&] {
            EXPECT_TRUE(w.OpOutput[1]->isChecked());
            EXPECT_TRUE(w.CkNum->isChecked());
            ExpectCopiesShown(w, true, false, false, false);
          }),
          // Text File chooses NO and hides the copies; One Per Player stays checked.
          driver.Click("OpOutput(0)"), WindowDriver::Do([&] {
            EXPECT_TRUE(w.OpName[1]->isChecked());
            EXPECT_TRUE(w.CkNum->isChecked());
            ExpectCopiesShown(w, false, false, false, false);
          }),
          // The printer again, names off: all four show.
          driver.Click("OpOutput(1)"),
          WindowDriver::Do([&] { ExpectCopiesShown(w, true, true, true, true); }),
          // NO with the printer chosen unchecks One Per Player and shows the count at 0.
          driver.Click("OpName(1)"), driver.ExpectChecked("CkNum", false),
          driver.ExpectText("lblNumCopies", "0"), driver.Click("cmdCancel")});
}

// Starts at the printer, where all four copy controls show, then checks that the clipboard forces
// NO and hides them.
TEST_F(PickSheetWindow, ClipboardChoosesNoAndHidesTheCopies) {
  frmStandard w(state);
  Run(w, {driver.Click("OpOutput(1)"),
          WindowDriver::Do([&] { ExpectCopiesShown(w, true, true, true, true); }),
          driver.Click("OpOutput(2)"), WindowDriver::Do([&] {
            EXPECT_TRUE(w.OpName[1]->isChecked());
            ExpectCopiesShown(w, false, false, false, false);
          }),
          // NO with the clipboard chosen leaves the copies hidden.
          driver.Click("OpName(1)"),
          WindowDriver::Do([&] { ExpectCopiesShown(w, false, false, false, false); }),
          driver.Click("cmdCancel")});
}

// Stepping the week from 6 to 7 writes 7 into state and clears One Per Player while the names
// choice stays on Yes, so the count becomes visible at 0.
TEST_F(PickSheetWindow, AWeekStepClearsOnePerPlayerAndKeepsYes) {
  state.OnePerPlayer = true;
  frmStandard w(state);
  std::vector<Step> steps = {driver.Click("OpName(0)"), driver.Spin("SpinButton1", true),
                             driver.ExpectText("txtWeek", "7"), WindowDriver::Do([&] {
                               EXPECT_EQ(state.CurrentWeek, 7);
                               EXPECT_FALSE(state.OnePerPlayer);
                               EXPECT_FALSE(w.CkNum->isChecked());
                               EXPECT_TRUE(w.OpName[0]->isChecked());
                               ExpectCopiesShown(w, true, true, true, true);
                             }),
                             driver.ExpectText("lblNumCopies", "0"),
                             // OK refuses until a count is chosen.
                             driver.Click("cmdOK")};
  // The two steps for the refusal box follow the OK click.
  for (Step& step : Refused("You need to specify the number\nof copies to print."))
    steps.push_back(step);
  steps.push_back(driver.Click("cmdCancel"));
  Run(w, steps);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(state.CurrentWeek, 7);  // Cancel keeps the stepped week
}

// In the compact window the refusal text differs, having "Picksheets" and no final period; because
// OK is refused, the settings file keeps its bytes.
TEST_F(PickSheetWindow, CompactYesChecksOnePerPlayerAndNoShowsTheCopies) {
  frmCompact w(state);
  std::vector<Step> steps = {
      driver.Click("OpName(0)"),
      driver.ExpectChecked("CkNum", true),
      WindowDriver::Do([&] { ExpectCopiesShown(w, true, false, false, false); }),
      driver.Click("OpName(1)"),
      driver.ExpectChecked("CkNum", false),
      WindowDriver::Do([&] { ExpectCopiesShown(w, true, true, true, true); }),
      driver.Click("cmdOK")};
  for (Step& step : Refused("You need to specify the number\nof Picksheets to print"))
    steps.push_back(step);
  steps.push_back(driver.Click("cmdCancel"));
  Run(w, steps);
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);  // refused before anything was saved
}

// At week 21 a step up beeps and the week stays 21; a step down both shows 20 and stores it in
// state.
TEST_F(PickSheetWindow, SpinnerLimitsTypedWeeksAndEscape) {
  state.CurrentWeek = 21;
  frmStandard w(state);
  const int beeps = BeepCount();
  std::vector<Step> steps = {
      driver.Spin("SpinButton1", true), driver.ExpectText("txtWeek", "21"),
      WindowDriver::Do([&] { EXPECT_EQ(BeepCount(), beeps + 1); }),
      driver.Spin("SpinButton1", false),
      WindowDriver::Do([&] { EXPECT_EQ(state.CurrentWeek, 20); }),
      // A typed week changes no CurrentWeek; one that is no week beeps at a step and is refused.
      driver.SetText("txtWeek", "ab"), driver.Spin("SpinButton1", false),
      driver.ExpectText("txtWeek", "ab"), WindowDriver::Do([&] {
        EXPECT_EQ(BeepCount(), beeps + 2);
        EXPECT_EQ(state.CurrentWeek, 20);
      }),
      driver.Click("OpOutput(0)"), driver.Click("cmdOK")};
  // The week box still holds "ab", so OK with a text file chosen is refused before anything is
  // saved.
  for (Step& step : Refused(QString::fromLatin1(kWeekRefusal))) steps.push_back(step);
  // Escape closes as Cancel does.
  steps.push_back(driver.PressKey("txtWeek", Qt::Key_Escape));
  Run(w, steps);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  // Neither the typed text nor Escape changes the stored week, and the settings file is unchanged.
  EXPECT_EQ(state.CurrentWeek, 20);
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
}

// In the standard window Return adds no line break, and focusing the comment selects all of it.
TEST_F(PickSheetWindow, EnterInTheComment) {
  frmStandard standard(state);
  Run(standard,
      {driver.SetText("txtComment", "Due Friday"), driver.PressKey("txtComment", Qt::Key_Return),
       driver.ExpectText("txtComment", "Due Friday"), WindowDriver::Do([&] {
         // The focus selected the whole comment.
         EXPECT_EQ(standard.txtComment->textCursor().selectedText(), "Due Friday");
       }),
       driver.Click("cmdCancel")});
  // The tear-off sheet takes the line break; OK stores a blank in its place.
  frmTearoff tearoff(state);
  // The cursor is moved to the end first, because the focus selects the whole comment and a Return
  // would otherwise replace it.
  Run(tearoff, {driver.SetText("txtComment", "Due Friday"),
                WindowDriver::Do([&] { tearoff.txtComment->moveCursor(QTextCursor::End); }),
                driver.PressKey("txtComment", Qt::Key_Return),
                driver.ExpectText("txtComment", "Due Friday\n"), driver.Click("OpOutput(2)"),
                driver.Click("cmdOK"),
                driver.ExpectBox("Clipboard", "Week 6 Picksheet has been sent to the Clipboard"),
                driver.Answer(MsgResult::OK)});
  // The line break is kept in state as a blank, and reading the setting back gives the text
  // without that trailing blank.
  EXPECT_EQ(state.PicksheetComment, "Due Friday ");
  EXPECT_EQ(ReadSetting(state.IniFile, "Picksheets", "Comment", "", 150), "Due Friday");
}

// A pasted tab is removed without a space taking its place, while the line break is kept and later
// stored as a blank.
TEST_F(PickSheetWindow, APasteLeavesOutControlCharactersButLineBreaks) {
  frmTearoff w(state);
  Run(w, {driver.SetText("txtComment", ""), driver.Paste("txtComment", "\tDue\tFriday\nsharp"),
          driver.ExpectText("txtComment", "DueFriday\nsharp"), driver.Click("OpOutput(2)"),
          driver.Click("cmdOK"),
          driver.ExpectBox("Clipboard", "Week 6 Picksheet has been sent to the Clipboard"),
          driver.Answer(MsgResult::OK)});
  EXPECT_EQ(state.PicksheetComment, "DueFriday sharp");
}

// A paste of 150 characters keeps only the first 148, and once the box holds 148 a further paste
// adds nothing.
TEST_F(PickSheetWindow, APasteKeeps148CharactersSavedAndReadBackWhole) {
  frmStandard w(state);
  Run(w,
      {driver.SetText("txtComment", ""), driver.Paste("txtComment", QString(150, QLatin1Char('p'))),
       driver.ExpectText("txtComment", QString(148, QLatin1Char('p'))),
       // Full: another paste at its end adds nothing.
       WindowDriver::Do([&] { w.txtComment->moveCursor(QTextCursor::End); }),
       driver.Paste("txtComment", QStringLiteral("q")),
       driver.ExpectText("txtComment", QString(148, QLatin1Char('p'))), driver.Click("OpOutput(2)"),
       driver.Click("cmdOK"),
       driver.ExpectBox("Clipboard", "Week 6 Picksheet has been sent to the Clipboard"),
       driver.Answer(MsgResult::OK)});
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // Reading the start-up settings returns all 148 characters, so none are lost between saving and
  // loading.
  EXPECT_EQ(ReadStartupSettings(state.IniFile, 0).PicksheetComment, std::string(148, 'p'));
}

// The typed "06" is used as written in the file name Pksht06.txt, while the file's own text shows
// the week as "Week  6".
TEST_F(PickSheetWindow, TextFileAndClipboardCloseTheWindow) {
  frmStandard standard(state);
  Run(standard,
      {driver.SetText("txtWeek", "06"), driver.Click("OpOutput(0)"), driver.Click("cmdOK"),
       driver.ExpectBox("Selection Sheet Text File", "A text file named Pksht06.txt was created."),
       driver.Answer(MsgResult::OK)});
  EXPECT_EQ(standard.result(), QDialog::Accepted);
  const std::string text = folder.Read("TxtFiles/Pksht06.txt");
  EXPECT_NE(text.find("Week  6\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  frmTearoff tearoff(state);
  Run(tearoff, {driver.Click("OpOutput(2)"), driver.Click("cmdOK"),
                driver.ExpectBox("Clipboard", "Week 6 Picksheet has been sent to the Clipboard"),
                driver.Answer(MsgResult::OK)});
  EXPECT_EQ(tearoff.result(), QDialog::Accepted);
  // The clipboard text begins with a CRLF and six spaces.
  EXPECT_EQ(FromQString(ClipboardText()).substr(0, 8), "\r\n      ");
}

// A settings file that could not be read at start is never written over: the choices go to
// the clipboard, the refusal names the file, and the file keeps its bytes.
TEST_F(PickSheetWindow, ASettingsFileUnreadableAtStartIsNotWrittenOver) {
  // Marks the settings file as unreadable at start; the clipboard output still happens after the
  // "Unable to Save" box has been answered.
  state.Protected.Note({state.IniFile, LoadStatus::Unreadable, "Permission denied"});
  frmStandard w(state);
  // Returns NotYet while no box is open and Failed for any box that is not the "Unable to Save"
  // box naming Vorn97.ini.
  const Step namesTheFile = [&]() -> StepResult {
    const MessageRequest* box = driver.PendingBox();
    if (!box) return StepResult::NotYet(QStringLiteral("no box"));
    if (box->Title != QStringLiteral("Unable to Save") ||
        !box->Text.contains(QStringLiteral("Vorn97.ini")))
      return StepResult::Failed(box->Title + QStringLiteral(": ") + box->Text);
    return StepResult::Ok();
  };
  Run(w, {driver.SetText("txtComment", "Due Friday"), driver.Click("OpOutput(2)"),
          driver.Click("cmdOK"), namesTheFile, driver.Answer(MsgResult::OK),
          driver.ExpectBox("Clipboard", "Week 6 Picksheet has been sent to the Clipboard"),
          driver.Answer(MsgResult::OK)});
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
}

TEST_F(PickSheetWindow, AnUnwritableTextFileLeavesTheWindowOpen) {
  // An old file with the name the tear-off output will use, inside a folder left with read and
  // execute rights only, so the output cannot be written there.
  folder.Write("TxtFiles/Pksht6.txt", "old");
  fs::permissions(folder / "TxtFiles", fs::perms::owner_read | fs::perms::owner_exec);
  frmTearoff w(state);
  const Step namesTheFile = [&]() -> StepResult {
    const MessageRequest* box = driver.PendingBox();
    if (!box) return StepResult::NotYet(QStringLiteral("no box"));
    if (box->Title != QStringLiteral("Unable to Save") ||
        !box->Text.contains(QStringLiteral("Pksht6.txt")))
      return StepResult::Failed(box->Title + QStringLiteral(": ") + box->Text);
    return StepResult::Ok();
  };
  Run(w, {driver.Click("OpOutput(0)"), driver.Click("cmdOK"), namesTheFile,
          driver.Answer(MsgResult::OK), WindowDriver::Do([&] {
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.OpOutput[0]->isChecked());
            EXPECT_EQ(folder.Read("TxtFiles/Pksht6.txt"), "old");
            // Once write rights are restored, the same OK goes through and replaces the old file.
            fs::permissions(folder / "TxtFiles", fs::perms::owner_all);  // the cause removed
          }),
          driver.Click("cmdOK"),
          driver.ExpectBox("Tear-Off Sheet Text File", "A text file named Pksht6.txt was created."),
          driver.Answer(MsgResult::OK)});
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_NE(folder.Read("TxtFiles/Pksht6.txt"), "old");
}

// Five copies for a pool of three are refused before the printer is touched; then the device is
// made to fail, One Per Player is chosen, and the failure is shown while the window stays open and
// the hourglass is cleared.
TEST_F(PickSheetWindow, PrintingFailuresLeaveTheWindowOpen) {
  frmStandard w(state);
  const QString title = QString::fromLatin1(kPrintFailureTitleSheets);
  std::vector<Step> steps = {driver.Click("OpName(0)"), driver.Click("CkNum")};  // names, a count
  // Each step raises the copy count by one, from 0 to 5.
  for (int i = 0; i < 5; ++i) steps.push_back(driver.Spin("hsbNumCopies", true));
  const std::vector<Step> rest = {
      driver.ExpectText("lblNumCopies", "5"),
      driver.Click("cmdOK"),
      driver.ExpectBox(title,
                       "The pool has only 3 players: choose One Per Player or at most 3 copies."),
      driver.Answer(MsgResult::OK),
      WindowDriver::Do([&] {
        EXPECT_TRUE(device->Lines().empty());
        device->FailOnBegin("The printer is out of paper");
      }),
      driver.Click("CkNum"),
      driver.Click("cmdOK"),
      driver.ExpectBox(title, "The printer is out of paper"),
      driver.Answer(MsgResult::OK),
      WindowDriver::Do([&] {
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(IsHourglass());
      }),
      driver.Click("cmdCancel")};
  steps.insert(steps.end(), rest.begin(), rest.end());
  Run(w, steps);
}

TEST_F(PickSheetWindow, HelpOpensTopicTwo) {
  const test::ScopedHelpFolder help;
  frmCompact w(state);
  Run(w, {driver.Click("cmdHelp"), driver.Click("cmdCancel")});
  // Exactly one help request must be logged, a context request for topic 2.
  ASSERT_EQ(driver.HelpRequests().size(), 1u);
  EXPECT_EQ(driver.HelpRequests()[0].Command, HelpCommand::Context);
  EXPECT_EQ(driver.HelpRequests()[0].Context, 2);
}

}  // namespace
}  // namespace quarvell
