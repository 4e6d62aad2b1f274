// The pool experts window: what it shows when it opens, its engraved title, its week spinner
// with the box at week 4 and the silent stop at 21, and its text file.

#include "poolstats/ui/pool_experts_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <filesystem>

#include "data/program_state.h"
#include "output/output_files.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "poolstats/pool_experts_report.h"
#include "support/platform_guards.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

class PoolExpertsWindow : public test::WindowTest {
 protected:
  PoolExpertsWindow() {
    fs::create_directory(folder / "TxtFiles");
    // Week 1: Ari beats Atl; weeks 4 and 5: Ari v Atl again, the second not yet played.
    state.SeasonGames[0][0] = test::PlayedGame(1, 2, 21, 14);
    state.SeasonGames[3][0] = test::PlayedGame(2, 1, 10, 3);
    state.SeasonGames[4][0] = test::ScheduledGame(1, 2);
    PlayerRecord ann = test::NamedPlayer("Ann"), bob = test::NamedPlayer("Bob");
    test::Pick(ann, 0, 0, 2), test::Pick(bob, 0, 0, 1);
    test::Pick(bob, 3, 0, 1), test::Pick(bob, 4, 0, 2);
    state.PoolPlayers = {ann, bob};
    state.CurrentWeek = 5;
  }

  test::ScopedHelpFolder help;
};

TEST_F(PoolExpertsWindow, OpensOnTheCurrentWeek) {
  SetHourglass(true);
  frmExpert window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "The Pool Experts");
  EXPECT_EQ(window.lblWeek->text(), "5");
  // Bob won the game of Ari and Atl in week 1 and lost theirs of week 4, each counted twice.
  EXPECT_EQ(window.lblGame[0]->text(), "Atl at Ari");
  EXPECT_EQ(window.lblPlayer[0]->text(), "Bob               ");
  EXPECT_EQ(window.lblRecord[0]->text(), " 2-2");
  EXPECT_EQ(window.lblPick[0]->text(), "Atl");
  EXPECT_EQ(window.lblWon[0]->text(), "***");
  EXPECT_EQ(window.lblWinner[0]->text(), "Atl");
  EXPECT_EQ(window.lblWonScore[0]->text(), "0");
  EXPECT_EQ(window.lblGame[1]->text(), " ");
  EXPECT_EQ(window.lblLoser[1]->text(), "  ");
  EXPECT_EQ(window.lblExpertWLT->text(), "0 - 0 - 0");
  EXPECT_EQ(window.lblPoolPct->text(), "0.00");
  for (QLabel* label : window.lblCurrentWeek) EXPECT_EQ(label->text(), "Week 5 Stats");
  EXPECT_EQ(window.lblRecordWeek->text(), "Expert Records are From Week 1 to Week 4");
  // The engraved title: the light face centred, the dark copy a pixel up and to the left.
  const QLabel* face = window.Label1[0];
  EXPECT_LE(std::abs(face->x() * 2 + face->width() - window.width()), 1);
  EXPECT_EQ(window.Label1[1]->pos(), face->pos() - QPoint(1, 1));
  EXPECT_EQ(face->palette().color(QPalette::WindowText), window.palette().color(QPalette::Light));
  EXPECT_EQ(window.Label1[1]->palette().color(QPalette::WindowText),
            window.palette().color(QPalette::Shadow));
}

TEST_F(PoolExpertsWindow, TheSpinnerKeepsWeeksFourToTwentyOne) {
  frmExpert window(state);
  window.show();
  const int beeps = BeepCount();
  Run({driver.Spin("SpinButton1", false), driver.ExpectText("lblWeek", "4"),
       driver.ExpectText("lblRecordWeek", "Expert Records are From Week 1 to Week 3"),
       driver.ExpectText("lblRecord(0)", " 2-0"), driver.ExpectText("lblWon(0)", "No"),
       driver.ExpectText("lblExpertWLT", "0 - 1 - 0"), driver.ExpectText("lblPoolWLT", "0 - 1 - 0"),
       driver.Spin("SpinButton1", false),
       driver.ExpectBox("The Pool Experts",
                        "A Minimum of Three Weeks of Data is Needed to Use This Display."),
       driver.Answer(MsgResult::OK), driver.ExpectText("lblWeek", "4")});
  EXPECT_EQ(state.CurrentWeek, 4);
  for (int i = 0; i < 18; ++i) window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWeek->text(), "21");
  EXPECT_EQ(state.CurrentWeek, 21);
  EXPECT_EQ(window.lblCurrentWeek[1]->text(), "Week 21 Stats");
  EXPECT_EQ(BeepCount(), beeps);
  Run({driver.Click("cmdHelp")});
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 19);
}

TEST_F(PoolExpertsWindow, PrintsTheTextFile) {
  frmExpert window(state);
  window.show();
  Run({driver.Click("cmdPrint"), driver.Click("OpOutput(0)"), driver.Click("cmdOK"),
       driver.ExpectBox("The Pool Experts", "A text file named Experts.txt was created."),
       driver.Answer(MsgResult::OK)});
  EXPECT_EQ(folder.Read("TxtFiles/Experts.txt"),
            TextFileBytes(ExpertsReportLines(window.Experts().View())));
}

}  // namespace
}  // namespace quarvell
