#include "standings/ui/pool_standings_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "core/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/spin_button.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

ProgramState TwoPlayers(int week) {
  ProgramState s;
  s.SeasonGames[0][0] = test::PlayedGame(1, 2, 20, 10);
  s.PoolPlayers = {test::NamedPlayer("Ann"), test::NamedPlayer("Bob")};
  test::Pick(s.PoolPlayers[0], 0, 0, 1, 3);
  test::Pick(s.PoolPlayers[1], 0, 0, 2, 5);
  s.CurrentWeek = week;
  s.PoolSort = "Wins";
  return s;
}

TEST(frmPoolStn, OpensOnTheWeekViewWithTheSortOfThePool) {
  ProgramState s = TwoPlayers(1);
  SetHourglass(true);
  frmPoolStn window(s);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "Zidadizozir Standings");
  EXPECT_EQ(window.Combo1->currentText(), "Wins");
  EXPECT_EQ(window.Combo1->count(), 4);
  EXPECT_TRUE(window.OpOneWeek->isChecked());
  EXPECT_EQ(window.lblEnd->text(), "1");
  EXPECT_EQ(window.lblPoolNum->text(), "2");
  ASSERT_EQ(window.lstPlayer->count(), 2);
  EXPECT_TRUE(window.lstPlayer->item(0)->text().startsWith("Ann"));
  EXPECT_EQ(window.frStandings->title(), " Dovidovudora        W  L  T    Pct.  T/B   TW   TL  TT    Pct.   SRank");
}

TEST(frmPoolStn, SpinnersBeepAtTheirLimits) {
  ProgramState s = TwoPlayers(1);
  frmPoolStn window(s);
  const int beeps = BeepCount();
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.lblEnd->text(), "1");
  EXPECT_EQ(s.CurrentWeek, 1);
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblEnd->text(), " 2");
  EXPECT_EQ(s.CurrentWeek, 2);
  EXPECT_EQ(window.lstPlayer->count(), 0);  // nobody picked week 2
  window.SpinButton2->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 2);
  EXPECT_EQ(window.lblStart->text(), "1");
}

TEST(frmPoolStn, OptionsSwitchTheViews) {
  ProgramState s = TwoPlayers(1);
  frmPoolStn window(s);
  window.OpSeason->click();
  EXPECT_EQ(window.lblActive->text(), "Played Weeks 1-1");
  EXPECT_TRUE(window.lstPlayer->item(0)->text().startsWith("  1 Ann"));
  window.OpOneWeek->click();
  EXPECT_EQ(window.lblActive->text(), "Played Week 1");
}

}  // namespace
}  // namespace quarvell
