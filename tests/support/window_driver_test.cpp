// The window driver against a small dialog of every kind of control it acts on.
#include "support/window_driver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/qt/message_box.h"
#include "platform/qt/web_viewer.h"
#include "widgets/ui/spin_button.h"

namespace quarvell::test {
namespace {

// The dialog's handlers write into this, so the tests check signals that really fired and not only
// what the driver reports. `seen` must outlive the dialog, which is why the fixture holds it as a
// member.
struct Seen {
  QString typed, chosen, doubleClicked, answer;
  int spins = 0;
  bool checked = false, accepted = false;
};

class TestDialog : public QDialog {
 public:
  TestDialog(Seen& seen, QWidget* parent) : QDialog(parent) {
    setObjectName("frmTest");
    auto* layout = new QVBoxLayout(this);
    auto* txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    // A limit of 5 is what turns "Sierra Tango" into "Sierr" in the first test.
    txtName->setMaxLength(5);
    // Two digits at most, letters refused as they are typed.
    auto* txtDigits = new QLineEdit(this);
    txtDigits->setObjectName("txtDigits");
    txtDigits->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), txtDigits));
    auto* lstPlayer = new QListWidget(this);
    lstPlayer->setObjectName("lstPlayer");
    lstPlayer->addItems({"Delta", "Sierra", "Tango"});
    auto* cboSort = new QComboBox(this);
    cboSort->setObjectName("cboSort");
    cboSort->addItems({"Wins", "WinPct"});
    auto* ckShow = new QCheckBox("Show", this);
    ckShow->setObjectName("ckShow");
    auto* op0 = new QRadioButton("A", this);
    // The name uses the same form Print builds with "OpOutput(%1)". As the only option and already
    // checked, unchecking it is refused in the failure cases.
    op0->setObjectName("OpOutput(0)");
    op0->setChecked(true);
    auto* spin = new SpinButton(this);
    spin->setObjectName("SpinWeek");
    auto* cmdOff = new QPushButton("Off", this);
    cmdOff->setObjectName("cmdOff");
    // This button stays disabled so that ExpectEnabled and the "cmdOff is disabled" failure have a
    // target.
    cmdOff->setEnabled(false);
    auto* cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    for (QWidget* w : std::initializer_list<QWidget*>{txtName, txtDigits, lstPlayer, cboSort,
                                                      ckShow, op0, spin, cmdOff, cmdOK})
      layout->addWidget(w);
    // Qt emits textEdited only for user edits, not for setText, so "Sierr" here shows the driver
    // typed into the box.
    connect(txtName, &QLineEdit::textEdited, [&seen](const QString& t) { seen.typed = t; });
    // Qt emits activated only when the user chooses an item, unlike currentIndexChanged.
    connect(cboSort, &QComboBox::activated,
            [&seen, cboSort](int i) { seen.chosen = cboSort->itemText(i); });
    connect(lstPlayer, &QListWidget::itemDoubleClicked, [&seen](QListWidgetItem* item) {
      seen.doubleClicked = item->text();
      // The box blocks inside this handler until answered. The text is written with "\r\n", while
      // the test expects the box to read "Edit Sierra?\nSure?".
      const MsgResult r = ShowMessage("Edit " + item->text() + "?\r\nSure?", "Player",
                                      MsgIcon::Question, MsgButtons::YesNo);
      seen.answer = r == MsgResult::Yes ? "Yes" : "No";
    });
    // This is connected to clicked, not toggled. The second Check(true) in the first test must not
    // reach here or change anything.
    connect(ckShow, &QCheckBox::clicked, [&seen](bool on) { seen.checked = on; });
    // The first test expects two upward spins to add up to 2.
    connect(spin, &SpinButton::stepped, [&seen](int delta) { seen.spins += delta; });
    connect(cmdOK, &QPushButton::clicked, [this, &seen] {
      seen.accepted = true;
      // accept() ends exec() in the fixture's menu handler, which then sets afterDialog.
      accept();
    });
  }
};

class WindowDriverTest : public ::testing::Test {
 protected:
  WindowDriverTest() {
    main.setObjectName("frmMain");
    // The ampersands mark mnemonics; steps name the menus without them ("Pool", "Test Window").
    QAction* open = main.menuBar()->addMenu("&Pool")->addAction("&Test Window");
    QObject::connect(open, &QAction::triggered, [this] {
      // The dialog lives on the stack and exec() runs a nested event loop. The menu's handler
      // therefore returns only after the dialog closes.
      TestDialog dialog(seen, &main);
      dialog.exec();
      afterDialog = true;
    });
    // This item is disabled only to give the "menu item Help > Off is disabled" failure.
    main.menuBar()->addMenu("&Help")->addAction("&Off")->setEnabled(false);
    main.show();
    // The failure messages quote this timeout as "(waited 1000 ms)".
    driver.SetTimeout(1000);
  }

  WindowDriver driver;
  QMainWindow main;
  Seen seen;
  bool afterDialog = false;
};

TEST_F(WindowDriverTest, ActsOnEveryKindOfControlInsideAModalWindow) {
  const auto result = driver.Run({
      driver.Menu({"Pool", "Test Window"}),
      driver.SetText("txtName", "Sierra Tango"),
      driver.ExpectText("txtName", "Sierr"),  // the box's limit applies
      driver.Select("cboSort", {std::nullopt, "WinPct"}),
      driver.ExpectLines("lstPlayer", {"Delta", "Sierra", "Tango"}),
      driver.DoubleClick("lstPlayer", ItemRef{1, {}}),
      driver.ExpectBox("Player", "Edit Sierra?\nSure?"),
      driver.Answer(MsgResult::Yes),
      driver.ExpectText("lstPlayer", "Sierra"),
      driver.Check("ckShow", true),
      driver.Check("ckShow", true),  // already checked: nothing happens
      driver.Spin("SpinWeek", true),
      driver.Spin("SpinWeek", true),
      driver.ExpectEnabled("cmdOff", false),
      driver.Click("cmdOK"),
      driver.ExpectTitle(main.windowTitle()),
  });
  ASSERT_TRUE(result.Ok) << result.FailedStep << ": " << result.Message.toStdString();
  EXPECT_EQ(seen.typed, "Sierr");
  EXPECT_EQ(seen.chosen, "WinPct");
  EXPECT_EQ(seen.doubleClicked, "Sierra");
  EXPECT_EQ(seen.answer, "Yes");
  EXPECT_TRUE(seen.checked);
  EXPECT_EQ(seen.spins, 2);
  EXPECT_TRUE(seen.accepted);
  EXPECT_TRUE(afterDialog);  // the next step waited for the menu's handler to finish
}

// FailedStep counts from 0. In "frmTest is still open", the run ends with the dialog it opened
// still showing, so the failure is charged to step 0.
TEST_F(WindowDriverTest, FailuresAreNamedAndCloseWhatIsOpen) {
  struct Case {
    std::vector<Step> steps;
    int failedStep;
    QString message;
  } cases[] = {
      {{driver.Menu({"Help", "Off"})}, 0, "menu item Help > Off is disabled"},
      {{driver.Menu({"Pool", "Nothing"})}, 0, "no menu item Pool > Nothing"},
      {{driver.Menu({"Pool", "Test Window"}), driver.Click("cmdOff")}, 1, "cmdOff is disabled"},
      {{driver.Menu({"Pool", "Test Window"}), driver.Click("cmdMissing")},
       1,
       "frmTest has no control cmdMissing (waited 1000 ms)"},
      {{driver.Menu({"Pool", "Test Window"}), driver.Check("OpOutput(0)", false)},
       1,
       "OpOutput(0) is an option: check another option instead"},
      {{driver.Menu({"Pool", "Test Window"}), driver.Select("lstPlayer", {std::nullopt, "Zulu"})},
       1,
       "lstPlayer has no line \"Zulu\""},
      {{driver.Menu({"Pool", "Test Window"}), driver.DoubleClick("lstPlayer", ItemRef{0, {}}),
        driver.Click("cmdOK")},
       2,
       "a message box is open: \"Player\" \"Edit Delta?\\nSure?\""},
      {{driver.Menu({"Pool", "Test Window"})}, 0, "frmTest is still open"},
      {{driver.Answer(MsgResult::OK)}, 0, "no message box is open (waited 1000 ms)"},
  };
  // All cases share one fixture and one driver, so each run must undo what its steps opened before
  // the next case starts.
  for (const Case& c : cases) {
    afterDialog = false;
    const auto result = driver.Run(c.steps);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.FailedStep, c.failedStep) << c.message.toStdString();
    EXPECT_EQ(result.Message, c.message);
    // After every failure, the driver must have closed the dialog and any box. Otherwise the next
    // case's Menu step would act inside them.
    EXPECT_EQ(driver.ActiveWindow(), &main) << c.message.toStdString();
  }
}

TEST_F(WindowDriverTest, TypesPastesAndPressesKeysThroughTheBoxsChecks) {
  // Typing "1a2" goes key by key, so the validator refuses only the 'a'. A paste is refused as a
  // whole, and "5" lands at the caret after "7". Escape rejects the dialog. Do then runs plain
  // code, and the driver records the page it opens.
  const auto result = driver.Run({
      driver.Menu({"Pool", "Test Window"}),
      driver.SetText("txtDigits", "1a2"),
      driver.ExpectText("txtDigits", "12"),  // the letter refused, the digits typed
      driver.SetText("txtDigits", ""),
      driver.ExpectText("txtDigits", ""),
      driver.SetText("txtDigits", "7"),
      driver.Paste("txtDigits", "x"),
      driver.ExpectText("txtDigits", "7"),  // refused as a whole
      driver.Paste("txtDigits", "5"),
      driver.ExpectText("txtDigits", "75"),  // at the caret
      driver.PressKey("txtDigits", Qt::Key_Backspace),
      driver.ExpectText("txtDigits", "7"),
      driver.PressKey("txtName", Qt::Key_Escape),  // the dialog's Cancel
      driver.ExpectTitle(main.windowTitle()),
      WindowDriver::Do([] { OpenInWebViewer("/pool/Webpages/index.htm"); }),
  });
  ASSERT_TRUE(result.Ok) << result.FailedStep << ": " << result.Message.toStdString();
  // The dialog closed through Escape, so cmdOK's handler never ran.
  EXPECT_FALSE(seen.accepted);
  ASSERT_EQ(driver.ViewedPages().size(), 1u);
  EXPECT_EQ(driver.ViewedPages()[0], "/pool/Webpages/index.htm");
}

}  // namespace
}  // namespace quarvell::test
