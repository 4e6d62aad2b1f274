/*
 * Drives the points-for/points-against window over a decoded season file and checks its two
 * fifteen-line rankings, the emblem timer, the week spinners, the hand-over to team results and
 * printing. The fixture decodes the shipped season and sets the current week before any window is
 * built, because the window reads both when it is constructed. The team-results opener is replaced
 * by a lambda that records the SelectedTeam value it receives and then resets it to 0. Tests can
 * then read what each double-click handed over.
 */
#include "nfl/ui/points_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "data/game_rules.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "nfl/points_report.h"
#include "nfl/ui/points_emblems.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The points window on the 1996 season, week 17 current; team results replaced by a stand-in
// that notes the team handed over.
class PointsWindow : public test::WindowTest {
 protected:
  PointsWindow() {
    state.SeasonGames = DecodeSeason(test::ShippedFile("1996.NFL"));
    state.CurrentWeek = 17;
    // Registered before any window exists, so a double-click reaches this lambda instead of a real
    // team-results window.
    openers.Register(windows::frmTResults, [this](const WindowContext& c, QWidget*) {
      handedOver.push_back(c.State.SelectedTeam);
      c.State.SelectedTeam = 0;
    });
  }

  // Reads one row's text; the caller keeps row inside the list's count.
  QString Line(const FastLineList* list, int row) { return list->item(row)->text(); }

  std::vector<int> handedOver;
};

TEST_F(PointsWindow, LoadsOverallAveragesWithoutTitleBar) {
  // The hourglass is turned on first, so the check after construction shows that loading the
  // window turns it off.
  SetHourglass(true);
  frmPFPA window(context);
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.OpOverall->isChecked());
  for (QCheckBox* check : {window.ckSBC, window.ckTP, window.ckPA})
    EXPECT_FALSE(check->isChecked());
  // Start defaults to week 1 and end to the current week, which the fixture sets to 17.
  EXPECT_EQ(window.lblStart->text(), "1");
  EXPECT_EQ(window.lblEnd->text(), "17");
  ASSERT_EQ(window.lstTop15->count(), 15);
  ASSERT_EQ(window.lstBot15->count(), 15);
  EXPECT_EQ(Line(window.lstTop15, 0), "  1 Green Bay      28.5    16");
  // The bottom list continues the ranking, so its first row is rank 16 of the 30 teams.
  EXPECT_EQ(Line(window.lstBot15, 0).left(4), " 16 ");
  // No row is preselected, so nothing is chosen until a line is actually clicked.
  EXPECT_EQ(window.lstTop15->currentRow(), -1);
}

TEST_F(PointsWindow, EmblemsShowInTurnFromTheFirstTick) {
  frmPFPA window(context);
  EXPECT_TRUE(window.Timer1->isActive());
  EXPECT_EQ(window.Timer1->interval(), 3000);
  auto shown = [&] {
    std::vector<int> visible;
    for (int i = 0; i < 30; ++i)
      if (!window.Image1[static_cast<std::size_t>(i)]->isHidden()) visible.push_back(i);
    return visible;
  };
  EXPECT_TRUE(shown().empty());
  // Ticks are called directly rather than waited for; each shows the next of the 30 emblems and
  // hides the last, leaving one visible.
  window.Timer1_Timer();
  EXPECT_EQ(shown(), std::vector<int>{0});
  for (int tick = 2; tick <= 30; ++tick) window.Timer1_Timer();
  EXPECT_EQ(shown(), std::vector<int>{29});
  window.Timer1_Timer();  // the 31st
  // After index 29 the sequence wraps back to 0.
  EXPECT_EQ(shown(), std::vector<int>{0});
  EXPECT_EQ(window.Image1[3]->objectName(), "Image1(3)");
  EXPECT_EQ(EmblemTeam(0), 1);    // Arizona
  EXPECT_EQ(EmblemTeam(29), 30);  // Washington
  // Closing through OK stops the timer, so no tick runs on a closed window.
  window.cmdOK->click();
  EXPECT_FALSE(window.Timer1->isActive());
}

TEST_F(PointsWindow, EachOptionRebuildsBothLists) {
  frmPFPA window(context);
  // Each check box or option click rebuilds both lists: first total points scored (456), then
  // points allowed (210), with the same leader.
  window.ckTP->click();
  EXPECT_EQ(Line(window.lstTop15, 0), "  1 Green Bay      456     16");
  window.ckPA->click();
  EXPECT_EQ(Line(window.lstTop15, 0), "  1 Green Bay      210     16");
  window.OpHome->click();
  EXPECT_TRUE(Line(window.lstTop15, 0).endsWith("     8"));
  window.OpRoad->click();
  EXPECT_TRUE(Line(window.lstBot15, 14).endsWith("     8"));
  // With the conference split on, the left list holds only NFC teams and the right list only AFC
  // teams, row for row.
  window.ckSBC->click();
  for (int row = 0; row < 15; ++row) {
    EXPECT_EQ(
        GetTeamDivision(window.Lists().Left[static_cast<std::size_t>(row)].Team).ConferenceCode,
        kNFC);
    EXPECT_EQ(
        GetTeamDivision(window.Lists().Right[static_cast<std::size_t>(row)].Team).ConferenceCode,
        kAFC);
  }
  // Undoing every option brings back the first line of the overall average, so no option leaves
  // anything behind.
  window.OpOverall->click();
  window.ckTP->click();
  window.ckPA->click();
  window.ckSBC->click();
  EXPECT_EQ(Line(window.lstTop15, 0), "  1 Green Bay      28.5    16");
}

TEST_F(PointsWindow, StartWeekStaysInTheWindowEndWeekMovesTheCurrentWeek) {
  frmPFPA window(context);
  const int beeps = BeepCount();
  // Start is already week 1, so stepping down only beeps and leaves the label as it was.
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(window.lblStart->text(), "1");
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblStart->text(), "2");
  // The start week belongs to this window alone; only the end spinner writes CurrentWeek.
  EXPECT_EQ(state.CurrentWeek, 17);
  window.SpinButton2->DownButton()->click();
  EXPECT_EQ(window.lblEnd->text(), "16");
  EXPECT_EQ(state.CurrentWeek, 16);
  window.ckTP->click();
  // Weeks 2..16.
  EXPECT_EQ(Line(window.lstTop15, 0).mid(4), "New England    385     14");
  // A start after the end: every value 0, the teams in number order.
  for (int i = 0; i < 16; ++i) window.SpinButton1->UpButton()->click();
  // Sixteen steps up from week 2 give 18, past the end week of 16.
  EXPECT_EQ(window.lblStart->text(), "18");
  // With nothing counted, every team has 0 and the order falls back to team numbers, so team 1
  // leads.
  EXPECT_EQ(Line(window.lstTop15, 0), "  1 Arizona          0      0");
}

TEST_F(PointsWindow, DoubleClickOpensTheTeamsResults) {
  frmPFPA window(context);
  window.ckSBC->click();
  window.show();
  const auto run =
      driver.Run({driver.DoubleClick("lstBot15", test::ItemRef{2, {}}),
                  driver.DoubleClick("lstTop15", test::ItemRef{0, {}}), driver.Click("cmdOK")});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  ASSERT_EQ(handedOver.size(), 2u);
  // The lists carry 1-based team numbers, while the hand-over is one lower.
  EXPECT_EQ(handedOver[0], window.Lists().Right[2].Team - 1);
  EXPECT_EQ(GetTeamDivision(handedOver[0] + 1).ConferenceCode, kAFC);
  // Green Bay is team 11 in the list and is handed over as 10.
  EXPECT_EQ(handedOver[1], 11 - 1);  // Green Bay
  EXPECT_EQ(state.SelectedTeam, 0);
}

TEST_F(PointsWindow, PrintsTheListsAsShownUnderTheTitles) {
  frmPFPA window(context);
  window.ckPA->click();
  window.show();
  const auto run = driver.Run(
      {driver.Click("cmdPrint"), driver.Click("OpOutput(0)"), driver.Click("cmdOK"),
       driver.ExpectBox("PF/PA  Text File", "A text file named Points.txt was created."),
       driver.Answer(MsgResult::OK), driver.Click("cmdPrint"), driver.Click("OpOutput(1)"),
       driver.Spin("hsbNumCopies", true), driver.Click("cmdOK"), driver.Click("cmdOK")});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  const std::string text = folder.Read("Points.txt");
  // The title is indented by 26 spaces and lines end in CR LF, so 26 + 14 title characters + 2 =
  // 42.
  EXPECT_EQ(text.substr(0, 42), std::string(26, ' ') + "Points Allowed\r\n");
  EXPECT_NE(text.find("Between Week 1 And Week 17\r\n"), std::string::npos);
  // The file holds the list lines exactly as the window shows them.
  EXPECT_NE(text.find("\r\n" + FromQString(Line(window.lstBot15, 14)) + "\r\n"), std::string::npos);
  EXPECT_NE(device->Text().find("\"Arial\" 16 w600 u \"Points Allowed\""), std::string::npos);
  EXPECT_NE(
      device->Text().find("\"Courier New\" 14 w600 - \"" + FromQString(Line(window.lstTop15, 0))),
      std::string::npos);
}

}  // namespace
}  // namespace quarvell
