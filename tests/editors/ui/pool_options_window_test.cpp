/*
 * Drives the pool options dialog through scripted WindowDriver steps, then checks the controls,
 * the settings file and the shared program state. Each test starts from a fresh fixture whose
 * settings file holds only PoolSort=Wins. Run plays clicks, key presses and message-box answers in
 * order, and the assertions after it compare file bytes and state fields. The tests cover the
 * tiebreaker interlocks, the 30-character title, Enter handling, and saves refused for a read-only
 * file or one that could not be read at start; in every refused case the file must stay
 * byte-for-byte as written.
 */
#include "editors/ui/pool_options_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/settings.h"
#include "support/window_test.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::Step;
using test::WindowDriver;
namespace fs = std::filesystem;

class PoolOptionsWindow : public test::WindowTest {
 protected:
  // Points the state at a settings file in the test folder and writes kIni into it. It also
  // registers the dialog under its window name, so WindowTest::Open can create it the way the menu
  // does.
  PoolOptionsWindow() {
    state.IniFile = MakeIniFile(folder.path());
    folder.Write("Vorn97.ini", kIni);
    openers.RegisterDialog<frmOptions>(windows::frmOptions);
  }

  // Opens the window as the menu does.
  Step Open() { return WindowTest::Open(windows::frmOptions); }

  // The text is kept with its CRLF endings so that tests can compare whole-file reads against it
  // to prove that nothing was written.
  static constexpr const char* kIni = "[Options]\r\nPoolSort=Wins\r\n";
};

// Message-box texts are compared exactly, so the trailing space in kMissing must stay.
const QString kQuestion =
    "The Pool Options has been changed.\nWould you like to save these changes?";
const QString kMissing =
    "You need to specify if the Monday Nite Tiebreaker\nuses Total Points or Winning Margin. ";

TEST_F(PoolOptionsWindow, InterlocksShowInTheControls) {
  // Trace: the window opens with OpTb(0), ckMondayAlso and OpTBMethod(0) checked. Choosing
  // OpTBMethod(3) clears both OpTb options and ckMondayAlso. Checking OpTb(1) checks ckMondayAlso
  // again and clears the methods. Unchecking ckMondayAlso clears OpTBMethod(0) and OpTb(1).
  // Rechecking it with no method selected makes OK report Missing Data.
  Run({Open(), driver.ExpectTitle(""), driver.ExpectChecked("OpTb(0)", true),
       driver.ExpectChecked("ckMondayAlso", true), driver.ExpectChecked("OpTBMethod(0)", true),
       driver.Check("OpTBMethod(3)", true), driver.ExpectChecked("OpTb(0)", false),
       driver.ExpectChecked("OpTb(1)", false), driver.ExpectChecked("ckMondayAlso", false),
       driver.Check("OpTb(1)", true), driver.ExpectChecked("ckMondayAlso", true),
       driver.ExpectChecked("OpTBMethod(3)", false), driver.ExpectChecked("OpTBMethod(0)", false),
       driver.Check("OpTBMethod(0)", true), driver.Check("ckMondayAlso", false),
       driver.ExpectChecked("OpTBMethod(0)", false), driver.ExpectChecked("OpTb(1)", false),
       driver.Check("ckMondayAlso", true), driver.Click("cmdOK"),
       driver.ExpectBox("Missing Data", kMissing), driver.Answer(MsgResult::OK),
       // Yes in the close question runs OK, which refuses again: the window stays.
       driver.Click("cmdCancel"), driver.ExpectBox("Quarvell Options", kQuestion),
       driver.Answer(MsgResult::Yes), driver.ExpectBox("Missing Data", kMissing),
       driver.Answer(MsgResult::OK), driver.ExpectTitle(""), driver.Close(),
       driver.ExpectBox("Quarvell Options", kQuestion), driver.Answer(MsgResult::Cancel),
       driver.PressKey("txtTitle", Qt::Key_Escape), driver.ExpectBox("Quarvell Options", kQuestion),
       driver.Answer(MsgResult::No)});
  // The No answer closes without writing, so both the file and the state's tiebreaker method keep
  // their earlier values.
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
  EXPECT_EQ(state.TBMethod, "MonGame");
}

TEST_F(PoolOptionsWindow, TheTitleTakesThirtyTypedCharacters) {
  // This title is longer than a user may type, and the window still shows it unshortened.
  state.WebTitle = "A Title Of Thirty-Four Characters!";  // from the file: shown whole
  // The 33 typed characters are cut to the first 30. Spaces around the second title are trimmed on
  // OK.
  Run({Open(), driver.ExpectText("txtTitle", "A Title Of Thirty-Four Characters!"),
       driver.SetText("txtTitle", "123456789012345678901234567890XYZ"),
       driver.ExpectText("txtTitle", "123456789012345678901234567890"),
       // A changed title alone: closing asks nothing and keeps the old title.
       driver.Click("cmdCancel"), Open(), driver.SetText("txtTitle", "  Friday Night Pool  "),
       driver.Click("cmdOK")});
  EXPECT_EQ(state.WebTitle, "Friday Night Pool");
  EXPECT_EQ(ReadSetting(state.IniFile, "WebPage", "Title", "", 36), "Friday Night Pool");
  // OK writes the sort option along with the title, and it stores the window's choice, Confidence,
  // in place of the file's Wins.
  EXPECT_EQ(ReadSetting(state.IniFile, "Options", "PoolSort", "", 12), "Confidence");
}

TEST_F(PoolOptionsWindow, PastedControlCharactersAreLeftOutOfTheTitle) {
  // The tab, CR and LF characters are dropped during the paste, so the words join with no
  // separator.
  Run({Open(), driver.SetText("txtTitle", ""), driver.Paste("txtTitle", "\tFriday\tNight\r\n"),
       driver.ExpectText("txtTitle", "FridayNight"), driver.Click("cmdOK")});
  EXPECT_EQ(state.WebTitle, "FridayNight");
  EXPECT_EQ(ReadSetting(state.IniFile, "WebPage", "Title", "", 36), "FridayNight");
}

TEST_F(PoolOptionsWindow, APasteLongerThanTheTitleTakesItsFirstThirtyCharacters) {
  // The 40-character paste is cut to its first 30 characters, which ends partway through
  // "Football".
  Run({Open(), driver.SetText("txtTitle", ""),
       driver.Paste("txtTitle", "The Friday Night Office Football Pool 97"),
       driver.ExpectText("txtTitle", "The Friday Night Office Footba"), driver.Click("cmdOK")});
  EXPECT_EQ(state.WebTitle, "The Friday Night Office Footba");
}

// Enter on a focused button presses it; Enter elsewhere presses no button (none is the
// default here).
TEST_F(PoolOptionsWindow, EnterPressesTheFocusedButton) {
  // Enter on the radio button changes nothing and the window stays open. Enter on cmdCancel asks
  // the question, and Cancel keeps the window open. The keypad Enter on cmdOK saves and closes,
  // which shows that OpSort(0) stores WinPct.
  Run({Open(), driver.Check("OpSort(0)", true), driver.PressKey("OpSort(0)", Qt::Key_Return),
       driver.ExpectTitle(""), driver.PressKey("cmdCancel", Qt::Key_Return),
       driver.ExpectBox("Quarvell Options", kQuestion), driver.Answer(MsgResult::Cancel),
       driver.PressKey("cmdOK", Qt::Key_Enter)});
  EXPECT_EQ(state.PoolSort, "WinPct");
  EXPECT_EQ(ReadSetting(state.IniFile, "Options", "PoolSort", "", 12), "WinPct");
  EXPECT_EQ(driver.ActiveWindow(), nullptr);
}

// Enter held on the focused "Update Pool Home Page", however the server reports its repeats:
// one page written, one box; the repeats that reach the box press nothing.
TEST_F(PoolOptionsWindow, EnterHeldOnUpdatePoolHomePageWritesOnce) {
  // Each X11 repeat style is held on cmdCreate for the same 2000 and must produce exactly one box.
  for (test::X11Repeat repeat : {test::X11Repeat::FlaggedPairs, test::X11Repeat::UnflaggedPairs,
                                 test::X11Repeat::PressesOnly}) {
    SCOPED_TRACE(static_cast<int>(repeat));
    // The driver's box count runs across iterations, so each pass measures only its own
    // difference.
    const int before = driver.BoxesShown();
    Run({Open(), driver.HoldKey("cmdCreate", Qt::Key_Return, repeat, 2000),
         driver.ExpectBox("Zovira Raza Home Page",
                          "An Zovira Raza Home Page named index.htm was created\nwith the "
                          "following links:\n\nThere were no links created."),
         driver.Answer(MsgResult::OK), driver.ExpectTitle(""), driver.Click("cmdCancel")});
    EXPECT_EQ(driver.BoxesShown() - before, 1);
  }
}

TEST_F(PoolOptionsWindow, AReadOnlySettingsFileChangesNothing) {
  // Owner-read-only permission makes every save attempt fail, while reading the file still works.
  fs::permissions(folder / "Vorn97.ini", fs::perms::owner_read);
  // The failed OK leaves the window open with ckPS still checked. The question's Yes retries the
  // save and fails the same way, and only No closes the window.
  Run({Open(), driver.Check("ckPS", true), driver.Click("cmdOK"),
       driver.ExpectBox("Unable to Save", "Cannot write \"Vorn97.ini\": Permission denied"),
       driver.Answer(MsgResult::OK), driver.ExpectChecked("ckPS", true), driver.Click("cmdCancel"),
       driver.ExpectBox("Quarvell Options", kQuestion), driver.Answer(MsgResult::Yes),
       driver.ExpectBox("Unable to Save", "Cannot write \"Vorn97.ini\": Permission denied"),
       driver.Answer(MsgResult::OK), driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
  EXPECT_EQ(state.PointSpreads, "No");
}

TEST_F(PoolOptionsWindow, ASettingsFileUnreadAtStartIsNotSavedOver) {
  // The file was recorded as unreadable at start, so saving is refused even though the file itself
  // can be written.
  state.Protected.Note({state.IniFile, LoadStatus::Unreadable, "Input/output error"});
  Run({Open(), driver.Check("ckPS", true), driver.Click("cmdOK"),
       driver.ExpectBox("Unable to Save",
                        "\"Vorn97.ini\" was not saved: the file could not be read (Input/output "
                        "error), and saving would replace what it holds.\nMake the file readable "
                        "and start the program again."),
       driver.Answer(MsgResult::OK), driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
  EXPECT_EQ(folder.Read("Vorn97.ini"), kIni);
  EXPECT_EQ(state.PointSpreads, "No");
}

}  // namespace
}  // namespace quarvell
