/*
 * Drives the frmDPlayer window over a temporary folder with the WindowTest driver, which replays
 * scripted clicks, typed text, selections and message-box answers. Afterwards each test checks the
 * list, buttons, edit mode and the bytes of Digital.dat. Files are written as concatenated
 * records, and when nothing should have been saved the file must read back byte for byte. Folder
 * and file permissions are changed to make saving or reading fail.
 */
#include "sidepools/ui/digital_players_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sidepools/digital_records.h"
#include "support/platform_guards.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/fast_line_list.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;
using namespace test;

// A file is these records concatenated in file order.
std::string Record(const std::string& name, int team, int seen = 0) {
  return test::DigitalRecordBytes(name, team, seen);
}

class DigitalPlayersWindow : public WindowTest {
 protected:
  // Gives the owner full rights on the folder again, so that a test stopping while the folder is
  // read-only does not leave it that way.
  ~DigitalPlayersWindow() override { fs::permissions(folder.path(), fs::perms::owner_all); }

  // Collects every row's text in display order.
  QStringList Lines(const frmDPlayer& window) {
    QStringList lines;
    for (int row = 0; row < window.lstPlayer->count(); ++row)
      lines << window.lstPlayer->item(row)->text();
    return lines;
  }

  ScopedHelpFolder help;
};

TEST_F(DigitalPlayersWindow, OpensOnTheFile) {
  // The file holds bob before Amy, yet the list shows Amy first, and each name is padded to 20
  // columns before the team name. Teams 13 and 12 appear as Indianapolis and Tennessee.
  folder.Write("Digital.dat", Record("bob", 12) + Record("Amy", 13));
  // The hourglass is set before construction, so the check below proves that opening the window
  // clears it.
  SetHourglass(true);
  frmDPlayer window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_FALSE(window.Editor().PlayersChanged());
  EXPECT_EQ(window.lblNum->text(), "2");
  EXPECT_EQ(Lines(window),
            (QStringList{"Amy                 Indianapolis", "bob                 Tennessee"}));
  EXPECT_STREQ(window.EditMode(), "Null");
  EXPECT_FALSE(window.TxtAddPl->isEnabled());
  EXPECT_FALSE(window.cmdRemove->isEnabled());
  EXPECT_FALSE(window.cmdEdit->isEnabled());
  EXPECT_FALSE(window.cmdUpdate->isEnabled());
  // The combo lists 30 teams; the first is Arizona, carrying team number 1.
  ASSERT_EQ(window.Combo1->count(), 30);
  EXPECT_EQ(window.Combo1->currentText(), "Arizona");
  EXPECT_EQ(window.Combo1->itemData(0).toInt(), 1);
  EXPECT_EQ(window.lstPlayer->font().family(), "Courier New");
  EXPECT_EQ(window.Label1[0]->text(), "Players In Digital Pool");
  EXPECT_EQ(window.TxtAddPl->maxLength(), 20);
}

// Edit fills the box and the team from the selected entry, again each time the box takes the
// focus; Update replaces that entry and ends the mode.
TEST_F(DigitalPlayersWindow, EditAndUpdate) {
  folder.Write("Digital.dat", Record("Amy", 13) + Record("bob", 12));
  frmDPlayer window(state);
  window.show();
  const auto run = driver.Run({
      driver.Select("lstPlayer", ItemRef{1, {}}),
      driver.ExpectEnabled("cmdEdit", true),
      driver.Click("cmdEdit"),
      driver.ExpectText("TxtAddPl", "bob"),
      driver.ExpectText("Combo1", "Tennessee"),
      driver.Select("lstPlayer", ItemRef{0, {}}),
      driver.Act([&] {
        // Back into the name box, as a click there gives it the focus.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        // The selection has moved to row 0, so the focus event must reload the box from Amy's
        // entry, not bob's.
        QApplication::sendEvent(window.TxtAddPl, &focus);
      }),
      driver.ExpectText("TxtAddPl", "Amy"),
      driver.ExpectText("Combo1", "Indianapolis"),
      driver.SetText("TxtAddPl", "  Zed  "),
      driver.Select("Combo1", ItemRef{std::nullopt, "Dallas"}),
      driver.Click("cmdUpdate"),
      driver.Do([&] {
        // The padded "  Zed  " is stored trimmed, and the list sorts bob before Zed.
        EXPECT_EQ(Lines(window),
                  (QStringList{"bob                 Tennessee", "Zed                 Dallas"}));
        EXPECT_EQ(window.lblNum->text(), "2");
        EXPECT_TRUE(window.TxtAddPl->text().isEmpty());
        EXPECT_FALSE(window.TxtAddPl->isEnabled());
        EXPECT_FALSE(window.cmdUpdate->isEnabled());
        EXPECT_FALSE(window.cmdEdit->isEnabled());
        EXPECT_TRUE(window.Editor().PlayersChanged());
      }),
      driver.Click("cmdOK"),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  // The file follows the list's order, bob and then Zed (Dallas stored as 8), not the old file
  // order of Amy and then bob.
  EXPECT_EQ(folder.Read("Digital.dat"), Record("bob", 12) + Record("Zed", 8));
  EXPECT_FALSE(window.Editor().PlayersChanged());
}

// Add stays in force for the next name; Enter does not update; the box takes 20 characters
// and a character outside Windows-1252 is stored as "?".
TEST_F(DigitalPlayersWindow, AddSeveralNames) {
  frmDPlayer window(state);
  window.show();
  const auto run = driver.Run({
      driver.Click("cmdAdd"),
      driver.Do([&] { EXPECT_STREQ(window.EditMode(), "Add"); }),
      driver.SetText("TxtAddPl", "Abcdefghijklmnopqrstuvw"),
      driver.PressKey("TxtAddPl", Qt::Key_Return),
      driver.ExpectText("lblNum", "0"),
      driver.Click("cmdUpdate"),
      driver.ExpectText("lblNum", "1"),
      driver.ExpectEnabled("TxtAddPl", true),
      driver.SetText("TxtAddPl", QString::fromUtf8("Jo\u0141")),
      driver.Click("cmdUpdate"),
      driver.Click("cmdOK"),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  // The 23-letter name is stored as its first 17 letters. Both names take team 1, since the combo
  // was left on its first entry.
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Abcdefghijklmnopq", 1) + Record("Jo?", 1));
}

TEST_F(DigitalPlayersWindow, PastedControlCharactersAreLeftOutOfTheName) {
  frmDPlayer window(state);
  window.show();
  // The tabs and the line break in the pasted text are dropped, and the rest of the name runs
  // together.
  const auto run = driver.Run({driver.Click("cmdAdd"), driver.Paste("TxtAddPl", "\tJo\tAnn\r\n"),
                               driver.ExpectText("TxtAddPl", "JoAnn"), driver.Click("cmdUpdate"),
                               driver.Click("cmdOK")});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(folder.Read("Digital.dat"), Record("JoAnn", 1));
}

TEST_F(DigitalPlayersWindow, DeleteAskedWithNoAsDefault) {
  folder.Write("Digital.dat", Record("Amy", 13) + Record("Bob", 12));
  frmDPlayer window(state);
  window.show();
  // Answering No keeps both entries, clears the selection and disables Remove and Edit, while the
  // mode stays "Remove". Answering Yes to Bob removes him. Cancel then asks to save, answering
  // Cancel keeps the window open, and closing with No discards the removal.
  const auto run = driver.Run({
      driver.Select("lstPlayer", ItemRef{0, {}}),
      driver.Click("cmdRemove"),
      driver.ExpectBox(
          "Delete Player",
          "Are you sure you want to delete Amy .\nNo record of the player will remain !"),
      driver.Do([&] {
        EXPECT_EQ(driver.PendingBox()->Icon, MsgIcon::Exclamation);
        EXPECT_EQ(driver.PendingBox()->Buttons, MsgButtons::YesNo);
        EXPECT_EQ(driver.PendingBox()->Default, MsgResult::No);
      }),
      driver.Answer(MsgResult::No),
      driver.Do([&] {
        EXPECT_EQ(window.lstPlayer->count(), 2);
        EXPECT_EQ(window.lstPlayer->currentRow(), -1);
        EXPECT_FALSE(window.cmdRemove->isEnabled());
        EXPECT_FALSE(window.cmdEdit->isEnabled());
        EXPECT_FALSE(window.Editor().PlayersChanged());
        EXPECT_STREQ(window.EditMode(), "Remove");
      }),
      driver.Select("lstPlayer", ItemRef{1, {}}),
      driver.Click("cmdRemove"),
      driver.Answer(MsgResult::Yes),
      driver.ExpectText("lblNum", "1"),
      driver.Do([&] { EXPECT_TRUE(window.Editor().PlayersChanged()); }),
      driver.Click("cmdCancel"),
      driver.ExpectBox("Cancel Player Editing",
                       "The Players File has been changed.\nWould you like to save these changes?"),
      driver.Answer(MsgResult::Cancel),
      driver.Do([&] { EXPECT_TRUE(window.isVisible()); }),
      driver.Close(),
      driver.Answer(MsgResult::No),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Amy", 13) + Record("Bob", 12));
}

// Closing after only Cancel Update asks nothing.
TEST_F(DigitalPlayersWindow, CancelUpdateChangesNothing) {
  folder.Write("Digital.dat", Record("Amy", 13));
  frmDPlayer window(state);
  window.show();
  // Cancel Update leaves the mode at "Edit" but disables the box and clears the selection. Help is
  // requested with context 16, and Escape in the list closes the window.
  const auto run = driver.Run({
      driver.Select("lstPlayer", ItemRef{0, {}}),
      driver.Click("cmdEdit"),
      driver.Click("cmdCancelUD"),
      driver.Do([&] {
        EXPECT_STREQ(window.EditMode(), "Edit");
        EXPECT_FALSE(window.TxtAddPl->isEnabled());
        EXPECT_EQ(window.lstPlayer->currentRow(), -1);
      }),
      driver.Click("cmdHelp"),
      driver.PressKey("lstPlayer", Qt::Key_Escape),
  });
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_FALSE(window.isVisible());
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 16);
}

// OK in a read-only folder: the old file whole, the user told, the editor still open with its
// list and its changed flag.
TEST_F(DigitalPlayersWindow, FailedSaveKeepsTheEditorOpen) {
  folder.Write("Digital.dat", Record("Amy", 13));
  frmDPlayer window(state);
  window.show();
  // With only read and execute rights on the folder, the save on OK cannot write the file.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto run = driver.Run({
      driver.Click("cmdAdd"),
      driver.SetText("TxtAddPl", "Bob"),
      driver.Click("cmdUpdate"),
      driver.Click("cmdOK"),
      driver.Do([&] {
        ASSERT_NE(driver.PendingBox(), nullptr);
        EXPECT_NE(driver.PendingBox()->Text.indexOf("Digital.dat"), -1);
      }),
      driver.Answer(MsgResult::OK),
      driver.Do([&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.lstPlayer->count(), 2);
        EXPECT_TRUE(window.Editor().PlayersChanged());
      }),
      driver.Click("cmdCancel"),
      driver.ExpectBox("Cancel Player Editing",
                       "The Players File has been changed.\nWould you like to save these changes?"),
      driver.Answer(MsgResult::No),
  });
  // The rights are restored before the assertions, so a failing ASSERT cannot leave the folder
  // locked.
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Amy", 13));
}

// A file that exists but cannot be read is named in a box and never saved over.
TEST_F(DigitalPlayersWindow, UnreadableFileIsNotSavedOver) {
  folder.Write("Digital.dat", Record("Amy", 13));
  // With no rights on the file, reading it fails while the file still exists.
  fs::permissions(folder / "Digital.dat", fs::perms::none);
  std::unique_ptr<frmDPlayer> window;
  const auto run = driver.Run({
      driver.Act([&] {
        // The window is built inside the script, because its constructor raises the
        // unreadable-file box, which the driver must answer.
        window = std::make_unique<frmDPlayer>(state);
        window->show();
      }),
      driver.Do([&] {
        ASSERT_NE(driver.PendingBox(), nullptr);
        EXPECT_NE(driver.PendingBox()->Text.indexOf("\"Digital.dat\" could not be read"), -1);
      }),
      driver.Answer(MsgResult::OK),
      driver.ExpectText("lblNum", "0"),
      driver.Click("cmdOK"),
      driver.Do([&] { EXPECT_NE(driver.PendingBox()->Text.indexOf("was not saved"), -1); }),
      driver.Answer(MsgResult::OK),
      driver.Click("cmdCancel"),
  });
  // Read rights are restored so the test can compare the untouched file.
  fs::permissions(folder / "Digital.dat", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(folder.Read("Digital.dat"), Record("Amy", 13));
}

}  // namespace
}  // namespace quarvell
