/*
 * Exercises frmOffBar, the weekly sports box window, and its print dialog frmSBPrint against files
 * in a temp folder. Most tests go through Run, which opens the window by its registered name as
 * the first driver step and then plays clicks, drags, typed answers and message-box replies
 * against it. The rest construct frmOffBar directly and send raw mouse events to its player list.
 * The checks cover what reaches disk on OK, Cancel or a failed write: the players file, the owners
 * file of boxes per week, and the settings file with per-week digits and game numbers.
 */
#include "sidepools/ui/sports_box_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "data/box_player_record.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "data/team_tables.h"
#include "platform/qt/qt_text.h"
#include "platform/random_source.h"
#include "sidepools/sports_box_files.h"
#include "sidepools/ui/selection_sheet_window.h"
#include "support/drawn_captions.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/spin_button.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::ItemRef;

// Builds an expected list line through the same FormatBoxPlayerItem the window uses, so
// expectations follow its padding. The name first passes through UTF-8 and the app's string
// conversion.
QString Line(const char* utf8Name, int id) {
  return ToQString(FormatBoxPlayerItem(FromQString(QString::fromUtf8(utf8Name)), id));
}

// Week 5 current, its game 15 ended 41-13 (box 31 with the digits in order); three pool players.
class SportsBoxWindow : public test::WindowTest {
 protected:
  // BoxPlayers is the last player id handed out, so a player added by name gets 15. Pool players
  // get ids 1 to 3 in the order Zoe, adam, Mike. Week index 8, game 14 is a scheduled game with
  // home team 3, which the print test reads at week 9. Both dialogs are registered so that
  // context.Open can build them by name.
  SportsBoxWindow() {
    state.IniFile = MakeIniFile(folder.path());
    state.CurrentWeek = 5;
    state.BoxPlayers = 14;
    state.SeasonGames[4][14] = test::PlayedGame(1, 2, 41, 13);
    state.SeasonGames[8][14] = test::ScheduledGame(3, 4);
    for (const char* name : {"Zoe", "adam", "Mike"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
    for (int i = 0; i < 3; ++i) state.PoolPlayers[i].Id = static_cast<std::int16_t>(i + 1);
    openers.RegisterDialog<frmOffBar>(windows::frmOffBar);
    openers.RegisterDialog<frmSBPrint>(windows::frmSBPrint);
  }

  test::WindowDriver::RunResult Run(std::vector<test::Step> steps,
                                    std::string_view name = windows::frmOffBar) {
    // Opening runs as the driver's first step, so the steps that follow act on the window
    // context.Open shows; by default that is frmOffBar.
    steps.insert(steps.begin(), driver.Act([this, name] { context.Open(name, nullptr); }));
    return driver.Run(steps);
  }
  static frmOffBar* Window() { return qobject_cast<frmOffBar*>(QApplication::activeModalWidget()); }
};

// With neither file present, opening and cancelling still leaves both files behind, created empty.
// The digits start in order, and the list holds only the clear line with id 0, so box 31 has no
// winner.
TEST_F(SportsBoxWindow, FirstUseMakesBothFilesAndShowsTheWeek) {
  const auto r = Run({driver.ExpectTitle("Dur Everiv Ozidez Azu"),
                      driver.ExpectText("lblWeek", "5"), driver.ExpectText("lblGameNo", "15"),
                      driver.ExpectText("lblTop(3)", "3"), driver.ExpectText("lblLeft(9)", "9"),
                      driver.ExpectText("lblHomeSc", "41"), driver.ExpectText("lblAwaySc", "13"),
                      driver.ExpectLines("lstPlayer", {"** Clear Box **     0"}),
                      driver.ExpectText("lblWinner", ""), driver.Click("cmdCancel")});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(folder.Read(kBoxPlayersFile), "");
  EXPECT_EQ(folder.Read(kBoxOwnersFile), "");
}

TEST_F(SportsBoxWindow, ImportAddFillDragAndSave) {
  // A fixed seed makes OpEqual deal the same boxes on each run.
  SeedRandom(7);
  // Importing twice adds each pool player once. The added name keeps ö, its last character becomes
  // ?, and a blank name adds nothing. The list sorts without regard to case, and the new player
  // takes id 15. A player dropped on box 31 becomes the winner, and the clear line dropped there
  // empties it. A player dropped on Picture1 leaves the list, while the clear line dropped there
  // stays, and a drop on cmdOK changes nothing.
  const auto r = Run(
      {driver.Click("cmdImport"),
       driver.Click("cmdImport"),
       driver.Click("cmdAdd"),
       driver.ExpectInput("Add Player To Weekly Sports Box",
                          "Enter the name of Player you wish to include in the Office Sports Box"),
       driver.AnswerInput(QStringLiteral("Bj\u00f6rn \u4e2d")),
       driver.Click("cmdAdd"),
       driver.AnswerInput(QStringLiteral("   ")),
       driver.ExpectLines("lstPlayer", {Line("** Clear Box **", 0), Line("adam", 2),
                                        Line("Bj\u00f6rn ?", 15), Line("Mike", 3), Line("Zoe", 1)}),
       driver.Click("OpEqual"),
       driver.ExpectChecked("OpEqual", true),
       driver.Drag("lstPlayer", ItemRef{{}, Line("Mike", 3)}, "lblBox(31)"),
       driver.ExpectText("lblBox(31)", "3"),
       driver.ExpectText("lblWinner", "Mike"),
       driver.Drag("lstPlayer", ItemRef{0, {}}, "lblBox(31)"),
       driver.ExpectText("lblBox(31)", ""),
       driver.ExpectText("lblWinner", ""),
       driver.Drag("lstPlayer", ItemRef{0, {}}, "Picture1"),
       driver.Drag("lstPlayer", ItemRef{{}, Line("Zoe", 1)}, "Picture1"),
       driver.Drag("lstPlayer", ItemRef{1, {}}, "cmdOK"),
       driver.ExpectLines("lstPlayer", {Line("** Clear Box **", 0), Line("adam", 2),
                                        Line("Bj\u00f6rn ?", 15), Line("Mike", 3)}),
       driver.Click("cmdSave"),
       driver.Click("cmdOK")});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(state.BoxPlayers, 15);
  const auto players = DecodeBoxPlayers(folder.Read(kBoxPlayersFile));
  ASSERT_EQ(players.size(), 3u);
  // Stored names are single bytes, so ö is kept as 0xF6; Zoe's removal leaves three records.
  EXPECT_EQ(players[1], (BoxPlayerRecord{BoxName("Bj\xF6rn ?"), 15}));
  const BoxOwners owners = DecodeBoxOwners(folder.Read(kBoxOwnersFile));
  EXPECT_EQ(folder.Read(kBoxOwnersFile).size(), 42000u);
  int owned = 0;
  // owners[4] is week 5, the week shown; this counts its boxes that hold an owner.
  for (const auto& box : owners[4]) owned += box.Owned();
  EXPECT_EQ(owned, 99);  // 25 each for four players, box 31 emptied
  EXPECT_EQ(owners[4][31], EmptiedBoxRecord());
  // OK persists both the id counter and the week's game number.
  EXPECT_EQ(ReadSetting(state.IniFile, "VuzaziVuz", "BoxPlayers", "", 10), "15");
  EXPECT_EQ(ReadSetting(state.IniFile, "GameNumber", "Week5", "", 10), "15");
}

// Without players the fills are refused and the digits still dealt; Clear leaves the digit
// shuffle on, Reset and a week step turn it off.
// The add box takes no more than the 18 characters of a stored name.
TEST_F(SportsBoxWindow, TheAddBoxTakesNoMoreThanAStoredName) {
  // MaxLength of the pending input box is read while it is open; answering with nullopt then
  // dismisses it with no text.
  int limit = 0;
  const auto r = Run({driver.Click("cmdAdd"), test::WindowDriver::Do([&] {
                        ASSERT_TRUE(driver.PendingInput());
                        limit = driver.PendingInput()->MaxLength;
                      }),
                      driver.AnswerInput(std::nullopt), driver.Click("cmdCancel")});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(limit, 18);
}

TEST_F(SportsBoxWindow, FillsWithoutPlayersAreRefusedAndDigitsStillDealt) {
  // With no players, opGrid shows the warning and unchecks itself, while opDigits needs no
  // players. The digit shuffle survives Clear but not Reset or a week step. Cancel after these
  // changes asks to save, and No writes nothing, so the settings file is never created.
  const auto r = Run({driver.Click("opGrid"),
                      driver.ExpectBox("Insufficient # of Players",
                                       "You need to have at least one player in pool\nto use the "
                                       "randomize button. "),
                      driver.Answer(MsgResult::OK), driver.ExpectChecked("opGrid", false),
                      driver.Click("opDigits"), driver.ExpectChecked("opDigits", true),
                      driver.Click("cmdClear"), driver.ExpectChecked("opDigits", true),
                      driver.Click("cmdReset"), driver.ExpectChecked("opDigits", false),
                      // A week step turns off all six options, the digit shuffle too.
                      driver.Click("opDigits"), driver.Spin("SpinButton1", true),
                      driver.ExpectText("lblWeek", "6"), driver.ExpectChecked("opDigits", false),
                      driver.Click("cmdCancel"),
                      driver.ExpectBox("Cancel VuzaziVuz Entries",
                                       "The Sports Boxes have been changed.\nWould you like to "
                                       "save these changes?"),
                      driver.Answer(MsgResult::No)});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_FALSE(std::filesystem::exists(state.IniFile));
}

TEST_F(SportsBoxWindow, TypedDigitsWeekStepsAndTheClosingQuestion) {
  // A typed digit must be one character from 0 to 9. Anything else, a dismissed box included,
  // brings up this box and keeps the old digit.
  const QString wakeUp = QStringLiteral("You Need to Enter a Digit From 0 to 9.");
  const QString prompt =
      "Enter a Digit From 0 to 9. Make sure that after\nafter you are finished randomizing the "
      "digits\nyou do not have duplications.";
  // Duplicates are accepted: left 9 takes 3 while left 3 still shows 3, giving Left5 = 0123456783.
  // Typed digits are held per week, so week 6 shows in-order digits and going back to 5 shows the
  // typed 3 again. Cancel answered with Cancel keeps the window open. Cancel answered with Yes
  // saves week 6 as well, which was visited but not changed.
  const auto r = Run({driver.DoubleClick("lblLeft(3)", {}),
                      driver.ExpectInput("Manually Randomize Digits", prompt),
                      driver.AnswerInput(QStringLiteral("12")),
                      driver.ExpectBox("Wake Up!", wakeUp),
                      driver.Answer(MsgResult::OK),
                      driver.DoubleClick("lblLeft(3)", {}),
                      driver.AnswerInput(std::nullopt),
                      driver.ExpectBox("Wake Up!", wakeUp),
                      driver.Answer(MsgResult::OK),
                      driver.ExpectText("lblLeft(3)", "3"),
                      driver.DoubleClick("lblLeft(9)", {}),
                      driver.AnswerInput(QStringLiteral("3")),
                      driver.ExpectText("lblLeft(9)", "3"),
                      driver.Spin("SpinButton2", false),
                      driver.ExpectText("lblGameNo", "14"),
                      driver.Spin("SpinButton2", true),
                      driver.Spin("SpinButton1", true),
                      driver.ExpectText("lblWeek", "6"),
                      driver.ExpectText("lblLeft(9)", "9"),
                      driver.Spin("SpinButton1", false),
                      driver.ExpectText("lblLeft(9)", "3"),
                      driver.DoubleClick("lblBox(93)", {}),
                      driver.ExpectBox("Box Owner", ""),
                      driver.Answer(MsgResult::OK),
                      driver.Click("cmdCancel"),
                      driver.Answer(MsgResult::Cancel),
                      driver.ExpectTitle("Dur Everiv Ozidez Azu"),
                      driver.Click("cmdCancel"),
                      driver.Answer(MsgResult::Yes)});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(ReadSetting(state.IniFile, "Digits", "Left5", "", 15), "0123456783");
  EXPECT_EQ(ReadSetting(state.IniFile, "Digits", "Left6", "", 15), "0123456789");
  EXPECT_EQ(ReadSetting(state.IniFile, "GameNumber", "Week5", "", 10), "15");
  EXPECT_EQ(state.CurrentWeek, 5);
}

// A key pressed as the window opens changes nothing that OK saves: it moves the box to no other
// game or week, nor deals the listed players into the boxes.
TEST_F(SportsBoxWindow, AStrayKeyAsItOpensChangesNothing) {
  // Two stored players. The first OK run writes the owners and settings files, and the second run
  // must leave them byte for byte as they are.
  folder.Write(kBoxPlayersFile, EncodeBoxPlayers({{BoxName("Zoe"), 1}, {BoxName("Mike"), 3}}));
  auto r = Run({driver.Click("cmdOK")});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  const std::string owners = folder.Read(kBoxOwnersFile);
  const std::string settings = folder.Read("Vorn97.ini");
  // The Down key is the first step after opening; game, week and box 0 must still be as opened
  // when OK is pressed.
  r = Run({driver.Keys({{Qt::Key_Down, {}, {}}}), driver.ExpectText("lblGameNo", "15"),
           driver.ExpectText("lblWeek", "5"), driver.ExpectText("lblBox(0)", ""),
           driver.Click("cmdOK")});
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(folder.Read(kBoxOwnersFile), owners);
  EXPECT_EQ(folder.Read("Vorn97.ini"), settings);
}

TEST_F(SportsBoxWindow, ANoDropPointerOverTheFamilyOnly) {
  // Built directly rather than through Run, so the test can send raw mouse events without the
  // driver.
  frmOffBar window(context);
  window.show();
  QWidget* port = window.lstPlayer->viewport();
  // Every event goes to the list's viewport, with positions mapped from the global point. Moves
  // carry no button of their own but report the held button, as during a drag.
  auto send = [port](QEvent::Type type, QWidget* over, Qt::MouseButtons held) {
    // Over a control's middle; on the list, over its first line.
    const QPoint global =
        over == port ? port->mapToGlobal(QPoint(4, 4)) : over->mapToGlobal(over->rect().center());
    QMouseEvent e(type, QPointF(port->mapFromGlobal(global)), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(port, &e);
  };
  // A press on the clear line at the viewport's top starts no drag by itself; the first move does.
  send(QEvent::MouseButtonPress, port, Qt::LeftButton);
  EXPECT_FALSE(window.Dragging());
  for (QWidget* over : std::initializer_list<QWidget*>{
           window.cmdOK, window.lblTop[2], window.opGrid, window.SpinButton1, window.lblWinner}) {
    send(QEvent::MouseMove, over, Qt::LeftButton);
    EXPECT_TRUE(window.Dragging());
    EXPECT_TRUE(window.NoDropPointer()) << over->objectName().toStdString();
  }
  // Both groups mix labels, buttons and spinners, so the pointer depends on the particular
  // control, not on its kind.
  for (QWidget* over :
       std::initializer_list<QWidget*>{window.lblBox[5], window.Picture1, window.OpEqual,
                                       window.SpinButton2, window.lblGameNo}) {
    send(QEvent::MouseMove, over, Qt::LeftButton);
    EXPECT_FALSE(window.NoDropPointer()) << over->objectName().toStdString();
  }
  // The dragged strip travels with the pointer onto the grid.
  send(QEvent::MouseMove, window.lblBox[47], Qt::LeftButton);
  const QPoint pointer = window.lblBox[47]->mapToGlobal(window.lblBox[47]->rect().center());
  EXPECT_TRUE(window.Label4->isVisible());
  EXPECT_TRUE(
      QRect(window.Label4->mapToGlobal(QPoint(0, 0)), window.Label4->size()).contains(pointer));
  // Releasing over box 5 ends the drag, hides the strip and drops the pressed line, the clear
  // line, so the box empties and the model records a change.
  send(QEvent::MouseButtonRelease, window.lblBox[5], Qt::NoButton);
  EXPECT_FALSE(window.Dragging());
  EXPECT_TRUE(window.Label4->isHidden());
  EXPECT_EQ(window.lblBox[5]->text(), "");  // "** Clear Box **" dropped
  EXPECT_TRUE(window.Model().BoxesChanged());
}

// A drag started on the list's empty part, below its last line, drops nothing on a box: neither
// the line the list made current as it opened ("** Clear Box **" onto an owned box) nor a
// line clicked before (a player onto an empty box).
TEST_F(SportsBoxWindow, ADragFromTheListsEmptyPartDropsNothing) {
  folder.Write(kBoxPlayersFile, EncodeBoxPlayers({{BoxName("Zoe"), 1}, {BoxName("Mike"), 3}}));
  // Decoding empty input gives a full set of empty boxes. Box 5 of week 5 is then given to Zoe, so
  // that one case drops onto an owned box.
  BoxOwners owners = DecodeBoxOwners("");  // every box empty
  owners[4][5] = BoxPlayerRecord{BoxName("Zoe"), 1};
  folder.Write(kBoxOwnersFile, EncodeBoxOwners(owners));
  struct Drag {
    int Clicked;  // the line clicked before, -1 for none
    int Box;
  };
  for (const Drag drag : {Drag{-1, 5}, Drag{1, 6}}) {
    SCOPED_TRACE(drag.Clicked);
    frmOffBar window(context);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* port = window.lstPlayer->viewport();
    auto send = [port](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
      QMouseEvent e(type, QPointF(port->mapFromGlobal(global)), QPointF(global),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
      QApplication::sendEvent(port, &e);
    };
    if (drag.Clicked >= 0) {
      const QModelIndex line = window.lstPlayer->model()->index(drag.Clicked, 0);
      const QPoint on = port->mapToGlobal(window.lstPlayer->visualRect(line).center());
      send(QEvent::MouseButtonPress, on, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, on, Qt::NoButton);
    }
    // Confirms the premise: a line is current, so a drag that fell back on it would have something
    // to drop.
    ASSERT_GE(window.lstPlayer->currentRow(), 0);
    const auto boxTexts = [&window] {
      std::vector<std::string> texts;
      for (const QLabel* box : window.lblBox) texts.push_back(box->text().toStdString());
      return texts;
    };
    const std::vector<std::string> boxes = boxTexts();
    ASSERT_EQ(boxes[5], "1");

    // Four pixels above the viewport's bottom edge, below the few lines; the assert makes sure no
    // item lies there.
    const QPoint empty(4, port->height() - 4);
    ASSERT_FALSE(window.lstPlayer->indexAt(empty).isValid());
    const QPoint onto =
        window.lblBox[drag.Box]->mapToGlobal(window.lblBox[drag.Box]->rect().center());
    send(QEvent::MouseButtonPress, port->mapToGlobal(empty), Qt::LeftButton);
    send(QEvent::MouseMove, onto, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onto, Qt::NoButton);
    // Every box, not only the target, must read as before.
    EXPECT_EQ(boxTexts(), boxes);
  }
}

// A square shows its owner's whole identifier, drawn small enough to fit, so that owners with
// long identifiers can be told apart.
TEST_F(SportsBoxWindow, ASquareShowsItsWholeIdentifier) {
  // A five-digit and a four-digit id, the two texts the loop below looks for.
  state.PoolPlayers[0].Id = 32754;
  state.PoolPlayers[1].Id = 1000;
  frmOffBar window(context);
  window.show();
  window.cmdImport->click();
  window.OpEqual->click();
  window.grab();  // draws the squares
  int shown = 0;
  for (QLabel* square : window.lblBox) {
    // Only squares dealt to these two players are checked; the rest hold Mike's one-digit id.
    if (square->text() != "32754" && square->text() != "1000") continue;
    ++shown;
    const std::vector<test::DrawnLine> drawn = test::DrawnLines(square);
    ASSERT_EQ(drawn.size(), 1u) << square->objectName().toStdString();
    EXPECT_EQ(drawn[0].Text, square->text());
    EXPECT_TRUE(test::LineFits(square, drawn[0]))
        << square->objectName().toStdString() << " " << square->text().toStdString();
  }
  // More than two matching squares must exist, so the loop cannot pass after checking too few.
  EXPECT_GT(shown, 2);
}

TEST_F(SportsBoxWindow, OkInAReadOnlyFolderKeepsTheWindowAndTheOldFiles) {
  // Twenty filler bytes that a failed OK must leave untouched.
  folder.Write(kBoxOwnersFile, std::string(20, 'x'));
  // Top5 holds a single digit, so lblTop(0) shows 9 and lblTop(1) stays empty: the stored string
  // is shown as it is.
  folder.Write("Vorn97.ini", "[Digits]\r\nTop5=9\r\n");
  // Removing write permission from the folder makes OK's save fail. The failure box is answered
  // and the window stays open; permission is then restored, and Cancel with No leaves without
  // saving.
  const auto r = Run({driver.ExpectText("lblTop(0)", "9"), driver.ExpectText("lblTop(1)", ""),
                      driver.Do([&] { ::chmod(folder.path().c_str(), 0555); }),
                      driver.Click("cmdReset"), driver.Click("cmdOK"), driver.Do([] {}),
                      driver.Answer(MsgResult::OK), driver.ExpectTitle("Dur Everiv Ozidez Azu"),
                      driver.Do([&] { ::chmod(folder.path().c_str(), 0755); }),
                      driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
  ::chmod(folder.path().c_str(), 0755);
  // Permission is restored again outside the run, so a failed step cannot leave the folder
  // unwritable.
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(folder.Read(kBoxOwnersFile), std::string(20, 'x'));
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Digits]\r\nTop5=9\r\n");
}

TEST_F(SportsBoxWindow, UnreadableOwnersFileIsNamedAndNeverSavedOver) {
  // With its mode cleared the owners file cannot be read. Opening reports this in a box, and Reset
  // then OK reports again instead of writing over it.
  folder.Write(kBoxOwnersFile, "keep me");
  ::chmod((folder / kBoxOwnersFile).c_str(), 0);
  const auto r = Run({driver.Do([] {}), driver.Answer(MsgResult::OK),
                      driver.ExpectTitle("Dur Everiv Ozidez Azu"), driver.Click("cmdReset"),
                      driver.Click("cmdOK"), driver.Answer(MsgResult::OK),
                      driver.Click("cmdCancel"), driver.Answer(MsgResult::No)});
  ::chmod((folder / kBoxOwnersFile).c_str(), 0644);
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(folder.Read(kBoxOwnersFile), "keep me");
  // Besides keeping its bytes, the unreadable path ends up in state.Protected.
  EXPECT_TRUE(state.Protected.Contains(folder / kBoxOwnersFile));
}

TEST_F(SportsBoxWindow, PrintsCopiesAndTheSelectionSheet) {
  // At week 9 the print dialog shows the fixture's scheduled game, whose home team 3 appears in
  // the printout.
  state.CurrentWeek = 9;
  // ckDigits is clicked twice, which returns it to its starting state before printing.
  auto r = Run({driver.ExpectTitle("The Sports Box"), driver.ExpectText("lblWeek", "9"),
                driver.Click("ckDigits"), driver.Click("ckDigits"), driver.Click("cmdPrint")},
               windows::frmSBPrint);
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
  EXPECT_EQ(device->Text().find("\"0\""), std::string::npos);
  EXPECT_NE(device->Text().find("\"Home Team: " + state.TeamLocation[3] + "\""), std::string::npos);
  device->Clear();
  // The next print fails as it begins. The error text reaches the message box, and the dialog
  // stays open for Cancel.
  device->FailOnBegin("No printer is available");
  r = Run(
      {driver.Click("cmdPrint"),
       driver.ExpectBox("Unable To Print, Please Check Your Printer", "No printer is available"),
       driver.Answer(MsgResult::OK), driver.ExpectTitle("The Sports Box"),
       driver.Click("cmdCancel")},
      windows::frmSBPrint);
  ASSERT_TRUE(r.Ok) << r.Message.toStdString();
}

}  // namespace
}  // namespace quarvell
