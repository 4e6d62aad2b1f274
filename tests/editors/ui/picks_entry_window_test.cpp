#include "editors/ui/picks_entry_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/program_state.h"
#include "support/season_builder.h"
#include "support/window_test.h"
#include "widgets/ui/fast_line_combo.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::ItemRef;
using test::Step;
using test::WindowDriver;
namespace fs = std::filesystem;

constexpr int kW = 5;  // week 6

class PicksEntryWindow : public test::WindowTest {
 protected:
  PicksEntryWindow() {
    state.CurrentWeek = kW + 1;
    for (int i = 0; i < 14; ++i)
      state.SeasonGames[kW][static_cast<std::size_t>(i)] = test::ScheduledGame(i + 1, i + 15, 0, 3);
    state.PoolPlayers = {test::NamedPlayer("Delta"), test::NamedPlayer("Sierra"),
                         test::NamedPlayer("Tango")};
    test::Pick(state.PoolPlayers[1], kW, 0, 1, 4);
    EXPECT_TRUE(RewritePoolFile(folder.path(), state.PoolPlayers));
    poolBytes = folder.Read("Pool97.dat");
    openers.Register(windows::frmPicks, OpenPicksEntry);
  }

  Step Open() {
    return driver.Act([this] { context.Open(windows::frmPicks, nullptr); });
  }

  frmPicks* Window() { return qobject_cast<frmPicks*>(QApplication::activeModalWidget()); }

  WindowOpeners openers;
  const WindowContext context{state, openers};
  std::string poolBytes;
};

TEST_F(PicksEntryWindow, TwoLayouts) {
  for (const char* sort : {"Confidence", "Wins"}) {
    state.PoolSort = sort;
    const bool confidence = std::string(sort) == "Confidence";
    frmPicks window(state);
    EXPECT_NEAR(PixelsToTwipsX(window.width(), &window), confidence ? 9075 : 8200, 15) << sort;
    EXPECT_EQ(window.frConfidence->isVisibleTo(&window), confidence) << sort;
    EXPECT_EQ(window.lblNotUsed[0]->isVisibleTo(&window), confidence) << sort;
    EXPECT_EQ(window.Text1[0]->isVisibleTo(&window), confidence) << sort;
    EXPECT_NEAR(PixelsToTwipsX(window.Picture1[0]->x(), &window), confidence ? 1050 : 30, 15)
        << sort;
    EXPECT_NEAR(PixelsToTwipsX(window.cmdOK->x(), &window), confidence ? 6780 : 5760, 15) << sort;
    EXPECT_FALSE(window.Picture1[14]->isVisibleTo(&window));  // no Monday game this week
    EXPECT_EQ(window.OpAway[0]->text(), "Kansas City +3");
    EXPECT_EQ(window.lblFavUnd->text(), " Underdog Shows Points ");
    EXPECT_EQ(window.lblWeek->text(), "6");
  }
}

TEST_F(PicksEntryWindow, ConfidenceBoxesTakeTwoDigits) {
  Run({Open(),
       driver.SetText("Text1(0)", "123"),
       driver.ExpectText("Text1(0)", "23"),
       driver.SetText("Text1(1)", "7a-"),
       driver.ExpectBox(
           "Possible Incorrect Entry",
           "You should be entering a value between 1 and 14. Would you like to correct it ?"),
       driver.Answer(MsgResult::No),
       driver.ExpectText("Text1(0)", "23"),
       driver.ExpectText("Text1(1)", "7"),
       driver.Paste("Text1(1)", "123"),  // too long: its first two digits
       driver.ExpectText("Text1(1)", "12"),
       driver.Paste("Text1(1)", "-5"),
       driver.ExpectText("Text1(1)", "12"),
       driver.SetText("txtMP", "123"),
       driver.ExpectText("txtMP", "12"),
       driver.SetText("txtMP", "x-5"),
       driver.ExpectText("txtMP", "5"),
       driver.SetText("txtMP", ""),
       driver.Paste("txtMP", "123"),
       driver.ExpectText("txtMP", "12"),
       driver.Paste("txtMP", "ab"),
       driver.ExpectText("txtMP", "12"),
       driver.SetText("txtMP", ""),
       driver.Paste("txtMP", "9876"),
       driver.ExpectText("txtMP", "98"),
       driver.Click("cmdCancel"),
       driver.Answer(MsgResult::No)});
}

// Showing a stored guess the box cannot hold is no change: OK keeps it byte for byte.
TEST_F(PicksEntryWindow, AStoredGuessOfThreeDigitsShowsCutToTwoAndIsKept) {
  state.PoolPlayers[0].Tiebreaker[kW] = 150;
  Run({Open(), driver.ExpectText("txtMP", "15"), driver.Click("cmdOK")});
  EXPECT_EQ(state.PoolPlayers[0].Tiebreaker[kW], 150);
}

TEST_F(PicksEntryWindow, LeavingABoxChecksDuplicatesAndTheRange) {
  const QString duplicate = "You have entered a duplicate number.\nWould you like to correct it ?";
  const QString range =
      "You should be entering a value between 1 and 14. Would you like to correct it ?";
  Run({Open(), driver.Select("Combo1", ItemRef{std::nullopt, "Sierra"}),
       driver.ExpectText("Text1(0)", "4"),
       // The same value in row 2: asked when the box is left; No keeps it.
       driver.SetText("Text1(2)", "4"), driver.PressKey("Text1(2)", Qt::Key_Tab),
       driver.ExpectBox("Duplicate Value", duplicate),
       WindowDriver::Do([this] { EXPECT_EQ(driver.PendingBox()->Icon, MsgIcon::Critical); }),
       driver.Answer(MsgResult::No), driver.ExpectText("Text1(2)", "4"),
       // Yes empties the box and gives it the focus back.
       driver.SetText("Text1(5)", "4"), driver.PressKey("Text1(5)", Qt::Key_Tab),
       driver.ExpectBox("Duplicate Value", duplicate), driver.Answer(MsgResult::No),
       driver.ExpectBox("Duplicate Value", duplicate), driver.Answer(MsgResult::Yes),
       driver.ExpectText("Text1(5)", ""),
       WindowDriver::Do([this] { EXPECT_TRUE(Window()->Text1[5]->hasFocus()); }),
       // Outside 1..14.
       driver.SetText("Text1(6)", "15"), driver.PressKey("Text1(6)", Qt::Key_Tab),
       driver.ExpectBox("Possible Incorrect Entry", range), driver.Answer(MsgResult::No),
       driver.SetText("Text1(7)", "0"), driver.PressKey("Text1(7)", Qt::Key_Tab),
       driver.ExpectBox("Possible Incorrect Entry", range), driver.Answer(MsgResult::Yes),
       driver.ExpectText("Text1(7)", ""),
       // A value in range hides its "Available" label.
       driver.SetText("Text1(8)", "9"), driver.PressKey("Text1(8)", Qt::Key_Tab),
       WindowDriver::Do([this] {
         EXPECT_FALSE(Window()->lblNotUsed[8]->isVisible());
         EXPECT_TRUE(Window()->lblNotUsed[9]->isVisible());
       }),
       // Tabbing through without typing asks nothing.
       driver.PressKey("Text1(0)", Qt::Key_Tab), driver.PressKey("Text1(2)", Qt::Key_Tab),
       // A box left by a mouse press on Cancel is not checked: the save question comes.
       driver.SetText("Text1(9)", "4"), driver.Click("cmdCancel"),
       driver.ExpectBox(
           "Cancel Player Picks",
           "The Player Selections have been changed.\nWould you like to save these changes?"),
       driver.Answer(MsgResult::No)});
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][2], 0);
}

TEST_F(PicksEntryWindow, OkSavesAndAReadOnlyPoolFileKeepsEverything) {
  fs::permissions(folder / "Pool97.dat", fs::perms::owner_read);
  state.SelectedPlayer = 2;
  Run({Open(), driver.ExpectText("Combo1", "Tango             "), driver.Click("cmdHome"),
       driver.SetText("txtMP", "41"), driver.Click("cmdOK"),
       driver.ExpectBox("Unable to Save", "Cannot write \"Pool97.dat\": Permission denied"),
       driver.Answer(MsgResult::OK),
       // Still open, with its work.
       driver.ExpectChecked("OpHome(0)", true),
       WindowDriver::Do([this] { fs::permissions(folder / "Pool97.dat", fs::perms::owner_all); }),
       driver.Click("cmdOK")});
  EXPECT_EQ(state.PoolPlayers[2].Picks[kW][0], 1);
  EXPECT_EQ(state.PoolPlayers[2].Tiebreaker[kW], 41);
  EXPECT_EQ(DecodePool(folder.Read("Pool97.dat")), state.PoolPlayers);
  EXPECT_EQ(state.SelectedPlayer, 0);
}

// Cancel in the save question keeps the window open on its player and the player handed to
// it; closing hands the player back.
TEST_F(PicksEntryWindow, TheSaveQuestionsCancelKeepsTheWindowAndItsPlayer) {
  const QString changed =
      "The Player Selections have been changed.\nWould you like to save these changes?";
  state.SelectedPlayer = 2;
  Run({Open(), driver.Click("cmdAway"), driver.Click("cmdCancel"),
       driver.ExpectBox("Cancel Player Picks", changed), driver.Answer(MsgResult::Cancel),
       driver.ExpectText("Combo1", "Tango             "), driver.ExpectChecked("OpAway(0)", true),
       WindowDriver::Do([this] { EXPECT_EQ(state.SelectedPlayer, 2); }), driver.Click("cmdCancel"),
       driver.ExpectBox("Cancel Player Picks", changed), driver.Answer(MsgResult::No)});
  EXPECT_EQ(state.SelectedPlayer, 0);
  EXPECT_EQ(folder.Read("Pool97.dat"), poolBytes);
}

TEST_F(PicksEntryWindow, RefusedWithAPastSeasonOpen) {
  state.CurrentSeasonOpen = false;
  state.SelectedPlayer = 1;
  Run({Open(),
       driver.ExpectBox(
           "Incorrect NFL Season",
           "You need to have the 1997 NFL season opened\nto enter player selections. "),
       driver.Answer(MsgResult::OK)});
  EXPECT_EQ(state.SelectedPlayer, 0);
}

TEST_F(PicksEntryWindow, ButtonsThatRaisePicksChanged) {
  // Home on a week whose picks are all home already changes nothing; Clear always asks.
  for (auto& player : state.PoolPlayers)
    for (int i = 0; i < 14; ++i)
      player.Picks[kW][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  state.PoolPlayers[1].ConfPts = {};
  struct Case {
    const char* Button;
    bool Asks;
  } cases[] = {{"cmdHome", false},    {"cmdAway", true},   {"cmdFav", false}, {"cmdUnd", true},
               {"cmdClear", true},    {"cmdGms", true},    {"CmdPts", true},  {"cmdCAscend", true},
               {"cmdCDescend", true}, {"cmdCClear", false}};
  for (const Case& c : cases) {
    std::vector<Step> steps = {Open(), driver.Click(c.Button), driver.Click("cmdCancel")};
    if (c.Asks) {
      steps.push_back(driver.ExpectBox(
          "Cancel Player Picks",
          "The Player Selections have been changed.\nWould you like to save these changes?"));
      steps.push_back(driver.Answer(MsgResult::No));
    }
    const auto run = driver.Run(steps);
    EXPECT_TRUE(run.Ok) << c.Button << ": step " << run.FailedStep << ": "
                        << run.Message.toStdString();
  }
}

// The check of a confidence box runs before whatever leaves the box, against the week and
// player the box belongs to; a check that asks a question ends that action: one question per
// action and nothing saved unchecked. The box is armed by typing the duplicate into it, unless
// a case arms it otherwise.
TEST_F(PicksEntryWindow, EveryWayOfLeavingABoxChecksItFirst) {
  const QString duplicate = "You have entered a duplicate number.\nWould you like to correct it ?";
  auto altO = [this] {
    return driver.Act([this] { QTest::keyClick(Window()->Text1[2], Qt::Key_O, Qt::AltModifier); });
  };
  auto tab = [this] { return driver.PressKey("Text1(2)", Qt::Key_Tab); };
  struct Case {
    const char* Way;
    std::function<Step()> Leave;
    std::function<std::vector<Step>()> Arm = {};
  };
  const std::vector<Case> cases = {
      {"OK by mouse", [this] { return driver.Click("cmdOK"); }},
      {"OK by Alt+O", altO},
      {"confidence Clear", [this] { return driver.Click("cmdCClear"); }},
      {"confidence Random", [this] { return driver.Click("CmdPts"); }},
      {"Ascend", [this] { return driver.Click("cmdCAscend"); }},
      {"Descend", [this] { return driver.Click("cmdCDescend"); }},
      {"quick Random", [this] { return driver.Click("cmdGms"); }},
      {"quick Clear", [this] { return driver.Click("cmdClear"); }},
      {"Away", [this] { return driver.Click("cmdAway"); }},
      {"Help", [this] { return driver.Click("cmdHelp"); }},
      {"week spinner", [this] { return driver.Spin("SpinButton1", true); }},
      {"player change",
       [this] {
         return driver.Select("Combo1", ItemRef{std::nullopt, "Tango"});
       }},
      {"Tab", tab},
      {"Escape", [this] { return driver.PressKey("Text1(2)", Qt::Key_Escape); }},
      {"Tab after a paste", tab,
       [this] { return std::vector<Step>{driver.Paste("Text1(2)", "4")}; }},
      // The Cancel guard: the pointer passing over Cancel arms the box that has the keyboard,
      // here one whose value was not typed since it got the keyboard.
      {"Tab after the pointer passed over Cancel", tab,
       [this] {
         return std::vector<Step>{driver.Act([this] { Window()->Text1[2]->setText("4"); }),
                                  driver.Click("Text1(2)"),
                                  driver.Act([this] { QTest::mouseMove(Window()->cmdCancel); })};
       }},
  };
  for (const Case& c : cases) {
    state.CurrentWeek = kW + 1;
    state.SelectedPlayer = 1;  // Sierra: 4 points on the first game
    const int boxes = driver.BoxesShown();
    std::vector<Step> steps = {Open()};
    for (Step& arm : c.Arm ? c.Arm() : std::vector<Step>{driver.SetText("Text1(2)", "4")})
      steps.push_back(std::move(arm));
    steps.insert(
        steps.end(),
        {c.Leave(), driver.ExpectBox("Duplicate Value", duplicate), driver.Answer(MsgResult::Yes),
         // Corrected and back in the box; the action that left it did not go on.
         driver.ExpectText("Text1(2)", ""), driver.ExpectText("Text1(0)", "4"),
         driver.ExpectText("Combo1", "Sierra            "),
         driver.ExpectChecked("OpAway(3)", false), driver.ExpectChecked("OpHome(3)", false),
         WindowDriver::Do([this, c] {
           EXPECT_TRUE(Window()->Text1[2]->hasFocus()) << c.Way;
           EXPECT_EQ(state.CurrentWeek, kW + 1) << c.Way;
         }),
         // Nothing changed: Cancel closes without the save question.
         driver.Click("cmdCancel")});
    const auto run = driver.Run(steps);
    EXPECT_TRUE(run.Ok) << c.Way << ": step " << run.FailedStep << ": "
                        << run.Message.toStdString();
    EXPECT_EQ(driver.BoxesShown() - boxes, 1) << c.Way;
    EXPECT_TRUE(folder.Read("Pool97.dat") == poolBytes) << c.Way;
  }
}

// A value kept after its question is saved by the next press; a value typed in a week left
// by the spinner is checked in that week, and the new week's column keeps its free values.
TEST_F(PicksEntryWindow, AWeekStepChecksTheWeekLeftAndTheNewWeekIsNotAsked) {
  const QString range =
      "You should be entering a value between 1 and 14. Would you like to correct it ?";
  state.SelectedPlayer = 1;
  for (int i = 0; i < 12; ++i)
    state.SeasonGames[kW + 1][static_cast<std::size_t>(i)] = test::ScheduledGame(i + 1, i + 15);
  Run({Open(),
       // Row 14 of week 6 holds 9 (no game in that row next week), row 3 an outside value.
       driver.SetText("Text1(13)", "9"), driver.Spin("SpinButton1", true),
       driver.ExpectText("lblWeek", " 7"), WindowDriver::Do([this] {
         EXPECT_FALSE(Window()->Picture1[13]->isVisible());
         EXPECT_TRUE(Window()->lblNotUsed[8]->isVisible());  // 9 is free in week 7
       }),
       driver.Spin("SpinButton1", false), driver.ExpectText("Text1(13)", "9"),
       driver.SetText("Text1(3)", "15"), driver.Spin("SpinButton1", true),
       driver.ExpectBox("Possible Incorrect Entry", range), driver.Answer(MsgResult::No),
       driver.ExpectText("lblWeek", " 6"),
       // Kept: the next step goes on without asking again.
       driver.Spin("SpinButton1", true), driver.ExpectText("lblWeek", " 7"),
       driver.Click("cmdOK")});
  EXPECT_EQ(driver.BoxesShown(), 1);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][13], 9);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][3], 15);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][0], 4);
}

// The week arrow held for a second with a duplicate typed asks once, and the week stays.
TEST_F(PicksEntryWindow, AHeldWeekArrowAsksOnce) {
  state.SelectedPlayer = 1;
  Run({Open(), driver.SetText("Text1(2)", "4"), driver.Hold("SpinButton1", true, 1000),
       driver.ExpectBox("Duplicate Value",
                        "You have entered a duplicate number.\nWould you like to correct it ?"),
       driver.Answer(MsgResult::No), driver.ExpectText("lblWeek", "6"),
       WindowDriver::Do([this] { EXPECT_EQ(driver.BoxesShown(), 1); }),
       driver.Spin("SpinButton1", true), driver.ExpectText("lblWeek", " 7"),
       driver.Click("cmdOK")});
  EXPECT_EQ(driver.BoxesShown(), 1);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][2], 4);
}

// Every confidence box selects its text when it gets the focus, the one focused at opening
// included: a typed digit replaces the value.
TEST_F(PicksEntryWindow, TheFirstBoxIsSelectedAtOpening) {
  state.SelectedPlayer = 1;
  // The window's first focus comes with its activation (none comes on the offscreen screen
  // by itself).
  Run({Open(), driver.Act([this] { Window()->activateWindow(); }), WindowDriver::Do([this] {
         ASSERT_TRUE(Window()->Text1[0]->hasFocus());
         EXPECT_EQ(Window()->Text1[0]->selectedText(), "4");
       }),
       driver.Act([this] { QTest::keyClick(Window()->Text1[0], Qt::Key_5); }),
       driver.ExpectText("Text1(0)", "5"), driver.PressKey("Text1(0)", Qt::Key_Tab),
       driver.SetText("Text1(1)", "7"), driver.Click("cmdOK")});
  EXPECT_EQ(driver.BoxesShown(), 0);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][0], 5);
  EXPECT_EQ(state.PoolPlayers[1].ConfPts[kW][1], 7);
}

}  // namespace
}  // namespace quarvell
