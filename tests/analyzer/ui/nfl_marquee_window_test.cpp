/*
 * Drives the NFL marquee window one board tick at a time and checks what it shows for a week of a
 * shipped season. The fixture turns on manual ticks and forces a colour count before any window is
 * built, and resets both when the test ends. Run ticks the board and delivers posted events so the
 * window can answer each finished run. It then records the panel and the spread labels as that
 * answer left them. The tests cover the opening state, the cycle of games and pauses, ties, empty
 * weeks, stepping the week, the spread and grid buttons, the high-colour gradient, and opening by
 * window name.
 */
#include "analyzer/ui/nfl_marquee_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"
#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {
using namespace test;

// What the board was given when the window answered a finished call, and the labels then.
struct Shown {
  // Panel display mode after the answer; Messages treats kModeEffectAlone as a pause.
  int Mode;
  // The tests expect effect 18 after a game message is written and 28 after a pause is written.
  int Effect;
  std::string Text;
  // Read after posted events are delivered, so these hold the labels as the window set them while
  // answering.
  QString Favorite;
  QString Spread;
};

// The NFL marquee on the 1996 season at week 18, on a screen of 256 colours, its board
// ticked by the test.
class NflMarqueeWindow : public ::testing::Test {
 protected:
  NflMarqueeWindow() {
    // With manual ticks the board moves only when a test calls Tick, which makes the answer counts
    // in Run repeatable.
    MarqoElectronicDisplay::SetManualTicks(true);
    // 256 keeps the default window on its grid-shown look; the gradient test overrides this before
    // it builds its own window.
    SetColorCountOverride(256);
    // Assigns only the TeamTables part of the state; the season and the week are set on the next
    // lines.
    static_cast<TeamTables&>(state) = DefaultTeamTables();
    state.SeasonGames = DecodeSeason(ShippedFile("1996.NFL"));
    state.CurrentWeek = 18;
  }
  ~NflMarqueeWindow() override {
    // Restores both globals so later tests start without manual ticks or a forced colour count; 0
    // clears the override.
    MarqoElectronicDisplay::SetManualTicks(false);
    SetColorCountOverride(0);
  }

  // Ticks the board and delivers its notices until the window has answered `count` finished
  // calls; `during` runs before every tick.
  static std::vector<Shown> Run(frmNFLDisp& window, int count,
                                const std::function<void()>& during = {}) {
    std::vector<Shown> shown;
    MarqoElectronicDisplay* board = window.Board();
    // The 200000-tick cap ends the loop if answers stop coming, so callers may get fewer entries
    // than `count`; the week-step test checks the size for that reason.
    for (int tick = 0; tick < 200000 && static_cast<int>(shown.size()) < count; ++tick) {
      if (during) during();
      const bool wasRunning = board->Panel().Running();
      board->Tick();
      // An end is a tick that takes the panel from running to not running; ticks of a run still
      // going, or of an idle panel, record nothing.
      const bool ended = wasRunning && !board->Panel().Running();
      // Lets the window handle the finished notice before the panel is read, so each entry holds
      // the step the window wrote next, not the run that just ended.
      QCoreApplication::sendPostedEvents();
      if (!ended) continue;
      const LampPanel& p = board->Panel();
      shown.push_back({p.DisplayMode(), p.EffectCode(), p.MessageText(), window.lblFav->text(),
                       window.lblSpread->text()});
    }
    return shown;
  }

  // The messages of the game steps, "pause" for each pause.
  static std::vector<std::string> Messages(const std::vector<Shown>& shown) {
    std::vector<std::string> texts;
    // Pauses are reduced to "pause" whatever their text, so the tests spell out only the game
    // messages.
    for (const Shown& s : shown) texts.push_back(s.Mode == kModeEffectAlone ? "pause" : s.Text);
    return texts;
  }

  ProgramState state;
};

TEST_F(NflMarqueeWindow, LoadsWithTheOpeningEffectAndTheSpreadHidden) {
  // Set before construction so the next check proves that loading the window clears it.
  SetHourglass(true);
  frmNFLDisp window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "This Week In The NFL");
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.lblTitle->text(), "This Week In The NFL");
  EXPECT_EQ(window.lblWeek->text(), "18");
  EXPECT_EQ(window.Label48->text(), "Week");
  EXPECT_EQ(window.cmdShow->text(), "&Show Spread");
  EXPECT_EQ(window.cmdGrid->text(), "Hide &Grid");
  // All four spread labels start hidden until cmdShow reveals them.
  for (QLabel* label : {window.Label1, window.lblFav, window.Label2, window.lblSpread})
    EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
  const LampPanel& panel = window.Board()->Panel();
  EXPECT_EQ(panel.PanelColor(), 0x800000);
  EXPECT_EQ(panel.LampColor(), 0xFFFF00);
  EXPECT_TRUE(panel.NotifyFinished());
  // The opening run is effect 1 alone on a one-space text; its end is the first finished call, and
  // the first recorded answer is the week's first game.
  EXPECT_EQ(panel.DisplayMode(), kModeEffectAlone);
  EXPECT_EQ(panel.EffectCode(), 1);
  EXPECT_EQ(panel.MessageText(), " ");
  EXPECT_TRUE(panel.GridVisible());
  EXPECT_EQ(window.Board()->DisplaySurface(), window.picDisplay);
}

TEST_F(NflMarqueeWindow, AWeekOfFourGamesRunsGamesAndPausesWithOneBlankMessage) {
  frmNFLDisp window(state);
  // 11 answers: four games each followed by a pause, the blank message and its pause, then the
  // week starting over at its first game.
  const std::vector<Shown> shown = Run(window, 11);
  const std::vector<std::string> expected = {"Jacksonville 30 Buffalo 27",
                                             "pause",
                                             "Dallas 40 Minnesota 15",
                                             "pause",
                                             "Pittsburgh 42 Indianapolis 14",
                                             "pause",
                                             "San Francisco 14 Philadelphia 0",
                                             "pause",
                                             "  ",
                                             "pause",
                                             "Jacksonville 30 Buffalo 27"};
  EXPECT_EQ(Messages(shown), expected);
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i].Effect, i % 2 == 0 ? 18 : 28) << i;
  EXPECT_EQ(shown[0].Favorite, "Buffalo");
  // The labels follow the game just written: Buffalo is favoured by 8.5 for the first one.
  EXPECT_EQ(shown[0].Spread, "8.5");
  EXPECT_EQ(shown[1].Favorite, "Buffalo");  // a pause leaves the labels
  EXPECT_EQ(shown[8].Favorite, "");         // the blank message empties them
  EXPECT_EQ(shown[8].Spread, "");
  EXPECT_EQ(shown[10].Favorite, "Buffalo");
  // The message is drawn on the panel's lamps once its run is under way.
  MarqoElectronicDisplay* board = window.Board();
  // One tick starts the next run, and half its run length puts it mid-way, when the message is on
  // the lamps.
  board->Tick();
  for (int i = 0; i < board->Panel().RunLength() / 2; ++i) board->Tick();
  LampImage frame;
  board->Panel().RenderFrame(frame);
  // More than 20 lit lamps shows that text was drawn, not an empty panel.
  EXPECT_GT(frame.LitCount(), 20);
}

TEST_F(NflMarqueeWindow, ATieReadsHomeFirstAndEqualCreditsArePickEm) {
  // Week 1: one tie with equal credits in the last slot, so no blank message follows it.
  state.SeasonGames = {};
  state.SeasonGames[0][14] = PlayedGame(19, 2, 13, 13, 2.5f, 2.5f);
  state.CurrentWeek = 1;
  frmNFLDisp window(state);
  // Because the only game is in the last slot, no blank message follows it, and the third answer
  // wraps straight back to the same game.
  const std::vector<Shown> shown = Run(window, 3);
  EXPECT_EQ(Messages(shown), (std::vector<std::string>{"New Orleans 13 Atlanta 13", "pause",
                                                       "New Orleans 13 Atlanta 13"}));
  // Equal credits on both sides give "Pik 'em" as the favourite and a spread of 0.
  EXPECT_EQ(shown[0].Favorite, "Pik 'em");
  EXPECT_EQ(shown[0].Spread, "0");
}

TEST_F(NflMarqueeWindow, AWeekWithoutGamesRepeatsItsNoticeWithEmptyLabels) {
  state.CurrentWeek = 21;
  // Index 20 is week 21, emptied so the window finds no games to show.
  state.SeasonGames[20] = {};
  frmNFLDisp window(state);
  // The notice and its pause alternate with no blank message and no labels between them.
  const std::vector<Shown> shown = Run(window, 4);
  EXPECT_EQ(Messages(shown),
            (std::vector<std::string>{"NO GAMES SCHEDULED FOR THIS WEEK", "pause",
                                      "NO GAMES SCHEDULED FOR THIS WEEK", "pause"}));
  EXPECT_EQ(shown[0].Favorite, "");
  EXPECT_EQ(shown[2].Spread, "");
}

TEST_F(NflMarqueeWindow, AWeekStepDuringAPauseLetsItEndThenShowsTheNewWeek) {
  frmNFLDisp window(state);
  window.show();
  Run(window, 2);  // game 1 of week 18, then its pause is written
  MarqoElectronicDisplay* board = window.Board();
  // Run stopped after writing the pause; this tick starts it, so the week step below lands
  // mid-pause.
  board->Tick();  // the pause starts
  ASSERT_TRUE(board->Panel().Running());
  ASSERT_EQ(board->Panel().EffectCode(), 28);
  // Counting runs started shows the week step does not cut the pause short or start a run of its
  // own.
  const int runs = board->Panel().RunsStarted();
  WindowDriver driver;
  const auto result = driver.Run({driver.Spin("SpinButton1", true)});
  ASSERT_TRUE(result.Ok) << result.Message.toStdString();
  EXPECT_EQ(state.CurrentWeek, 19);
  EXPECT_EQ(window.lblWeek->text(), "19");
  EXPECT_TRUE(board->Panel().Running());  // the pause runs on
  const std::vector<Shown> shown = Run(window, 2);
  // Only one run started between the two answers, the new week's first game; the pause written by
  // the second answer has not begun yet.
  EXPECT_EQ(board->Panel().RunsStarted(), runs + 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, "Jacksonville 30 Denver 27");
  EXPECT_EQ(shown[0].Effect, 18);
  EXPECT_EQ(shown[1].Effect, 28);
  window.close();
}

TEST_F(NflMarqueeWindow, WeekOneDownAndWeek21UpOnlyBeep) {
  // Weeks 1 and 21 are the ends of the range; pushing past either one beeps once and leaves the
  // week and its label as they were.
  for (const auto& [week, up] : {std::pair{1, false}, std::pair{21, true}}) {
    SCOPED_TRACE(week);
    state.CurrentWeek = week;
    frmNFLDisp window(state);
    window.show();
    const int beeps = BeepCount();
    WindowDriver driver;
    const auto result = driver.Run({driver.Spin("SpinButton1", up)});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(state.CurrentWeek, week);
    EXPECT_EQ(window.lblWeek->text(), QString::number(week));
    // ViewWeekIndex is zero-based: week 1 gives 0 and week 21 gives 20.
    EXPECT_EQ(window.Marquee().ViewWeekIndex(), week - 1);
    window.close();
  }
}

TEST_F(NflMarqueeWindow, ShowSpreadRevealsTheShownGamesLabelsAndHideKeepsThem) {
  frmNFLDisp window(state);
  window.show();
  Run(window, 1);
  WindowDriver driver;
  // Show reveals all four labels with the first game's values. Hide hides them again but keeps
  // their text. The grid button then flips its caption.
  const auto result =
      driver.Run({driver.Click("cmdShow"), driver.ExpectText("cmdShow", "&Hide Spread"),
                  driver.ExpectVisible("lblFav", true), driver.ExpectVisible("Label1", true),
                  driver.ExpectVisible("lblSpread", true), driver.ExpectVisible("Label2", true),
                  driver.ExpectText("lblFav", "Buffalo"), driver.ExpectText("lblSpread", "8.5"),
                  driver.Click("cmdShow"), driver.ExpectText("cmdShow", "&Show Spread"),
                  driver.ExpectVisible("lblFav", false), driver.ExpectVisible("lblSpread", false),
                  driver.ExpectText("lblFav", "Buffalo"), driver.Click("cmdGrid"),
                  driver.ExpectText("cmdGrid", "Show &Grid")});
  ASSERT_TRUE(result.Ok) << result.Message.toStdString();
  EXPECT_FALSE(window.Board()->GridVisible());
  EXPECT_FALSE(window.GridShown());
  window.close();
}

TEST_F(NflMarqueeWindow, AboveTwoHundredFiftySixColoursTheGridHidesOnAGreenToBlueGradient) {
  // Set before the window is built, since the checks right after construction already see the
  // gradient look.
  SetColorCountOverride(16777216);
  frmNFLDisp window(state);
  EXPECT_FALSE(window.Board()->GridVisible());
  EXPECT_FALSE(window.GridShown());
  EXPECT_EQ(window.cmdGrid->text(), "Show &Grid");
  EXPECT_TRUE(window.Gradient());
  for (QLabel* label :
       {window.Label1, window.Label2, window.Label48, window.lblWeek, window.lblTitle})
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  // lblFav keeps black text while the other labels turn white on the gradient.
  EXPECT_EQ(window.lblFav->palette().color(QPalette::WindowText), QColor(Qt::black));
  // Dark blue on the left turning to green on the right.
  const QImage picture = window.grab().toImage();
  // Samples three pixels above the bottom edge, one near the left at a sixteenth of the width and
  // one 10 pixels from the right.
  const int y = picture.height() - 3;
  const QColor left = picture.pixelColor(picture.width() / 16, y);
  const QColor right = picture.pixelColor(picture.width() - 10, y);
  EXPECT_GT(left.blue(), left.green());
  EXPECT_GT(right.green(), 150);
  EXPECT_LT(right.blue(), 30);
}

TEST_F(NflMarqueeWindow, OpensByItsNameWithTheHourglassUntilLoaded) {
  WindowOpeners openers;
  // Registers the window type under its name so that context.Open can build it.
  openers.RegisterDialog<frmNFLDisp>(windows::frmNFLDisp);
  const WindowContext context{state, openers};
  WindowDriver driver;
  bool hourglassOpen = true;
  // The hourglass is read only after the driver has seen the window's title, so it reflects the
  // state after loading; cmdOK then closes the window.
  const auto result =
      driver.Run({driver.Act([&] { context.Open(windows::frmNFLDisp, nullptr); }),
                  driver.ExpectTitle("This Week In The NFL"),
                  WindowDriver::Do([&] { hourglassOpen = IsHourglass(); }), driver.Click("cmdOK")});
  ASSERT_TRUE(result.Ok) << result.Message.toStdString();
  EXPECT_FALSE(hourglassOpen);
}

}  // namespace
}  // namespace quarvell
