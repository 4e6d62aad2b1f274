#include "editors/ui/player_editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cerrno>

#include "data/program_state.h"
#include "data/settings.h"
#include "editors/ui/add_player_window.h"
#include "support/read_fault.h"
#include "support/season_builder.h"
#include "support/window_test.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::ItemRef;
using test::Step;
using test::WindowDriver;
namespace fs = std::filesystem;

class PlayerEditorWindow : public test::WindowTest {
 protected:
  PlayerEditorWindow() {
    state.IniFile = MakeIniFile(folder.path());
    for (const char* name : {"Delta", "Sierra", "Tango"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
    for (int i = 0; i < 3; ++i)
      state.PoolPlayers[static_cast<std::size_t>(i)].Id = static_cast<std::int16_t>(i + 1);
    state.BoxPlayers = 3;
    EXPECT_TRUE(RewritePoolFile(folder.path(), state.PoolPlayers));
    poolBytes = folder.Read("Pool97.dat");
    openers.RegisterHidingDialog<frmPlayer>(windows::frmPlayer);
  }

  // Opens the window as the menu does.
  Step Open() { return WindowTest::Open(windows::frmPlayer); }

  std::string poolBytes;
};

frmPlayer* ListWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* list = qobject_cast<frmPlayer*>(w)) return list;
  return nullptr;
}

// A step that keeps the lines the list window shows.
Step ShownLines(std::vector<std::string>& lines) {
  return WindowDriver::Do([&lines] {
    const std::optional<QStringList> shown = WindowDriver::LinesOf(ListWindow()->lstPlayer);
    lines.clear();
    for (const QString& line : *shown) lines.push_back(line.toStdString());
  });
}

TEST_F(PlayerEditorWindow, AddsRenamesAndDeletesThenRebuildsThePool) {
  Run({Open(), driver.ExpectText("lblNum", "3"), driver.ExpectEnabled("cmdRemove", false),
       driver.ExpectEnabled("cmdEdit", false), driver.Click("cmdAdd"),
       // The list window is hidden behind the add box, and alive.
       WindowDriver::Do([] {
         ASSERT_TRUE(ListWindow());
         EXPECT_FALSE(ListWindow()->isVisible());
       }),
       driver.ExpectTitle("Add Player"), driver.ExpectEnabled("cmdOK", false),
       driver.SetText("TxtAddPl", "bravo"), driver.Click("cmdOK"),
       driver.ExpectText("TxtAddPl", ""), driver.SetText("TxtAddPl", "Alpha"),
       driver.PressKey("TxtAddPl", Qt::Key_Return), driver.Click("cmdCancel"),
       WindowDriver::Do([] { EXPECT_TRUE(ListWindow()->isVisible()); }),
       driver.ExpectText("lblNum", "5"),
       driver.ExpectLines("lstPlayer",
                          {"Alpha             ", "bravo             ", "Delta             ",
                           "Sierra            ", "Tango             "}),
       // Renamed: the row moves and stays selected.
       driver.Select("lstPlayer", ItemRef{0, {}}), driver.ExpectEnabled("cmdEdit", true),
       driver.DoubleClick("lstPlayer", ItemRef{0, {}}), driver.ExpectTitle("Edit Player"),
       driver.ExpectText("TxtEditPl", "Alpha"), driver.SetText("TxtEditPl", "Zulu"),
       driver.Click("cmdOK"), driver.ExpectText("lstPlayer", "Zulu              "),
       driver.ExpectEnabled("cmdRemove", true),
       // Deleted after its box: No (the default) keeps it, Yes removes it.
       driver.Select("lstPlayer", ItemRef{std::nullopt, "Sierra"}), driver.Click("cmdRemove"),
       driver.ExpectBox(
           "Delete Player",
           "Are you sure you want to delete Sierra .\nNo record of the player will remain !"),
       WindowDriver::Do([this] {
         ASSERT_TRUE(driver.PendingBox());
         EXPECT_EQ(driver.PendingBox()->Default, MsgResult::No);
         EXPECT_EQ(driver.PendingBox()->Icon, MsgIcon::Exclamation);
       }),
       driver.Answer(MsgResult::No), driver.ExpectText("lblNum", "5"), driver.Click("cmdRemove"),
       driver.ExpectBox(
           "Delete Player",
           "Are you sure you want to delete Sierra .\nNo record of the player will remain !"),
       driver.Answer(MsgResult::Yes), driver.ExpectText("lblNum", "4"),
       driver.ExpectEnabled("cmdRemove", false), driver.ExpectEnabled("cmdEdit", false),
       driver.Click("cmdOK")});
  ASSERT_EQ(state.PoolSize(), 4);
  std::vector<std::pair<std::string, int>> players;
  for (const PlayerRecord& p : state.PoolPlayers) players.emplace_back(p.TrimmedName(), p.Id);
  EXPECT_EQ(players, (std::vector<std::pair<std::string, int>>{
                         {"bravo", 4}, {"Delta", 1}, {"Tango", 3}, {"Zulu", 5}}));
  EXPECT_EQ(state.BoxPlayers, 5);
  EXPECT_EQ(ReadSetting(state.IniFile, "VuzaziVuz", "BoxPlayers", "", 10), "5");
  EXPECT_EQ(DecodePool(folder.Read("Pool97.dat")), state.PoolPlayers);
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
}

// Enter on a focused button presses it (Tab from the list to Add, Enter opens the add box);
// Enter elsewhere presses the default button, Cancel.
TEST_F(PlayerEditorWindow, EnterPressesTheFocusedButtonElseCancel) {
  const WindowDriver::KeyStroke enter{Qt::Key_Return, {}, QStringLiteral("\r")};
  Run({Open(), driver.PressKey("lstPlayer", Qt::Key_Tab), driver.Keys({enter}),
       driver.ExpectTitle("Add Player"), driver.SetText("TxtAddPl", "Echo"),
       driver.PressKey("TxtAddPl", Qt::Key_Return), driver.PressKey("cmdCancel", Qt::Key_Return),
       driver.ExpectText("lblNum", "4"), driver.PressKey("cmdOK", Qt::Key_Return)});
  EXPECT_EQ(DecodePool(folder.Read("Pool97.dat")), state.PoolPlayers);
  ASSERT_EQ(state.PoolSize(), 4);
  Run({Open(), driver.PressKey("lstPlayer", Qt::Key_Return)});
  EXPECT_EQ(ListWindow(), nullptr);
}

TEST_F(PlayerEditorWindow, DuringTheTourTheListStaysInSightBehindTheAddBox) {
  state.TourActive = true;
  Run({Open(), driver.Click("cmdAdd"), driver.ExpectTitle("Add Player"),
       WindowDriver::Do([] { EXPECT_TRUE(ListWindow()->isVisible()); }),
       driver.SetText("TxtAddPl", "Echo"), driver.Click("cmdOK"),
       driver.PressKey("TxtAddPl", Qt::Key_Escape), driver.ExpectText("lblNum", "4"),
       // Enter in the list window presses Cancel, which asks.
       driver.PressKey("lstPlayer", Qt::Key_Return),
       driver.ExpectBox(
           "Cancel Player Editing",
           "The Players File has been changed.\nWould you like to save these changes?"),
       driver.Answer(MsgResult::Cancel), driver.ExpectText("lblNum", "4"),
       driver.Click("cmdCancel"),
       driver.ExpectBox(
           "Cancel Player Editing",
           "The Players File has been changed.\nWould you like to save these changes?"),
       driver.Answer(MsgResult::No)});
  EXPECT_EQ(state.PoolSize(), 3);
  EXPECT_EQ(state.BoxPlayers, 3);
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes);
}

TEST_F(PlayerEditorWindow, ThePlayerChosenBeforeAnAddStaysChosen) {
  // Echo comes before Sierra and moves him a line down; Zed comes after him.
  Run({Open(), driver.Select("lstPlayer", ItemRef{std::nullopt, "Sierra"}), driver.Click("cmdAdd"),
       driver.SetText("TxtAddPl", "Echo"), driver.Click("cmdOK"), driver.SetText("TxtAddPl", "Zed"),
       driver.Click("cmdOK"), driver.Click("cmdCancel"),
       driver.ExpectText("lstPlayer", "Sierra            "), driver.ExpectEnabled("cmdEdit", true),
       driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
}

TEST_F(PlayerEditorWindow, AReadOnlyPoolFileChangesNothing) {
  fs::permissions(folder / "Pool97.dat", fs::perms::owner_read);
  const auto before = state.PoolPlayers;
  Run({Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Echo"), driver.Click("cmdOK"),
       driver.Click("cmdCancel"), driver.Click("cmdOK"),
       driver.ExpectBox("Unable to Save", "Cannot write \"Pool97.dat\": Permission denied"),
       driver.Answer(MsgResult::OK),
       // The editor stays open with its rows.
       driver.ExpectText("lblNum", "4"), driver.Click("cmdCancel"),
       driver.ExpectBox(
           "Cancel Player Editing",
           "The Players File has been changed.\nWould you like to save these changes?"),
       driver.Answer(MsgResult::Yes),
       driver.ExpectBox("Unable to Save", "Cannot write \"Pool97.dat\": Permission denied"),
       driver.Answer(MsgResult::OK), driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
  EXPECT_EQ(state.PoolPlayers, before);
  EXPECT_EQ(state.BoxPlayers, 3);
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes);
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
}

TEST_F(PlayerEditorWindow, APoolFileUnreadAtStartIsNotSavedOver) {
  state.Protected.Note({folder / "Pool97.dat", LoadStatus::Unreadable, "Input/output error"});
  Run({Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Echo"), driver.Click("cmdOK"),
       driver.Click("cmdCancel"), driver.Click("cmdOK"),
       driver.ExpectBox("Unable to Save",
                        "\"Pool97.dat\" was not saved: the file could not be read (Input/output "
                        "error), and saving would replace what it holds.\nMake the file readable "
                        "and start the program again."),
       driver.Answer(MsgResult::OK), driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
  EXPECT_EQ(state.PoolSize(), 3);
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes);
}

// The pool is saved and its counter is not: the editor stays open until it is left without
// saving the counter.
TEST_F(PlayerEditorWindow, AReadOnlySettingsFileKeepsThePoolAndTheCounterInMemory) {
  folder.Write("Vorn97.ini", "[VuzaziVuz]\r\nBoxPlayers=3\r\n");
  fs::permissions(folder / "Vorn97.ini", fs::perms::owner_read);
  const auto leave = [this] {
    return std::vector<Step>{
        driver.Click("cmdOK"),
        driver.ExpectBox("Unable to Save",
                         "Cannot write \"Vorn97.ini\": Permission denied\n\n\"Pool97.dat\" was "
                         "saved. \"Vorn97.ini\" was not saved."),
        driver.Answer(MsgResult::OK),
        driver.Click("cmdCancel"),
        driver.ExpectBox("Cancel Player Editing",
                         "The Players File has been saved, but \"Vorn97.ini\" has not.\nWould "
                         "you like to save these changes?"),
        driver.Answer(MsgResult::No)};
  };
  std::vector<Step> steps = {Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Echo"),
                             driver.Click("cmdOK"), driver.Click("cmdCancel")};
  for (const Step& step : leave()) steps.push_back(step);
  // Reopened: the next player takes the next identifier.
  for (const Step& step : {Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Foxtrot"),
                           driver.Click("cmdOK"), driver.Click("cmdCancel")})
    steps.push_back(step);
  for (const Step& step : leave()) steps.push_back(step);
  Run(steps);
  ASSERT_EQ(state.PoolSize(), 5);
  EXPECT_EQ(state.PoolPlayers[1].TrimmedName(), "Echo");
  EXPECT_EQ(state.PoolPlayers[1].Id, 4);
  EXPECT_EQ(state.PoolPlayers[2].TrimmedName(), "Foxtrot");
  EXPECT_EQ(state.PoolPlayers[2].Id, 5);
  EXPECT_EQ(state.BoxPlayers, 5);
  EXPECT_EQ(DecodePool(folder.Read("Pool97.dat")), state.PoolPlayers);
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[VuzaziVuz]\r\nBoxPlayers=3\r\n");
}

// A settings file that could not be read at start: OK saves the pool, tells once that the
// counter was not saved, and closes, with a player added and with nothing changed. The next
// start finds the counter again from the identifiers the pool holds, so nothing is left to ask
// about.
TEST_F(PlayerEditorWindow, ASettingsFileUnreadAtStartIsToldOnceAndOkCloses) {
  state.Protected.Note({folder / "Vorn97.ini", LoadStatus::Unreadable, "Input/output error"});
  const QString told =
      "\"Vorn97.ini\" was not saved: the file could not be read (Input/output error), and saving "
      "would replace what it holds.\nMake the file readable and start the program again.\n\n"
      "\"Pool97.dat\" was saved. \"Vorn97.ini\" was not saved.";
  for (const bool add : {true, false}) {
    SCOPED_TRACE(add ? "a player added" : "nothing changed");
    std::vector<Step> steps = {Open()};
    if (add)
      for (const Step& step : {driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Echo"),
                               driver.Click("cmdOK"), driver.Click("cmdCancel")})
        steps.push_back(step);
    const int shown = driver.BoxesShown();
    for (const Step& step : {driver.Click("cmdOK"), driver.ExpectBox("Unable to Save", told),
                             driver.Answer(MsgResult::OK), WindowDriver::Do([&] {
                               EXPECT_EQ(driver.BoxesShown(), shown + 1);
                               EXPECT_EQ(driver.PendingBox(), nullptr);
                             })})
      steps.push_back(step);
    Run(steps);  // fails when the window is left open
    EXPECT_EQ(ListWindow(), nullptr);
    ASSERT_EQ(state.PoolSize(), 4);
    EXPECT_EQ(state.PoolPlayers[1].TrimmedName(), "Echo");
    EXPECT_EQ(state.PoolPlayers[1].Id, 4);
    EXPECT_EQ(state.BoxPlayers, 4);
    EXPECT_EQ(DecodePool(folder.Read("Pool97.dat")), state.PoolPlayers);
    EXPECT_FALSE(fs::exists(folder / "Vorn97.ini"));
  }
}

// The sports box's players file cannot be read: any new identifier might be one it holds, so
// the editor adds no player, and the box names the file and the reason.
TEST_F(PlayerEditorWindow, AnUnreadablePlayersFileOfTheSportsBoxStopsAdds) {
  folder.Write("SBPlayer.dat", std::string(20, 'x'));
  test::ScopedReadFault failing("SBPlayer.dat", 0, EIO);
  Run({Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Echo"), driver.Click("cmdOK"),
       driver.ExpectBox("Add Player",
                        "No player can be added while \"SBPlayer.dat\" cannot be read "
                        "(Input/output error): a new player's number might be one that file "
                        "holds.\nMake the file readable and start the program again."),
       driver.Answer(MsgResult::OK), driver.Click("cmdCancel"), driver.Click("cmdOK")});
  EXPECT_EQ(state.PoolSize(), 3);
  EXPECT_TRUE(state.Protected.Contains(folder / "SBPlayer.dat"));
}

// A trailing partial record of the pool file stays after the rebuilt records, as every pool
// save keeps it: with nothing changed, and after a delete.
TEST_F(PlayerEditorWindow, OkKeepsTheTrailingPartialRecord) {
  const std::string partial(300, '\x5A');
  folder.Write("Pool97.dat", poolBytes + partial);
  Run({Open(), driver.Click("cmdOK")});
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes + partial);
  Run({Open(), driver.Select("lstPlayer", ItemRef{std::nullopt, "Tango"}),
       driver.Click("cmdRemove"), driver.Answer(MsgResult::Yes), driver.Click("cmdOK")});
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes.substr(0, 2 * kPlayerRecordSize) + partial);
  EXPECT_EQ(state.PoolSize(), 2);
}

TEST_F(PlayerEditorWindow, NamesAreWindows1252) {
  // A character the code page lacks is stored as "?"; one it has is stored as its byte.
  Run({Open(), driver.Click("cmdAdd"),
       driver.SetText("TxtAddPl", QString::fromUtf8("\u0141ukasz Zo\u00eb")), driver.Click("cmdOK"),
       driver.Click("cmdCancel"), driver.Click("cmdOK")});
  ASSERT_EQ(state.PoolSize(), 4);
  EXPECT_EQ(state.PoolPlayers[0].TrimmedName(), "?ukasz Zo\xEB");
}

TEST_F(PlayerEditorWindow, PastedControlCharactersAreLeftOutOfTheName) {
  Run({Open(), driver.Click("cmdAdd"), driver.Paste("TxtAddPl", "\tPat\r\nKing\t"),
       driver.ExpectText("TxtAddPl", "PatKing"), driver.Click("cmdOK"), driver.Click("cmdCancel"),
       driver.Click("cmdOK")});
  ASSERT_EQ(state.PoolSize(), 4);
  EXPECT_EQ(state.PoolPlayers[1].TrimmedName(), "PatKing");  // after Delta
  EXPECT_EQ(folder.Read("Pool97.dat").find('\t'), std::string::npos);
}

// The name boxes take no more than the 18 characters of a stored name, typed or pasted, so
// what they show is what OK stores.
TEST_F(PlayerEditorWindow, TheNameBoxesTakeNoMoreThanAStoredName) {
  Run({Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Bartholomew Fitzgerald"),
       driver.ExpectText("TxtAddPl", "Bartholomew Fitzge"), driver.Click("cmdOK"),
       driver.Paste("TxtAddPl", "Bartholomew Fitzwilliam"),
       driver.ExpectText("TxtAddPl", "Bartholomew Fitzwi"), driver.Click("cmdOK"),
       driver.Click("cmdCancel"), driver.Select("lstPlayer", ItemRef{std::nullopt, "Delta"}),
       driver.Click("cmdEdit"), driver.SetText("TxtEditPl", "Delta Dawn of the Long Name"),
       driver.ExpectText("TxtEditPl", "Delta Dawn of the "), driver.Click("cmdOK"),
       driver.Click("cmdOK")});
  std::vector<std::string> names;
  for (const PlayerRecord& p : state.PoolPlayers) names.push_back(p.TrimmedName());
  EXPECT_EQ(names, (std::vector<std::string>{"Bartholomew Fitzge", "Bartholomew Fitzwi",
                                             "Delta Dawn of the", "Sierra", "Tango"}));
}

// A name that equals another but for letter case goes where the pool file's order puts it, so
// that OK writes the players in the order the editor lists them when it opens on the file
// again, and OK then, without an edit, writes the same file.
TEST_F(PlayerEditorWindow, NamesThatDifferOnlyInCaseKeepTheOrderTheFileHolds) {
  struct Case {
    const char* Name;
    std::vector<std::string> Stored;  // the pool's names, in name order
    std::vector<QString> Added;       // typed into the add box, one after another
    QString RenamedFrom;              // a stored name given the name `RenamedTo`, or none
    QString RenamedTo;
    std::vector<std::string> Written;  // the names OK writes, in order
  };
  const Case cases[] = {
      {"added after its twin",
       {"Abbott", "Baker"},
       {"abbott"},
       {},
       {},
       {"Abbott", "abbott", "Baker"}},
      {"added before its twin",
       {"abbott", "Baker"},
       {"Abbott"},
       {},
       {},
       {"Abbott", "abbott", "Baker"}},
      {"renamed to a twin", {"Abbott", "Zed"}, {}, "Zed", "abbott", {"Abbott", "abbott"}},
      {"typed with trailing blanks", {"Abbott"}, {"abbott   "}, {}, {}, {"Abbott", "abbott"}},
      {"two typed twins, the first with a trailing blank",
       {"Baker"},
       {"Abbott ", "abbott"},
       {},
       {},
       {"Abbott", "abbott", "Baker"}},
      {"18 characters, added after",
       {"Abbott Fitzwilliam"},
       {"abbott fitzwilliam"},
       {},
       {},
       {"Abbott Fitzwilliam", "abbott fitzwilliam"}},
      {"18 characters beside a shorter twin",
       {"Abbott"},
       {"abbott            "},
       {},
       {},
       {"Abbott", "abbott"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    state.PoolPlayers.clear();
    for (const std::string& name : c.Stored) {
      state.PoolPlayers.push_back(test::NamedPlayer(name));
      state.PoolPlayers.back().Id = static_cast<std::int16_t>(state.PoolPlayers.size());
    }
    state.BoxPlayers = state.PoolSize();
    ASSERT_TRUE(RewritePoolFile(folder.path(), state.PoolPlayers));
    std::vector<Step> edits{Open()};
    if (!c.Added.empty()) {
      edits.push_back(driver.Click("cmdAdd"));
      for (const QString& name : c.Added)
        edits.insert(edits.end(), {driver.SetText("TxtAddPl", name), driver.Click("cmdOK")});
      edits.push_back(driver.Click("cmdCancel"));
    }
    if (!c.RenamedFrom.isEmpty())
      edits.insert(edits.end(), {driver.Select("lstPlayer", ItemRef{std::nullopt, c.RenamedFrom}),
                                 driver.Click("cmdEdit"), driver.SetText("TxtEditPl", c.RenamedTo),
                                 driver.Click("cmdOK")});
    std::vector<std::string> shown;
    edits.insert(edits.end(), {ShownLines(shown), driver.Click("cmdOK")});
    Run(edits);
    const std::string written = folder.Read("Pool97.dat");
    std::vector<std::string> names, lines;
    for (const PlayerRecord& p : DecodePool(written)) {
      names.push_back(p.TrimmedName());
      lines.push_back(p.Name);
    }
    EXPECT_EQ(names, c.Written);
    EXPECT_EQ(shown, lines);
    // Opened again on the file: the list shows the file's order, and OK writes it again.
    Run({Open(), ShownLines(shown), driver.Click("cmdOK")});
    EXPECT_EQ(shown, lines);
    EXPECT_TRUE(folder.Read("Pool97.dat") == written) << "OK without an edit wrote another file";
  }
}

TEST_F(PlayerEditorWindow, AtTheLastIdentifierAddIsRefused) {
  state.BoxPlayers = 32767;
  Run({Open(), driver.Click("cmdAdd"), driver.SetText("TxtAddPl", "Echo"), driver.Click("cmdOK"),
       driver.ExpectBox("Add Player",
                        "The pool cannot take more players: player number 32767 is in use."),
       driver.Answer(MsgResult::OK), driver.ExpectText("TxtAddPl", "Echo"),
       driver.Click("cmdCancel"), driver.ExpectText("lblNum", "3"), driver.Click("cmdCancel")});
  EXPECT_EQ(state.PoolSize(), 3);
}

}  // namespace
}  // namespace quarvell
