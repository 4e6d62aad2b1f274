#include "standings/ui/pool_standings_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/season_builder.h"
#include "support/window_driver.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

// Only week 1's first game is played and picked, by both players, so any later week lists nobody.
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
  WindowOpeners openers;
  frmPoolStn window({s, openers});
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "Zidadizozir Standings");
  EXPECT_EQ(window.Combo1->currentText(), "Wins");
  // Combo1 holds four sort choices, with the pool's own sort shown.
  EXPECT_EQ(window.Combo1->count(), 4);
  EXPECT_TRUE(window.OpOneWeek->isChecked());
  EXPECT_EQ(window.lblEnd->text(), "1");
  EXPECT_EQ(window.lblPoolNum->text(), "2");
  ASSERT_EQ(window.lstPlayer->count(), 2);
  EXPECT_TRUE(window.lstPlayer->item(0)->text().startsWith("Ann"));
  EXPECT_EQ(window.frStandings->title(),
            " Dovidovudora        W  L  T    Pct.  T/B   TW   TL  TT    Pct.   SRank");
}

TEST(frmPoolStn, SpinnersBeepAtTheirLimits) {
  ProgramState s = TwoPlayers(1);
  WindowOpeners openers;
  frmPoolStn window({s, openers});
  const int beeps = BeepCount();
  // Unlike the pool room's week spinner, this one beeps on down at week 1 and leaves both the
  // label and the state at 1.
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.lblEnd->text(), "1");
  EXPECT_EQ(s.CurrentWeek, 1);
  window.SpinButton1->UpButton()->click();
  // The step writes week 2 into the state, and the label turns padded (" 2").
  EXPECT_EQ(window.lblEnd->text(), " 2");
  EXPECT_EQ(s.CurrentWeek, 2);
  EXPECT_EQ(window.lstPlayer->count(), 0);  // nobody picked week 2
  // The start spinner also beeps at week 1.
  window.SpinButton2->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 2);
  EXPECT_EQ(window.lblStart->text(), "1");
}

TEST(frmPoolStn, OptionsSwitchTheViews) {
  ProgramState s = TwoPlayers(1);
  WindowOpeners openers;
  frmPoolStn window({s, openers});
  window.OpSeason->click();
  // The season view prefixes each line with its rank, right-aligned in three places.
  EXPECT_EQ(window.lblActive->text(), "Played Weeks 1-1");
  EXPECT_TRUE(window.lstPlayer->item(0)->text().startsWith("  1 Ann"));
  window.OpOneWeek->click();
  EXPECT_EQ(window.lblActive->text(), "Played Week 1");
}

// The statpak as its opener sees it: a stand-in registered under its name that notes the
// hand-over values, moves the week and clears them as the statpak does when it closes.
struct StatPakStandIn {
  // selected and fromStandings hold what the state carried when the opener ran. hourglass records
  // whether the pointer was busy then, and opened counts the calls. A nonzero moveWeekTo is
  // written into CurrentWeek; zero leaves the week alone.
  int selected = -1;
  bool fromStandings = false;
  bool hourglass = false;
  int opened = 0;
  int moveWeekTo = 0;

  void Register(WindowOpeners& openers) {
    // Resetting SelectedPlayer and StatPakFromStandings after reading them mimics the stat pak
    // closing. The later checks then see the state as the window finds it afterwards.
    openers.Register(windows::frmStats, [this](const WindowContext& context, QWidget*) {
      ++opened;
      selected = context.State.SelectedPlayer;
      fromStandings = context.State.StatPakFromStandings;
      hourglass = IsHourglass();
      SetHourglass(false);
      if (moveWeekTo) context.State.CurrentWeek = moveWeekTo;
      context.State.SelectedPlayer = 0;
      context.State.StatPakFromStandings = false;
    });
  }
};

TEST(frmPoolStn, DoubleClickOpensTheStatPakOfTheLinesPlayer) {
  ProgramState s = TwoPlayers(2);
  s.SeasonGames[1][0] = test::PlayedGame(3, 4, 7, 3);
  test::Pick(s.PoolPlayers[1], 1, 0, 3);  // only Bob plays week 2
  WindowOpeners openers;
  StatPakStandIn statPak;
  statPak.Register(openers);
  frmPoolStn window({s, openers});
  window.show();
  test::WindowDriver driver;
  // The one-week view lists Bob alone: his line is the first, his index in the pool 1.
  const auto run = driver.Run({driver.DoubleClick("lstPlayer", test::ItemRef{0, {}})});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(statPak.opened, 1);
  EXPECT_EQ(statPak.selected, 1);
  EXPECT_TRUE(statPak.fromStandings);
  EXPECT_TRUE(statPak.hourglass);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(s.SelectedPlayer, 0);
  EXPECT_FALSE(s.StatPakFromStandings);
  // With the week unchanged, the label keeps its opening form "2" with no padding.
  EXPECT_EQ(window.lblEnd->text(), "2");  // the week stayed: the label as it was

  // The statpak moved the week to 1: the end label shows it in plain digits, the standings
  // are those of week 1.
  statPak.moveWeekTo = 1;
  const auto again = driver.Run({driver.DoubleClick("lstPlayer", test::ItemRef{0, {}})});
  ASSERT_TRUE(again.Ok) << again.Message.toStdString();
  EXPECT_EQ(statPak.opened, 2);
  // Once the week comes back as 1, the window redraws week 1, where both players picked.
  EXPECT_EQ(window.lblEnd->text(), "1");
  EXPECT_EQ(window.lstPlayer->count(), 2);
}

TEST(frmPoolStn, DoubleClickDoesNothingWhileTheStatPakIsNotThere) {
  ProgramState s = TwoPlayers(1);
  WindowOpeners openers;
  frmPoolStn window({s, openers});
  window.show();
  test::WindowDriver driver;
  // With no opener registered under the stat pak's name, the double-click leaves the hand-over
  // flag unset and the hourglass off.
  const auto run = driver.Run({driver.DoubleClick("lstPlayer", test::ItemRef{0, {}})});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_FALSE(s.StatPakFromStandings);
  EXPECT_FALSE(IsHourglass());
}

TEST(frmPoolStn, DoubleClickWithNoLineChosenOpensNothing) {
  ProgramState s = TwoPlayers(1);
  WindowOpeners openers;
  StatPakStandIn statPak;
  statPak.Register(openers);
  frmPoolStn window({s, openers});
  window.show();
  test::WindowDriver driver;
  // A double-click that lands on no item must not call the opener.
  const auto run = driver.Run({driver.DoubleClick("lstPlayer", std::nullopt)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(statPak.opened, 0);
  EXPECT_FALSE(IsHourglass());
}

}  // namespace
}  // namespace quarvell
