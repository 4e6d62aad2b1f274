/*
 * Tests the pool room window against a six-player, two-week season. The window is built on the
 * test's ProgramState and writes the current week back into it. The tests check that it opens with
 * its panels empty and the hourglass cleared. They check that each Get button fills its panel with
 * exactly the lines the matching Get*Lines function yields for the same state. They also check
 * that stepping the week spinner empties the week panels, and that the start and end spinners move
 * only their labels and beep at the ends of the season.
 */
#include "standings/ui/pool_room_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/season_builder.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

// Weeks 1 and 2 scored against the spread; six players pick the first game and the Monday
// game of both weeks.
ProgramState SixPlayers(int week) {
  ProgramState s;
  s.SeasonGames[0][0] = test::PlayedGame(1, 2, 20, 10, 0, 3);
  s.SeasonGames[0][kMondaySlot] = test::PlayedGame(3, 4, 17, 14, 0, 1);
  s.SeasonGames[1][0] = test::PlayedGame(5, 6, 7, 21, 2, 0);
  s.SeasonGames[1][kMondaySlot] = test::PlayedGame(7, 8, 24, 3, 0, 6);
  const char* names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"};
  // Odd players pick the home team of the first game and the others the away team, with confidence
  // 1 + p (Ann 1 through Fay 6). On the Monday game only players whose index is a multiple of
  // three (Ann, Dee) pick the away team, all for 2 points. Tiebreakers run 20, 25, … 45.
  for (int p = 0; p < 6; ++p) {
    PlayerRecord player = test::NamedPlayer(names[p]);
    for (int w = 0; w < 2; ++w) {
      const GameRecord& first = s.SeasonGames[static_cast<std::size_t>(w)][0];
      const GameRecord& monday = s.SeasonGames[static_cast<std::size_t>(w)][kMondaySlot];
      test::Pick(player, w, 0, p % 2 ? first.HomeTeam : first.AwayTeam, 1 + p);
      test::Pick(player, w, kMondaySlot, p % 3 ? monday.HomeTeam : monday.AwayTeam, 2);
      player.Tiebreaker[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(20 + 5 * p);
    }
    s.PoolPlayers.push_back(player);
  }
  s.CurrentWeek = week;
  s.PointSpreads = "Yes";
  s.PoolSort = "Confidence";
  s.TBMethod = "MonGame";
  s.SecondaryTB = "Monday";
  s.MondayPts = "TotalPoints";
  return s;
}

RoomSettings SettingsOf(const ProgramState& s) { return RoomSettingsOf(s); }

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i));
  return items;
}

QStringList Lines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.push_back(QString::fromLatin1(line));
  return list;
}

TEST(frmPoolRoom, OpensEmptyWithoutCaption) {
  ProgramState s = SixPlayers(2);
  SetHourglass(true);
  frmPoolRoom window(s);
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  for (QLabel* label : {window.lblWeek, window.lblStartWeek, window.lblEndWeek})
    EXPECT_EQ(label->text(), "2");
  // Under the Confidence sort the header's fourth column is Pts; under Wins it becomes Pct.
  EXPECT_EQ(window.lblStat->text(), "                             W   L  T    Pts  T/B");
  EXPECT_EQ(window.lstFirstLast->count(), 0);
  EXPECT_EQ(window.cboHottest->count(), 0);
  // Spreads in use: the results were settled at load.
  EXPECT_EQ(s.SeasonGames[0][0].SpreadWinner, 1);
  // Index 2 is week 3, which holds no game, so loading leaves its result unsettled.
  EXPECT_EQ(s.SeasonGames[2][0].SpreadWinner, kNotPlayed);

  s.PoolSort = "Wins";
  frmPoolRoom byWins(s);
  EXPECT_EQ(byWins.lblStat->text(), "                             W   L  T    Pct  T/B");
}

TEST(frmPoolRoom, EachGetFillsItsPanel) {
  ProgramState s = SixPlayers(2);
  frmPoolRoom window(s);
  const RoomSettings settings = SettingsOf(s);
  window.cmdFirstLast->click();
  ASSERT_EQ(window.lstFirstLast->count(), 6);
  QStringList shown;
  for (int i = 0; i < 6; ++i) shown.push_back(window.lstFirstLast->LineText(i));
  EXPECT_EQ(shown, Lines(GetFirstLastLines(s.SeasonGames, s.PoolPlayers, settings, 2)));

  window.cmdHottest->click();
  EXPECT_EQ(Items(window.cboHottest),
            Lines(GetHottestLines(s.SeasonGames, s.PoolPlayers, settings, 2, 2)));
  // Five lines for six players: the count is pinned so a change in GetHottestLines shows here too.
  EXPECT_EQ(window.cboHottest->count(), 5);
  EXPECT_EQ(window.cboHottest->currentIndex(), 0);
  window.cmdBestMN->click();
  EXPECT_EQ(Items(window.cboBestMN),
            Lines(GetBestMNLines(s.SeasonGames, s.PoolPlayers, settings, 2)));
  EXPECT_EQ(window.cboBestMN->count(), 6);
  window.cmdBestTB->click();
  EXPECT_EQ(Items(window.cboBestTB),
            Lines(GetBestTBLines(s.SeasonGames, s.PoolPlayers, settings, 2)));
  EXPECT_EQ(window.cboBestTB->currentIndex(), 0);

  const PoolRoomTexts texts = window.ShownTexts();
  EXPECT_EQ(texts.FirstLast.size(), 6u);
  EXPECT_EQ(texts.Hottest, window.cboHottest->itemText(0).toStdString());
  EXPECT_EQ(texts.BestTB, window.cboBestTB->itemText(0).toStdString());
  EXPECT_EQ(texts.CurrentWeek, 2);
}

TEST(frmPoolRoom, WeekStepEmptiesTheWeekPanels) {
  ProgramState s = SixPlayers(2);
  frmPoolRoom window(s);
  for (QPushButton* get :
       {window.cmdFirstLast, window.cmdHottest, window.cmdBestMN, window.cmdBestTB})
    get->click();
  const int beeps = BeepCount();
  window.SpinButton1->DownButton()->click();
  // After a step the week label carries a leading space (" 1"), unlike the "2" written at opening.
  EXPECT_EQ(window.lblWeek->text(), " 1");
  EXPECT_EQ(s.CurrentWeek, 1);
  EXPECT_EQ(window.lstFirstLast->count(), 0);
  EXPECT_EQ(window.cboBestMN->count(), 0);
  EXPECT_EQ(window.cboBestTB->count(), 0);
  // The hottest list is kept because it is built over the start–end range, not the week.
  EXPECT_EQ(window.cboHottest->count(), 5);
  // Silent at week 1.
  window.SpinButton1->DownButton()->click();
  // Down at week 1 leaves the week where it is without a beep, while up at 21 beeps.
  EXPECT_EQ(window.lblWeek->text(), " 1");
  EXPECT_EQ(BeepCount(), beeps);
  const PoolRoomTexts texts = window.ShownTexts();
  EXPECT_EQ(texts.WeekLabel, " 1");
  EXPECT_EQ(texts.BestMN, "");
}

TEST(frmPoolRoom, RangeSpinnersMoveOnlyTheirLabels) {
  ProgramState s = SixPlayers(21);
  frmPoolRoom window(s);
  window.cmdBestMN->click();
  const int beeps = BeepCount();
  window.SpinButton3->UpButton()->click();  // beeps at 21
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.lblEndWeek->text(), "21");
  // Twenty steps take the start week from 21 down to 1; the last press lands on 1, so no beep is
  // added.
  for (int i = 0; i < 20; ++i) window.SpinButton2->DownButton()->click();
  EXPECT_EQ(window.lblStartWeek->text(), " 1");
  EXPECT_EQ(BeepCount(), beeps + 1);  // silent at 1
  window.SpinButton3->DownButton()->click();
  // A step down from 21 gives a padded " 20", while the opening showed a bare "21".
  EXPECT_EQ(window.lblEndWeek->text(), " 20");
  EXPECT_EQ(s.CurrentWeek, 21);
  // Moving the range labels does not clear the Monday-night panel filled earlier.
  EXPECT_EQ(window.cboBestMN->count(), 6);
  // Up at 21 on the week spinner beeps.
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 2);
  // The hottest over weeks 1 to 20.
  window.cmdHottest->click();
  // Get reads the range from the labels as they now stand, weeks 1 to 20, so the list equals
  // GetHottestLines over that range.
  EXPECT_EQ(Items(window.cboHottest),
            Lines(GetHottestLines(s.SeasonGames, s.PoolPlayers, SettingsOf(s), 1, 20)));
}

}  // namespace
}  // namespace quarvell
