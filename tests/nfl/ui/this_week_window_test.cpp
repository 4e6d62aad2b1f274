#include "nfl/ui/this_week_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "nfl/ui/matchup_window.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr const char* kMatchupCaption = "     AWAY TEAM IS ON LEFT   HOME  TEAM IS ON RIGHT";

// This week's matchups on the 1996 season, week 8 current. The window opens by its name, as
// the menu opens it; team results are a stand-in noting the team handed over.
class ThisWeekWindow : public test::WindowTest {
 protected:
  ThisWeekWindow() {
    state.SeasonGames = DecodeSeason(test::ShippedFile("1996.NFL"));
    state.CurrentWeek = 8;
    openers.RegisterDialog<frmThisWeek>(windows::frmThisWeek);
    openers.Register(windows::frmTResults, [this](const WindowContext& c, QWidget*) {
      handedOver.push_back(c.State.SelectedTeam);
      c.State.SelectedTeam = 0;
    });
  }

  // Opens the window from the event loop and runs the steps in it.
  test::WindowDriver::RunResult Run(std::vector<test::Step> steps) {
    steps.insert(steps.begin(),
                 driver.Act([this] { context.Open(windows::frmThisWeek, nullptr); }));
    steps.insert(steps.begin() + 1, driver.ExpectTitle("This Weeks Matchups"));
    return driver.Run(steps);
  }

  // The this-week window, also while it is hidden.
  static frmThisWeek* AnyThisWeek() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<frmThisWeek*>(w)) return t;
    return nullptr;
  }

  test::ScopedHelpFolder help;  // topic 7
  std::vector<int> handedOver;
};

TEST_F(ThisWeekWindow, ListsTheWeeksGamesAndSetsTheTableStale) {
  state.MatchupStale = false;
  SetHourglass(true);
  frmThisWeek window(context);
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE(state.MatchupStale);
  EXPECT_EQ(window.lblWeek->text(), "8");
  EXPECT_EQ(window.Frame1->title(), "This  Weeks  Matchups");
  EXPECT_EQ(window.OpGame[0]->text(), "Seattle at Kansas City");
  EXPECT_EQ(window.OpGame[3]->text(), "Atlanta at Dallas");
  EXPECT_EQ(window.OpGame[14]->text(), "Oakland at San Diego");
  EXPECT_FALSE(window.OpGame[14]->isHidden());
  for (int s : {12, 13}) EXPECT_TRUE(window.OpGame[static_cast<std::size_t>(s)]->isHidden()) << s;
  EXPECT_EQ(window.lblMonday->text(), "Mondays Game");
  EXPECT_EQ(window.cmdCancel->text(), "Exit");
  EXPECT_EQ(window.cmdView->text(), "View  Matchup");
  for (QRadioButton* option : window.OpGame) EXPECT_FALSE(option->isChecked());
}

TEST_F(ThisWeekWindow, WeekStepClearsTheChoiceAndMarksTheTableStale) {
  frmThisWeek window(context);
  window.OpGame[3]->click();
  EXPECT_TRUE(window.GameChosen());
  EXPECT_EQ((std::array{state.MatchupAway, state.MatchupHome}), (std::array{2, 8}));
  state.MatchupStale = false;
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWeek->text(), " 9");
  EXPECT_EQ(state.CurrentWeek, 9);
  EXPECT_TRUE(state.MatchupStale);
  EXPECT_FALSE(window.GameChosen());
  for (QRadioButton* option : window.OpGame) EXPECT_FALSE(option->isChecked());
  EXPECT_NE(window.OpGame[3]->text(), "Atlanta at Dallas");
  // The last game chosen stays handed over.
  EXPECT_EQ((std::array{state.MatchupAway, state.MatchupHome}), (std::array{2, 8}));
  // At the limits the spinner only beeps.
  state.CurrentWeek = 21;
  frmThisWeek last(context);
  const int beeps = BeepCount();
  last.SpinButton1->UpButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(state.CurrentWeek, 21);
}

TEST_F(ThisWeekWindow, ViewWithoutAGameAsksForOne) {
  const auto run =
      Run({driver.Click("cmdView"),
           driver.ExpectBox("The QUARVELL", "You first need to select a game matchup."),
           driver.Answer(MsgResult::OK), driver.ExpectTitle("This Weeks Matchups"),
           driver.Click("cmdHelp"), driver.Click("cmdCancel")});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 7);
}

// The matchup window hides the this-week window, which keeps running; closing it shows the
// same window with its week and game. A second game of the week is shown from the same table;
// a week step makes the next view count again.
TEST_F(ThisWeekWindow, MatchupHidesThisWeekAndBringsItBack) {
  std::vector<std::string> seasonLines;
  auto seasonLine = [&] {
    return test::WindowDriver::Do([&] {
      auto* matchup = qobject_cast<frmMatchup*>(driver.ActiveWindow());
      ASSERT_NE(matchup, nullptr);
      seasonLines.push_back(matchup->MatchupLines()[1]);
      EXPECT_TRUE(AnyThisWeek()->isHidden());
    });
  };
  const auto run =
      Run({driver.Click("OpGame(3)"), driver.Click("cmdView"), driver.ExpectTitle(kMatchupCaption),
           seasonLine(), test::WindowDriver::Do([&] { EXPECT_FALSE(state.MatchupStale); }),
           driver.Click("cmdAway"), driver.Click("cmdHome"), driver.Click("cmdOK"),
           driver.ExpectTitle("This Weeks Matchups"), driver.ExpectChecked("OpGame(3)", true),
           driver.ExpectText("lblWeek", "8"),
           test::WindowDriver::Do([&] { EXPECT_EQ(state.SelectedTeam, 0); }),
           // A mark in the table: the next view of the same week shows it, as the table is not
           // built again; after a week step it is built again and the mark is gone.
           driver.Click("OpGame(1)"),
           test::WindowDriver::Do([&] { state.MatchupStats[state.MatchupAway].SeasonWins = 77; }),
           driver.Click("cmdView"), seasonLine(), driver.Close(), driver.Spin("SpinButton1", false),
           driver.Click("OpGame(1)"), driver.Click("cmdView"), seasonLine(), driver.Close(),
           driver.Click("cmdCancel")});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(handedOver, (std::vector<int>{1, 7}));
  EXPECT_EQ(state.SelectedTeam, 0);
  EXPECT_EQ(state.CurrentWeek, 7);
  ASSERT_EQ(seasonLines.size(), 3u);
  EXPECT_EQ(seasonLines[0], "   Season Record    0  6  0   95  175        3  3  0  104   79");
  EXPECT_EQ(seasonLines[1].substr(0, 21), "   Season Record   77");
  EXPECT_NE(seasonLines[2].substr(0, 21), "   Season Record   77");
}

TEST_F(ThisWeekWindow, MatchupPrintsInLandscapeAndWritesItsFiles) {
  std::vector<test::Step> steps = {driver.Click("OpGame(3)"), driver.Click("cmdView")};
  // Print with a destination, then the box it shows (none for the printer).
  auto print = [&](int option, const char* boxText) {
    steps.push_back(driver.Click("cmdPrint"));
    steps.push_back(driver.Click(QStringLiteral("OpOutput(%1)").arg(option)));
    if (option == 1) steps.push_back(driver.Spin("hsbNumCopies", true));
    steps.push_back(driver.Click("cmdOK"));
    if (!boxText) return;
    steps.push_back(driver.ExpectBox("This Weeks Matchups", boxText));
    steps.push_back(driver.Answer(MsgResult::OK));
  };
  print(0, "A text file named Atl@Dal.txt was created.");
  print(2, "Atlanta at Dallas is on the clipboard");
  print(1, nullptr);
  print(3, "A Web Page named Atl@Dal.htm was created.");
  steps.push_back(driver.Click("cmdOK"));
  steps.push_back(driver.Click("cmdCancel"));
  const auto run = Run(steps);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_NE(folder.Read("Atl@Dal.txt").find(" ________\r\n"), std::string::npos);
  EXPECT_NE(folder.Read("Atl@Dal.htm").find("This Weeks Matchups</FONT>"), std::string::npos);
  EXPECT_EQ(device->Lines().front(), "begin landscape 15120x11520");
  EXPECT_EQ(state.Printer.Orientation(), PrinterOrientation::Portrait);  // for its job only
}

}  // namespace
}  // namespace quarvell
