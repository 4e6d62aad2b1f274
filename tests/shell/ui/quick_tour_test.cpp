/*
 * Runs the quick tour against scripted message boxes and checks which windows it opens, and in
 * what order. Each test registers openers that log the window's name, the hourglass state and the
 * tour flag into `opened`. Tour then builds one list of steps: open the tour, expect each step's
 * box and answer OK, answer the box after those with `last`, then add any extra steps. Run plays
 * that list, so the steps must follow the order in which the tour raises its boxes.
 */
#include "shell/quick_tour.h"

#include <gtest/gtest.h>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "shell/ui/quick_tour_runner.h"
#include "support/window_test.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::WindowDriver;

const QString kTitle = QStringLiteral("The Quarvell Quick Tour");

class QuickTourTest : public test::WindowTest {
 protected:
  QuickTourTest() : WindowTest(ProgramState{}) {
    // Registers RunQuickTour so that opening windows::QuickTour runs the tour under test; each
    // test registers the windows the tour opens on its own.
    openers.Register(windows::QuickTour, RunQuickTour);
  }

  struct Opened {
    std::string Name;
    bool Hourglass;
    bool TourActive;
  };

  // Stand-ins for the windows the tour opens: each notes how it was opened. The player
  // editor adds `playersAdded` players.
  void RegisterAll() {
    for (std::string_view name :
         {windows::frmPlayer, windows::frmOptions, windows::frmSpreads, windows::frmCompact,
          windows::frmPicks, windows::frmPMatrix, windows::frmOffBar, windows::frmScores,
          windows::frmPoolStn, windows::frmPGraph, windows::frmStats, windows::frmNFLDisp})
      Register(name);
  }
  void Register(std::string_view window) {
    const std::string name(window);
    openers.Register(name, [this, name](const WindowContext& c, QWidget*) {
      // Logs the hourglass and TourActive at the moment each window opens, so the tests can check
      // what the tour has set before handing over to that window.
      opened.push_back({name, IsHourglass(), c.State.TourActive});
      // The player editor's opener sets the pool size. With playersAdded at 0 the tour finds
      // nobody entered and ends after this window.
      if (name == windows::frmPlayer) c.State.PoolPlayers.resize(playersAdded);
    });
  }

  // The tour from the Help menu's item, answering the boxes of `steps` with OK (the box
  // checked against its text) and then `last` at the box after them.
  void Tour(int okSteps, std::optional<MsgResult> last, std::vector<test::Step> after = {}) {
    std::vector<test::Step> steps{
        driver.Act([this] { context.Open(windows::QuickTour, nullptr, false); })};
    for (int n = 1; n <= okSteps; ++n) {
      // Box n shows QuickTourStep(n).Text. Box 1 opens nothing, and OK on box k (k ≥ 2) opens the
      // (k−1)th window, so OK on boxes 1 to 14 opens 13 windows.
      steps.push_back(driver.ExpectBox(kTitle, QString::fromLatin1(QuickTourStep(n).Text)));
      steps.push_back(driver.Answer(MsgResult::OK));
      if (n == 2 && playersAdded == 0) break;  // the end box follows
      // OK on box 6 asks for the picks window, which a closed season refuses with its own box.
      // Once that box is answered the tour goes on without opening frmPicks.
      if (n == 6 && !state.CurrentSeasonOpen) {
        steps.push_back(driver.ExpectBox(
            "Incorrect NFL Season",
            "You need to have the 1997 NFL season opened\nto enter player selections. "));
        steps.push_back(driver.Answer(MsgResult::OK));
      }
    }
    if (last) {
      // This is the box after the run of OKs. For example, Tour(7, Cancel) cancels box 8, so
      // frmOffBar, the seventh window, never opens.
      steps.push_back(
          driver.ExpectBox(kTitle, QString::fromLatin1(QuickTourStep(okSteps + 1).Text)));
      steps.push_back(driver.Answer(*last));
    }
    // Extra steps are appended after the last box, such as the End Of Tour box in the empty-pool
    // test.
    for (auto& s : after) steps.push_back(std::move(s));
    Run(steps);
  }

  std::vector<std::string> OpenedNames() const {
    std::vector<std::string> names;
    for (const Opened& o : opened) names.push_back(o.Name);
    return names;
  }

  std::vector<Opened> opened;
  int playersAdded = 3;
};

TEST_F(QuickTourTest, TheWholeRoadOpensEachWindowAfterItsBox) {
  RegisterAll();
  Tour(14, MsgResult::OK);
  // frmOffBar appears twice because two tour steps open it.
  EXPECT_EQ(OpenedNames(), (std::vector<std::string>{
                               "frmPlayer", "frmOptions", "frmSpreads", "frmCompact", "frmPicks",
                               "frmPMatrix", "frmOffBar", "frmScores", "frmOffBar", "frmPoolStn",
                               "frmPGraph", "frmStats", "frmNFLDisp"}));
  for (const Opened& o : opened) {
    EXPECT_FALSE(o.Hourglass) << o.Name;
    // Only the player editor is opened while the tour is marked active.
    EXPECT_EQ(o.TourActive, o.Name == "frmPlayer") << o.Name;
  }
  EXPECT_FALSE(state.TourActive);
}

TEST_F(QuickTourTest, TheLastBoxEndsTheTourOnEitherButton) {
  RegisterAll();
  Tour(14, MsgResult::Cancel);
  // Box 15 comes after the last window, so Cancel there still leaves all 13 openings.
  EXPECT_EQ(opened.size(), 13u);
}

TEST_F(QuickTourTest, CancelAtTheWelcomeBoxOpensNothing) {
  RegisterAll();
  Tour(0, MsgResult::Cancel);
  EXPECT_TRUE(opened.empty());
}

TEST_F(QuickTourTest, ThePlayerEditorClosedWithNobodyAddedEndsTheTour) {
  RegisterAll();
  playersAdded = 0;
  bool critical = false;
  // Because playersAdded is 0, Tour stops expecting step boxes after box 2 and takes no `last`
  // answer. The extra steps then expect the End Of Tour box.
  Tour(2, std::nullopt,
       {driver.ExpectBox("End Of Tour",
                         "The Tour cannot continue without any players entered into the pool. "
                         "You need to restart the tour again."),
        WindowDriver::Do([&] { critical = driver.PendingBox()->Icon == MsgIcon::Critical; }),
        driver.Answer(MsgResult::OK)});
  EXPECT_TRUE(critical);
  EXPECT_EQ(OpenedNames(), std::vector<std::string>{"frmPlayer"});
  EXPECT_FALSE(state.TourActive);
}

TEST_F(QuickTourTest, CancelAtAMiddleBoxEndsTheTourThere) {
  RegisterAll();
  Tour(7, MsgResult::Cancel);
  EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"frmPlayer", "frmOptions", "frmSpreads",
                                                     "frmCompact", "frmPicks", "frmPMatrix"}));
}

TEST_F(QuickTourTest, OnAPastSeasonPicksEntryIsRefusedAndTheTourGoesOn) {
  RegisterAll();
  state.CurrentSeasonOpen = false;
  Tour(7, MsgResult::Cancel);
  EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"frmPlayer", "frmOptions", "frmSpreads",
                                                     "frmCompact", "frmPMatrix"}));
}

TEST_F(QuickTourTest, AStepWhoseWindowIsNotRegisteredShowsItsBoxAndGoesOn) {
  Register(windows::frmPlayer);
  Register(windows::frmPoolStn);
  // Only the two registered windows are logged, yet all 15 step boxes must still appear in order
  // for the steps to pass.
  Tour(14, MsgResult::OK);
  EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"frmPlayer", "frmPoolStn"}));
}

}  // namespace
}  // namespace quarvell
