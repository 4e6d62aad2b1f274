/*
 * Builds the scores, spreads and schedule editors directly on the shared program state and checks
 * what they show and what they store. The fixture fills week 3 and writes the same season to the
 * season file. An edit stays inside the editor until OK or a Yes answer copies it into
 * state.SeasonGames and, for the current season, into the file; a failed write leaves both
 * unchanged and the window open. The spreads editor reads the file back into memory on close,
 * except after a failed save. Values the boxes cannot show survive unedited, byte for byte.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <filesystem>
#include <limits>
#include <memory>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "editors/ui/schedule_window.h"
#include "editors/ui/scores_window.h"
#include "editors/ui/spreads_window.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/season_builder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

const QString kScoresQuestion =
    "The NFL Game Scores have been changed.\nWould you like to save these changes?";
const QString kSpreadsQuestion =
    "The NFL Point Spreads have been changed.\nWould you like to save these changes?";

// Week 3 holds Dallas (8) at home to Miami (16), credited 3.5, and Denver (9) at home to
// Buffalo (4); slot 3 holds one team only. "1997.NFL" holds the same season.
class SeasonEditorWindows : public test::WindowTest {
 protected:
  // SeasonGames is indexed by week minus one and then by slot, so week 3 is row 2.
  SeasonEditorWindows() {
    state.CurrentWeek = 3;
    // Slot 0 is home team 8 against away team 16, with scores 24 to 20; the test at 239 shows that
    // 3.5 is stored as the away spread.
    state.SeasonGames[2][0] = test::PlayedGame(8, 16, 24, 20, 0, 3.5f);
    state.SeasonGames[2][1] = test::ScheduledGame(9, 4);
    // With only a home team, slot 3 counts as an incomplete game; the tests expect it hidden in
    // every editor.
    state.SeasonGames[2][3].HomeTeam = 5;
    // Starting the file equal to the state gives the baseline that later byte and DecodeSeason
    // comparisons check against.
    folder.Write(kCurrentSeasonFile, EncodeSeason(state.SeasonGames));
  }
  // Without write permission, every save to the season file fails.
  void MakeSeasonFileReadOnly() {
    fs::permissions(folder / kCurrentSeasonFile, fs::perms::owner_read | fs::perms::group_read);
  }
};

TEST_F(SeasonEditorWindows, ScoresShowTheWeeksGamesAndHideOtherSlots) {
  // The hourglass is set before construction so the test can show that building the window
  // restores the normal pointer.
  SetHourglass(true);
  frmScores window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), " Enter  NFL  Game Scores");
  // The constructor shows the week as "3", while the spin button writes it with a leading space,
  // as in " 4".
  EXPECT_EQ(window.lblWeek->text(), "3");
  EXPECT_EQ(window.lblAway[0]->text(), "Miami");
  EXPECT_EQ(window.txtAway[0]->text(), "20");
  EXPECT_EQ(window.txtHome[0]->text(), "24");
  EXPECT_EQ(window.lblHome[0]->text(), "Dallas");
  // A game that is only scheduled shows 0 as its score.
  EXPECT_EQ(window.txtHome[1]->text(), "0");
  // Slot 2 is empty, slot 3 has one team, and slot 14 has no game, so each is hidden.
  for (int s : {2, 3, 14}) {
    EXPECT_TRUE(window.lblAway[s]->isHidden()) << s;
    EXPECT_TRUE(window.txtHome[s]->isHidden()) << s;
  }
  EXPECT_FALSE(window.txtAway[1]->isHidden());
}

TEST_F(SeasonEditorWindows, WeekStepTakesTheWeekInAndMovesTheCurrentWeek) {
  frmScores window(state);
  // This edit must survive the step to week 4 and back.
  window.txtHome[0]->setText("31");
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWeek->text(), " 4");
  EXPECT_EQ(state.CurrentWeek, 4);
  EXPECT_TRUE(window.txtAway[0]->isHidden());  // week 4 has no games
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(window.lblWeek->text(), " 3");
  EXPECT_EQ(window.txtHome[0]->text(), "31");
  EXPECT_TRUE(window.Editor().Changed());
  // The editor works out the winner from its own copy: a home score of 31 beats 20, so home team 8
  // wins.
  EXPECT_EQ(window.Editor().Game(3, 0).Winner, 8);
  EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 24);  // the program's season waits for OK

  // Week 21 is treated as the last week here: stepping up beeps once and the week stays 21.
  state.CurrentWeek = 21;
  frmScores last(state);
  const int beeps = BeepCount();
  last.SpinButton1->UpButton()->click();
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(last.lblWeek->text(), "21");
}

TEST_F(SeasonEditorWindows, ScoresOkSavesTheCurrentSeason) {
  frmScores window(state);
  window.show();
  // OK copies the scores into the state and writes the whole season. The spread in the same game
  // is kept.
  Run({driver.SetText("txtAway(0)", "17"), driver.SetText("txtHome(0)", "21"),
       driver.Click("cmdOK")});
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 21);
  EXPECT_EQ(state.SeasonGames[2][0].AwaySpread, 3.5f);
  EXPECT_EQ(DecodeSeason(folder.Read(kCurrentSeasonFile)), state.SeasonGames);
}

TEST_F(SeasonEditorWindows, CloseAsksWithYesNoAndCancel) {
  // Cancel keeps the window open as it was; No closes without saving; the week stepped to
  // stays current.
  {
    frmScores window(state);
    window.show();
    Run({driver.SetText("txtHome(0)", "7"), driver.Spin("SpinButton1", true),
         driver.Click("cmdCancel"), driver.ExpectBox("Cancel NFL Scores", kScoresQuestion),
         driver.Answer(MsgResult::Cancel), driver.ExpectText("lblWeek", " 4"), driver.Close(),
         driver.ExpectBox("Cancel NFL Scores", kScoresQuestion), driver.Answer(MsgResult::No)});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(state.SeasonGames[2][0].HomeScore, 24);
    EXPECT_EQ(state.CurrentWeek, 4);
  }
  // Yes saves, after Escape too; a change undone asks nothing.
  {
    state.CurrentWeek = 3;
    frmScores window(state);
    window.show();
    // Escape raises the same question as Cancel. Yes stores away 3 against home 0, so away team 4
    // becomes the winner.
    Run({driver.SetText("txtAway(1)", "3"), driver.PressKey("txtAway(1)", Qt::Key_Escape),
         driver.ExpectBox("Cancel NFL Scores", kScoresQuestion), driver.Answer(MsgResult::Yes)});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(state.SeasonGames[2][1].AwayScore, 3);
    EXPECT_EQ(state.SeasonGames[2][1].Winner, 4);
    EXPECT_EQ(DecodeSeason(folder.Read(kCurrentSeasonFile)), state.SeasonGames);
  }
  {
    frmScores window(state);
    window.show();
    // The box goes back to its stored value of 3, so nothing differs and Cancel closes without a
    // question.
    Run({driver.SetText("txtAway(1)", "5"), driver.SetText("txtAway(1)", "3"),
         driver.Click("cmdCancel")});
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(SeasonEditorWindows, FailedSaveKeepsTheEditorOpenAndChangesNothing) {
  MakeSeasonFileReadOnly();
  const std::string before = folder.Read(kCurrentSeasonFile);
  const SeasonGames games = state.SeasonGames;
  frmScores window(state);
  window.show();
  // Only the title and the file name are checked, because the rest of the failure text comes from
  // the system.
  Run({driver.SetText("txtHome(0)", "30"), driver.Click("cmdOK"), driver.Do([&] {
         const MessageRequest* box = driver.PendingBox();
         ASSERT_NE(box, nullptr);
         EXPECT_EQ(box->Title, "Unable to Save");
         EXPECT_NE(box->Text.indexOf("1997.NFL"), -1) << box->Text.toStdString();
       }),
       driver.Answer(MsgResult::OK), driver.ExpectText("txtHome(0)", "30"),
       // The question's Yes fails the same way and keeps the window open.
       driver.Click("cmdCancel"), driver.ExpectBox("Cancel NFL Scores", kScoresQuestion),
       driver.Answer(MsgResult::Yes), driver.Answer(MsgResult::OK),
       driver.ExpectText("txtHome(0)", "30")});
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(state.SeasonGames, games);
  EXPECT_EQ(folder.Read(kCurrentSeasonFile), before);
  Run({driver.Click("cmdCancel"), driver.ExpectBox("Cancel NFL Scores", kScoresQuestion),
       driver.Answer(MsgResult::No)});
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SeasonEditorWindows, PastSeasonKeepsTheScoresInMemory) {
  // With a past season open, OK updates memory only; the test at 310 confirms that the season
  // file's bytes are untouched.
  state.CurrentSeasonOpen = false;
  const std::string before = folder.Read(kCurrentSeasonFile);
  frmScores window(state);
  window.show();
  Run({driver.SetText("txtHome(1)", "10"), driver.Click("cmdOK")});
  EXPECT_EQ(state.SeasonGames[2][1].HomeScore, 10);
  EXPECT_EQ(folder.Read(kCurrentSeasonFile), before);
}

TEST_F(SeasonEditorWindows, SpreadsFollowPSEntrys) {
  for (const char* setting : {"Underdog", "Favorite"}) {
    // PSEntrys decides which team's box shows the spread. It is read when the window is built.
    state.PSEntrys = setting;
    frmSpreads window(state);
    EXPECT_EQ(window.windowTitle(), " Enter  NFL  Point  Spreads");
    const bool underdog = std::string(setting) == "Underdog";
    EXPECT_EQ(window.lblFavUnd->text(), underdog ? " Place Point Spreads Next to Underdog "
                                                 : " Place Point Spreads Next to Favorite ");
    // Miami's credit of 3.5 stands beside Miami, or beside Dallas which gives the points.
    EXPECT_EQ(window.txtAway[0]->text(), underdog ? "3.5" : "");
    EXPECT_EQ(window.txtHome[0]->text(), underdog ? "" : "3.5");
    EXPECT_TRUE(window.txtAway[3]->isHidden());
  }
}

TEST_F(SeasonEditorWindows, SpreadsReadTheSeasonAgainOnEveryClose) {
  // The displays settled results in memory; every close gives way to the file again, also
  // when the question's Cancel keeps the window open.
  state.SeasonGames[2][0].SpreadWinner = 16;
  frmSpreads window(state);
  window.show();
  Run({driver.SetText("txtHome(1)", "2.5"), driver.Click("cmdCancel"),
       driver.ExpectBox("Cancel Point Spreads", kSpreadsQuestion),
       driver.Answer(MsgResult::Cancel)});
  // The question's Cancel keeps the window open, yet the state has already been read again from
  // the file.
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(state.SeasonGames[2][0].SpreadWinner, 0);
  // OK saves whatever the table holds, settled results too, and reads that back.
  Run({driver.Click("cmdOK")});
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.SeasonGames[2][1].HomeSpread, 2.5f);
  EXPECT_EQ(DecodeSeason(folder.Read(kCurrentSeasonFile)), state.SeasonGames);
}

TEST_F(SeasonEditorWindows, SpreadsDoNotReadTheSeasonAgainAfterAFailedSave) {
  MakeSeasonFileReadOnly();
  state.SeasonGames[2][0].SpreadWinner = 16;
  frmSpreads window(state);
  window.show();
  // The first OK answers the failure box after cmdOK, and the last OK answers the failure box
  // after Yes.
  Run({driver.SetText("txtAway(1)", "7"), driver.Click("cmdOK"), driver.Answer(MsgResult::OK),
       driver.Click("cmdCancel"), driver.ExpectBox("Cancel Point Spreads", kSpreadsQuestion),
       driver.Answer(MsgResult::Yes), driver.Answer(MsgResult::OK)});
  EXPECT_TRUE(window.isVisible());
  // After a failed save nothing was read back, and the spread typed into the table was not applied
  // either.
  EXPECT_EQ(state.SeasonGames[2][0].SpreadWinner, 16);
  EXPECT_EQ(state.SeasonGames[2][1].AwaySpread, 0.f);
  // No closes and reads the file again.
  Run({driver.Close(), driver.ExpectBox("Cancel Point Spreads", kSpreadsQuestion),
       driver.Answer(MsgResult::No)});
  EXPECT_EQ(state.SeasonGames[2][0].SpreadWinner, 0);
}

TEST_F(SeasonEditorWindows, SpreadsKeepTheSeasonWhenTheFileCannotBeReadAgain) {
  state.SeasonGames[2][0].SpreadWinner = 16;
  const SeasonGames games = state.SeasonGames;
  frmSpreads window(state);
  window.show();
  // A directory in place of the file makes the re-read fail. The test expects a box naming the
  // file, and the window still closes.
  fs::remove(folder / kCurrentSeasonFile);
  fs::create_directory(folder / kCurrentSeasonFile);
  Run({driver.Click("cmdCancel"), driver.Do([&] {
         const MessageRequest* box = driver.PendingBox();
         ASSERT_NE(box, nullptr);
         EXPECT_NE(box->Text.indexOf("1997.NFL"), -1) << box->Text.toStdString();
       }),
       driver.Answer(MsgResult::OK)});
  EXPECT_FALSE(window.isVisible());
  // The state in memory stays as it was.
  EXPECT_EQ(state.SeasonGames, games);
  // The file that could not be read again is saved over no more in this run.
  EXPECT_TRUE(state.Protected.Contains(folder / kCurrentSeasonFile));
}

TEST_F(SeasonEditorWindows, StoredValuesTheBoxesCannotShowStayByteForByte) {
  // A hand-edited season: spreads of 3.25 and NaN, a score of 120.
  state.SeasonGames[2][0].AwaySpread = 3.25f;
  state.SeasonGames[2][1].HomeSpread = std::numeric_limits<float>::quiet_NaN();
  state.SeasonGames[2][1].AwaySpread = 7;
  state.SeasonGames[2][0].HomeScore = 120;
  // These bytes are the baseline: each window must leave both the file and a fresh encoding of the
  // state identical to it.
  const std::string bytes = EncodeSeason(state.SeasonGames);
  folder.Write(kCurrentSeasonFile, bytes);
  // Builds either editor behind a QDialog pointer so that one loop can test both types with both
  // buttons.
  const auto opened = [&](bool spreads) -> std::unique_ptr<QDialog> {
    if (spreads) return std::make_unique<frmSpreads>(state);
    return std::make_unique<frmScores>(state);
  };
  for (const bool spreads : {true, false}) {
    for (const char* button : {"cmdCancel", "cmdOK"}) {
      SCOPED_TRACE(std::string(spreads ? "spreads " : "scores ") + button);
      std::unique_ptr<QDialog> window = opened(spreads);
      window->show();
      Run({driver.Click(button)});
      EXPECT_EQ(driver.PendingBox(), nullptr);  // nothing was changed: no question
      EXPECT_FALSE(window->isVisible());
      EXPECT_EQ(folder.Read(kCurrentSeasonFile), bytes);
      EXPECT_EQ(EncodeSeason(state.SeasonGames), bytes);
    }
  }
  // What the boxes show of them; a box the user edits takes its new value.
  frmSpreads window(state);
  // The box shows 3.25 as "3." and the score 120 as "12", so the boxes show cut-down text. The
  // stored values still come through unchanged because those boxes were never edited.
  EXPECT_EQ(window.txtAway[0]->text(), "3.");
  EXPECT_EQ(window.txtHome[1]->text(), "nan");
  window.show();
  Run({driver.SetText("txtHome(1)", "2.5"), driver.Click("cmdOK")});
  // Only the edited box takes a new value, and the unedited 3.25 in slot 0 keeps its stored value.
  EXPECT_EQ(state.SeasonGames[2][1].HomeSpread, 2.5f);
  EXPECT_EQ(state.SeasonGames[2][0].AwaySpread, 3.25f);
  frmScores scores(state);
  EXPECT_EQ(scores.txtHome[0]->text(), "12");
}

TEST_F(SeasonEditorWindows, ScheduleListsEveryTeamWithItsNumber) {
  // Team number 40 has no entry in the list, so its combo falls back to the blank item.
  state.SeasonGames[2][1].AwayTeam = 40;
  frmSchedule window(state);
  EXPECT_EQ(window.windowTitle(), "     SETUP  NFL  SCHEDULE");
  for (QComboBox* list : window.Combo1) {
    // There are 31 items: a blank item with data 0, then the teams, each carrying its team number
    // as item data.
    ASSERT_EQ(list->count(), 31);
    EXPECT_EQ(list->itemData(0).toInt(), 0);
  }
  // The combos come in pairs per slot, away then home. So Combo1[0] and [1] are slot 0, [2] is
  // slot 1's away team, and [6] and [7] are slot 3.
  EXPECT_EQ(window.Combo1[0]->currentText(), "Miami");
  EXPECT_EQ(window.Combo1[0]->currentData().toInt(), 16);
  EXPECT_EQ(window.Combo1[1]->currentData().toInt(), 8);
  EXPECT_EQ(window.Combo1[2]->currentIndex(), 0);  // team byte 40 shows as the blank
  EXPECT_EQ(window.Combo1[7]->currentData().toInt(), 5);
  EXPECT_EQ(window.Combo1[6]->currentData().toInt(), 0);
}

TEST_F(SeasonEditorWindows, ScheduleYesSavesTeamsAndCodes) {
  frmSchedule window(state);
  window.show();
  // Choosing a team by its text sets the away team of slot 0. Index 0 blanks the home team of slot
  // 1. Week 4 is then reached before Yes saves.
  Run({driver.Select("Combo1(0)", test::ItemRef{{}, "Washington"}),
       driver.Select("Combo1(3)", test::ItemRef{0, {}}), driver.Spin("SpinButton1", true),
       driver.Click("CmdCancel"),
       driver.ExpectBox(
           "Cancel NFL Schedule Setup",
           "The NFL Schedule has been changed.\nWould you like to save these changes?"),
       driver.Answer(MsgResult::Yes)});
  const GameRecord& game = state.SeasonGames[2][0];
  EXPECT_EQ(game.AwayTeam, 30);
  // The conference and division are filled in from the chosen team, and the slot's score is not
  // touched.
  EXPECT_EQ(game.AwayConf, 2);
  EXPECT_EQ(game.AwayDiv, 1);
  EXPECT_EQ(game.HomeScore, 24);
  EXPECT_EQ(state.SeasonGames[2][1].HomeTeam, 0);
  EXPECT_EQ(state.SeasonGames[2][1].AwayTeam, 4);
  EXPECT_EQ(DecodeSeason(folder.Read(kCurrentSeasonFile)), state.SeasonGames);
  EXPECT_EQ(state.CurrentWeek, 4);
}

}  // namespace
}  // namespace quarvell
