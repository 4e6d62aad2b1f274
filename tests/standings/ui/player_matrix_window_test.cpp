/*
 * Drives frmPMatrix through its Qt widgets and a test WindowDriver, starting from the week-two
 * spread pool built by ThreePlayers. The tests check the count labels, the game header rows (which
 * change with the point-spread setting), the player list and the week spinner. Double-clicking a
 * player row calls the opener registered under windows::frmPicks in WindowOpeners. That opener
 * changes the shared ProgramState, and the window must show the new state once it returns. The
 * hourglass and beep counters from the platform layer are checked around each action.
 */
#include "standings/ui/player_matrix_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/season_builder.h"
#include "support/window_driver.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

// Week 2 of a spread pool: Ann and Cy picked, Bob did not.
ProgramState ThreePlayers() {
  ProgramState s;
  // Assigns the default tables into the TeamTables base of ProgramState, so the header rows can
  // show team abbreviations.
  static_cast<TeamTables&>(s) = DefaultTeamTables();
  // Week index 1 is week 2, and slot 0 holds teams 2 and 4 with a 3.5 spread, which the header
  // shows as "3½".
  s.SeasonGames[1][0] = test::ScheduledGame(2, 4, 0, 3.5f);
  s.PoolPlayers = {test::NamedPlayer("Ann"), test::NamedPlayer("Bob"), test::NamedPlayer("Cy")};
  // Ann picks team 2 and Cy team 4, while Bob has no pick, so 2 of the 3 players are active.
  test::Pick(s.PoolPlayers[0], 1, 0, 2, 1);
  test::Pick(s.PoolPlayers[2], 1, 0, 4, 1);
  s.CurrentWeek = 2;
  s.PointSpreads = "Yes";
  return s;
}

TEST(frmPMatrix, OpensWithEveryoneListed) {
  ProgramState s = ThreePlayers();
  SetHourglass(true);
  WindowOpeners openers;
  frmPMatrix window({s, openers});
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE(window.ckShowAll->isChecked());
  EXPECT_FALSE(window.ckConPts->isChecked());
  EXPECT_EQ(window.lblWeek->text(), "2");
  EXPECT_EQ(window.lblPoolNum->text(), "3");
  EXPECT_EQ(window.lblActiveNum->text(), "2");
  EXPECT_EQ(window.lstPlayer->count(), 6);
  EXPECT_TRUE(window.lblAway->text().startsWith("  FAVORITE         ATL"));
  EXPECT_TRUE(window.lblPts->text().startsWith(QStringLiteral("      PTS.          3½")));
  EXPECT_TRUE(window.lblHome->text().endsWith("  TB"));

  // The first click on Show All Players is the user's: the players without picks go.
  window.ckShowAll->click();
  EXPECT_EQ(window.lstPlayer->count(), 4);
  EXPECT_TRUE(window.lstPlayer->item(2)->text().startsWith("Cy"));
  // Clicking ckConPts rebuilds the list at 6 lines, while the active count stays 2.
  window.ckConPts->click();
  EXPECT_EQ(window.lstPlayer->count(), 6);
  EXPECT_EQ(window.lblActiveNum->text(), "2");
}

TEST(frmPMatrix, StraightUpAndWithoutPlayers) {
  ProgramState s = ThreePlayers();
  s.PointSpreads = "No";
  // Without spreads the away label is empty, and the PTS and HOME rows show the away and home
  // teams instead.
  s.PoolPlayers.clear();
  WindowOpeners openers;
  frmPMatrix window({s, openers});
  EXPECT_EQ(window.lblAway->text(), "");
  EXPECT_TRUE(window.lblPts->text().startsWith("      AWAY         Buf"));
  EXPECT_TRUE(window.lblHome->text().startsWith("      HOME         ATL"));
  EXPECT_EQ(window.lstPlayer->count(), 0);
  EXPECT_EQ(window.lblPoolNum->text(), "0");
  EXPECT_EQ(window.lblActiveNum->text(), "0");
}

TEST(frmPMatrix, WeekSpinner) {
  ProgramState s = ThreePlayers();
  s.CurrentWeek = 1;
  WindowOpeners openers;
  frmPMatrix window({s, openers});
  // Week 1 has no picks, so no player is active.
  EXPECT_EQ(window.lblActiveNum->text(), "0");
  const int beeps = BeepCount();
  // Stepping down from week 1 beeps once; stepping up then writes week 2 into the state and shows
  // it padded as " 2".
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWeek->text(), " 2");
  EXPECT_EQ(s.CurrentWeek, 2);
  EXPECT_EQ(window.lblActiveNum->text(), "2");
  EXPECT_TRUE(window.lblPts->text().contains(QStringLiteral("3½")));
}

// Picks entry as the matrix sees it: a stand-in under its name that notes what it was given
// and changes a pick and the week, as the user may there.
struct PicksEntryStandIn {
  // These fields record what the registered picks opener saw: how many times it ran, the selected
  // player and whether the hourglass was on.
  int opened = 0;
  int selected = -1;
  bool hourglass = false;
  void Register(WindowOpeners& openers) {
    // Records the selection and the hourglass state, then clears the hourglass. It then gives Bob
    // a pick in week index 2, moves the week to 3 and resets the selection to 0, so the matrix
    // must reload on its return.
    openers.Register(windows::frmPicks, [this](const WindowContext& context, QWidget*) {
      ++opened;
      ProgramState& s = context.State;
      selected = s.SelectedPlayer;
      hourglass = IsHourglass();
      SetHourglass(false);
      test::Pick(s.PoolPlayers[1], 2, 0, 6);  // Bob picks week 3
      s.CurrentWeek = 3;
      s.SelectedPlayer = 0;
    });
  }
};

TEST(frmPMatrix, DoubleClickOpensPicksEntryOnTheClickedPlayer) {
  ProgramState s = ThreePlayers();
  // A week-3 game in slot 0 gives Bob's new pick a game to belong to.
  s.SeasonGames[2][0] = test::ScheduledGame(6, 8);
  WindowOpeners openers;
  PicksEntryStandIn picks;
  picks.Register(openers);
  frmPMatrix window({s, openers});
  window.show();
  window.ckShowAll->click();  // Ann and Cy: Cy's picks row is line 2
  test::WindowDriver driver;
  // A separator does nothing.
  ASSERT_TRUE(driver.Run({driver.DoubleClick("lstPlayer", test::ItemRef{1, {}})}).Ok);
  EXPECT_EQ(picks.opened, 0);
  const auto run = driver.Run({driver.DoubleClick("lstPlayer", test::ItemRef{2, {}})});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(picks.opened, 1);
  EXPECT_EQ(picks.selected, 2);
  EXPECT_TRUE(picks.hourglass);
  EXPECT_FALSE(IsHourglass());
  // Back in the matrix: the week picks entry left, in plain digits, and Bob's new pick.
  EXPECT_EQ(window.lblWeek->text(), "3");
  // After the return the window shows week 3 in plain digits. Bob is now the only active player,
  // so the list holds 2 lines.
  EXPECT_EQ(window.lblActiveNum->text(), "1");
  ASSERT_EQ(window.lstPlayer->count(), 2);
  EXPECT_TRUE(window.lstPlayer->item(0)->text().startsWith("Bob"));
}

TEST(frmPMatrix, PastSeasonRefusesPicksEntry) {
  ProgramState s = ThreePlayers();
  s.CurrentSeasonOpen = false;
  WindowOpeners openers;
  PicksEntryStandIn picks;
  picks.Register(openers);
  frmPMatrix window({s, openers});
  window.show();
  test::WindowDriver driver;
  // With the season closed, the double-click shows the season box with the hourglass off, and the
  // picks opener never runs.
  const auto run =
      driver.Run({driver.DoubleClick("lstPlayer", test::ItemRef{0, {}}),
                  driver.ExpectBox(
                      "Incorrect NFL Season",
                      "You need to have the 1997 NFL season opened\nto enter player selections. "),
                  driver.Do([] { EXPECT_FALSE(IsHourglass()); }), driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(picks.opened, 0);
  EXPECT_FALSE(IsHourglass());
  // The week is left at 2 because nothing was opened.
  EXPECT_EQ(window.lblWeek->text(), "2");
}

TEST(frmPMatrix, Hint) {
  ProgramState s = ThreePlayers();
  WindowOpeners openers;
  frmPMatrix window({s, openers});
  window.show();
  test::WindowDriver driver;
  // cmdHint shows the hint box, and the run fails unless the title and text match exactly and the
  // box is answered with OK.
  const auto run = driver.Run(
      {driver.Click("cmdHint"),
       driver.ExpectBox("Some Helpful Hints",
                        "By double-clicking anywhere in a Players row\nyou will be able edit his "
                        "selections.\n\nNOTE: While this screen offers a simplified All-Picks "
                        "Report, you can get a much better one by selecting REPORTS from the Main "
                        "Menu."),
       driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
}

}  // namespace
}  // namespace quarvell
