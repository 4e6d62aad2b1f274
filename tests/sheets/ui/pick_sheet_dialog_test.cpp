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

#include "core/settings.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spin_button.h"
#include "platform/recording_printer.h"
#include "sheets/sheet_test_state.h"
#include "sheets/ui/comment_box.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "support/temp_folder.h"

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

class PickSheetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    UseMemoryClipboard(true);
    previous_ = SetMessageHandler([this](const MessageRequest& box) {
      boxes.push_back(box);
      return MsgResult::OK;
    });
    state.ProgramFolder = folder.path();
    state.IniFile = folder / "Vorn97.ini";
    folder.Write("Vorn97.ini", kIni);
    fs::create_directory(folder / "TxtFiles");
    state.Printer.SetDevice(device);
    for (const char* name : {"Abbott", "Baxter", "Castillo"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
  }
  void TearDown() override {
    SetMessageHandler(previous_);
    UseMemoryClipboard(false);
  }

  std::string LastBox() const {
    return boxes.empty() ? std::string()
                         : FromQString(boxes.back().Title + "|" + boxes.back().Text);
  }

  static constexpr const char* kIni = "[Quarvell]\r\nCurrentWeek=6\r\n";
  test::TempFolder folder;
  ProgramState state = test::SheetState();
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  std::vector<MessageRequest> boxes;

 private:
  MessageHandler previous_;
};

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
      if (w->isHidden() || (parent != &window && !qobject_cast<QGroupBox*>(parent))) continue;
      const QRect inParent = w->parentWidget()->rect();
      EXPECT_TRUE(inParent.contains(w->geometry())) << FromQString(w->objectName()) << " " << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x" << w->height() << " in " << inParent.width() << "x" << inParent.height();
    }
  }
}

TEST_F(PickSheetWindow, YesChoosesThePrinterWithOnePerPlayer) {
  frmStandard window(state);
  window.OpName[0]->click();
  EXPECT_TRUE(window.OpOutput[1]->isChecked());
  EXPECT_TRUE(window.CkNum->isChecked());
  EXPECT_FALSE(window.CkNum->isHidden());
  EXPECT_TRUE(window.lblNumCopies->isHidden());
  EXPECT_TRUE(window.hsbNumCopies->isHidden());
  EXPECT_TRUE(window.lblNum->isHidden());
  // Text File chooses NO and hides the copies; One Per Player stays checked.
  window.OpOutput[0]->click();
  EXPECT_TRUE(window.OpName[1]->isChecked());
  EXPECT_TRUE(window.CkNum->isHidden());
  EXPECT_TRUE(window.CkNum->isChecked());
  // The printer again, names off: all four show.
  window.OpOutput[1]->click();
  for (QWidget* w :
       {static_cast<QWidget*>(window.CkNum), static_cast<QWidget*>(window.lblNumCopies),
        static_cast<QWidget*>(window.hsbNumCopies), static_cast<QWidget*>(window.lblNum)})
    EXPECT_FALSE(w->isHidden()) << FromQString(w->objectName());
  // NO with the printer chosen shows the count and unchecks One Per Player.
  window.OpName[1]->click();
  EXPECT_FALSE(window.CkNum->isChecked());
  EXPECT_EQ(window.lblNumCopies->text(), "0");
}

TEST_F(PickSheetWindow, AWeekStepClearsOnePerPlayerAndKeepsYes) {
  state.OnePerPlayer = true;
  frmStandard window(state);
  window.OpName[0]->click();
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.txtWeek->text(), "7");
  EXPECT_EQ(state.CurrentWeek, 7);
  EXPECT_FALSE(state.OnePerPlayer);
  EXPECT_FALSE(window.CkNum->isChecked());
  EXPECT_FALSE(window.lblNumCopies->isHidden());
  EXPECT_EQ(window.lblNumCopies->text(), "0");
  EXPECT_TRUE(window.OpName[0]->isChecked());
  // OK now refuses until a count is chosen.
  window.cmdOK->click();
  EXPECT_EQ(LastBox(), "Incomplete Data|You need to specify the number\nof copies to print.");
  EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST_F(PickSheetWindow, CompactYesChecksOnePerPlayerAndNoShowsTheCopies) {
  frmCompact window(state);
  window.OpName[0]->click();
  EXPECT_TRUE(window.CkNum->isChecked());
  EXPECT_TRUE(window.lblNumCopies->isHidden());
  window.OpName[1]->click();
  EXPECT_FALSE(window.CkNum->isChecked());
  EXPECT_FALSE(window.lblNumCopies->isHidden());
  EXPECT_FALSE(window.hsbNumCopies->isHidden());
  // Its refusal comes before anything is saved.
  window.cmdOK->click();
  EXPECT_EQ(LastBox(), "Incomplete Data|You need to specify the number\nof Picksheets to print");
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
}

TEST_F(PickSheetWindow, SpinnerLimitsTypedWeeksAndCancel) {
  state.CurrentWeek = 21;
  frmStandard window(state);
  int beeps = BeepCount();
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.txtWeek->text(), "21");
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(state.CurrentWeek, 20);
  // A typed week changes neither CurrentWeek nor the records' range; one that is no week
  // beeps at a step and is refused at OK.
  window.txtWeek->selectAll();
  QTest::keyClicks(window.txtWeek, "ab");
  EXPECT_EQ(state.CurrentWeek, 20);
  beeps = BeepCount();
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.txtWeek->text(), "ab");
  window.OpOutput[0]->click();
  window.cmdOK->click();
  EXPECT_EQ(LastBox(), std::string("Incomplete Data|") + kWeekRefusal);
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
  // Escape closes as Cancel does: nothing saved, the stepped week kept.
  window.show();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(state.CurrentWeek, 20);
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
}

TEST_F(PickSheetWindow, EnterInTheComment) {
  frmStandard standard(state);
  // The whole comment is selected when the box gets the focus.
  standard.show();
  QApplication::setActiveWindow(&standard);
  standard.txtComment->setFocus();
  QTest::qWait(20);
  EXPECT_EQ(standard.txtComment->textCursor().selectedText(), "Pick Sheets are due by Friday, Noon");
  standard.txtComment->setPlainText("Due");
  standard.txtComment->moveCursor(QTextCursor::End);
  QTest::keyClick(standard.txtComment, Qt::Key_Return);
  QTest::keyClicks(standard.txtComment, " Friday");
  EXPECT_EQ(standard.txtComment->toPlainText(), "Due Friday");
  // The tear-off sheet takes the line break; OK stores a blank in its place.
  frmTearoff tearoff(state);
  tearoff.txtComment->setPlainText("Due");
  tearoff.txtComment->moveCursor(QTextCursor::End);
  QTest::keyClick(tearoff.txtComment, Qt::Key_Return);
  QTest::keyClicks(tearoff.txtComment, "Friday");
  EXPECT_EQ(tearoff.txtComment->toPlainText(), "Due\nFriday");
  tearoff.OpOutput[2]->click();
  tearoff.cmdOK->click();
  EXPECT_EQ(state.PicksheetComment, "Due Friday");
  EXPECT_EQ(ReadSetting(state.IniFile, "Picksheets", "Comment", "", 150), "Due Friday");
}

TEST_F(PickSheetWindow, APasteKeeps148CharactersSavedAndReadBackWhole) {
  frmStandard window(state);
  window.txtComment->clear();
  QGuiApplication::clipboard()->setText(QString(150, QLatin1Char('p')));
  window.txtComment->paste();
  if (window.txtComment->toPlainText().isEmpty())  // a platform without a clipboard
    window.txtComment->insertPlainText(QString(150, QLatin1Char('p')));
  EXPECT_EQ(window.txtComment->toPlainText().size(), 148);
  QTest::keyClicks(window.txtComment, "q");  // full: typing adds nothing
  EXPECT_EQ(window.txtComment->toPlainText(), QString(148, QLatin1Char('p')));
  window.OpOutput[2]->click();
  window.cmdOK->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(ReadStartupSettings(state.IniFile, 0).PicksheetComment, std::string(148, 'p'));
}

TEST_F(PickSheetWindow, TextFileAndClipboardCloseTheWindow) {
  frmStandard window(state);
  window.txtWeek->selectAll();
  QTest::keyClicks(window.txtWeek, "06");
  window.OpOutput[0]->click();
  window.cmdOK->click();
  EXPECT_EQ(LastBox(), "Selection Sheet Text File|A text file named Pksht06.txt was created.");
  EXPECT_EQ(window.result(), QDialog::Accepted);
  const std::string text = folder.Read("TxtFiles/Pksht06.txt");
  EXPECT_NE(text.find("Week  6\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  frmTearoff tearoff(state);
  tearoff.OpOutput[2]->click();
  tearoff.cmdOK->click();
  EXPECT_EQ(LastBox(), "Clipboard|Week 6 Picksheet has been sent to the Clipboard");
  EXPECT_EQ(tearoff.result(), QDialog::Accepted);
  EXPECT_EQ(FromQString(ClipboardText()).substr(0, 8), "\r\n      ");
}

TEST_F(PickSheetWindow, AnUnwritableTextFileLeavesTheWindowOpen) {
  folder.Write("TxtFiles/Pksht6.txt", "old");
  fs::permissions(folder / "TxtFiles", fs::perms::owner_read | fs::perms::owner_exec);
  frmTearoff window(state);
  window.OpOutput[0]->click();
  window.cmdOK->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Title, "Unable to Save");
  EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("Pksht6.txt"))) << FromQString(boxes[0].Text);
  EXPECT_NE(window.result(), QDialog::Accepted);
  EXPECT_TRUE(window.OpOutput[0]->isChecked());
  EXPECT_EQ(folder.Read("TxtFiles/Pksht6.txt"), "old");
  // The cause removed, a second OK writes the file.
  fs::permissions(folder / "TxtFiles", fs::perms::owner_all);
  window.cmdOK->click();
  EXPECT_EQ(LastBox(), "Tear-Off Sheet Text File|A text file named Pksht6.txt was created.");
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_NE(folder.Read("TxtFiles/Pksht6.txt"), "old");
}

TEST_F(PickSheetWindow, PrintingFailuresLeaveTheWindowOpen) {
  frmStandard window(state);
  window.OpName[0]->click();  // names on the printer, one per player
  window.CkNum->click();      // unchecked: a count of 5 for 3 players
  window.hsbNumCopies->setValue(5);
  window.cmdOK->click();
  EXPECT_EQ(LastBox(),
            "Unable to Print, Please check your Printer|The pool has only 3 players: "
            "choose One Per Player or at most 3 copies.");
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_NE(window.result(), QDialog::Accepted);
  device->FailOnBegin("The printer is out of paper");
  window.CkNum->click();
  window.cmdOK->click();
  EXPECT_EQ(LastBox(), "Unable to Print, Please check your Printer|The printer is out of paper");
  EXPECT_NE(window.result(), QDialog::Accepted);
  EXPECT_FALSE(IsHourglass());
}

TEST_F(PickSheetWindow, HelpOpensTopicTwo) {
  SetHelpFolder(fs::path(QUARVELL_SOURCE_DIR) / "data" / "help");
  std::vector<HelpRequest> shown;
  const HelpViewer previous = SetHelpViewer([&](const HelpRequest& r) { shown.push_back(r); });
  frmCompact window(state);
  window.cmdHelp->click();
  SetHelpViewer(previous);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Command, HelpCommand::Context);
  EXPECT_EQ(shown[0].Context, 2);
}

}  // namespace
}  // namespace quarvell
