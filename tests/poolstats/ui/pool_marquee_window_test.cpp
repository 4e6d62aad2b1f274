// The pool marquee window: its lamp panel driven tick by tick with the finished notices
// delivered by the test, the week spinner and the gradient. Closing and the grid button are
// tested with the NFL marquee's in marquee_windows_test.cpp.

#include "poolstats/ui/pool_marquee_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "poolstats/statpak_hand_season.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

class PoolMarqueeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    MarqoElectronicDisplay::SetManualTicks(true);
    SetColorCountOverride(256);
    state = test::HandSeason();
    state.PoolPlayers.pop_back();  // Ann, Bob, Cy
    state.CurrentWeek = 1;
  }
  void TearDown() override {
    MarqoElectronicDisplay::SetManualTicks(false);
    SetColorCountOverride(0);
  }

  // What the board was given when the window answered a finished notice, and the rank label.
  struct Answer {
    int Mode;
    int Effect;
    std::string Text;
    std::string Rank;
    friend bool operator==(const Answer&, const Answer&) = default;
  };

  // Ticks the board until `count` runs have gone through, each notice delivered and answered.
  static std::vector<Answer> Run(frmPTape& window, int count) {
    std::vector<Answer> answers;
    MarqoElectronicDisplay& board = *window.Board();
    bool running = board.Panel().Running();
    for (int tick = 0; tick < 100000 && static_cast<int>(answers.size()) < count; ++tick) {
      board.Tick();
      QCoreApplication::sendPostedEvents();
      const bool now = board.Panel().Running();
      if (running && !now) {
        const LampPanel& p = board.Panel();
        answers.push_back({p.DisplayMode(), p.EffectCode(), p.MessageText(),
                           window.lblRank->text().toStdString()});
      }
      running = now;
    }
    return answers;
  }

  ProgramState state;
};

// Week 1: Ann 8 points, Bob 2, Cy nothing.
const std::string kAnn = "Ann  Won 2  Lost 0  Tied 1  CPts 8.0  Tb 4 ";
const std::string kBob = "Bob  Won 0  Lost 2  Tied 1  CPts 2.0  Tb 6 ";
const std::string kCy = "Cy   No Selections Made    ";

TEST_F(PoolMarqueeWindow, RanksOneTwoThreeOneWithAPauseAfterEachMessage) {
  frmPTape window(state);
  window.show();
  const LampPanel& panel = window.Board()->Panel();
  EXPECT_EQ(panel.PanelColor(), 0x800000);
  EXPECT_EQ(panel.LampColor(), 0xFFFF);
  EXPECT_TRUE(panel.NotifyFinished());
  EXPECT_EQ(panel.DisplayMode(), 0);
  EXPECT_EQ(panel.MessageText(), " ");
  EXPECT_EQ(window.Board()->DisplaySurface(), window.picDisplay);
  EXPECT_EQ(window.lblSort->text(), "Con. Pts");
  EXPECT_EQ(window.lblTB->text(), "Mon. Pts");
  EXPECT_EQ(window.lblRank->text(), "0");
  EXPECT_EQ(window.lblPlayed->text(), "2");
  EXPECT_EQ(window.lblWeek->text(), "1");

  EXPECT_EQ(Run(window, 8), (std::vector<Answer>{{3, 0, kAnn, "1"},
                                                 {0, 30, kAnn, "1"},
                                                 {3, 0, kBob, "2"},
                                                 {0, 30, kBob, "2"},
                                                 {3, 0, kCy, "3"},
                                                 {0, 30, kCy, "3"},
                                                 {3, 0, kAnn, "1"},
                                                 {0, 30, kAnn, "1"}}));

  // Bob's message starts and is half-way across when the week moves up: it runs to its end
  // and the rank label keeps its 2; after the pause comes week 2's best.
  ASSERT_EQ(Run(window, 1).at(0), (Answer{3, 0, kBob, "2"}));
  for (int i = 0; i < 50; ++i) window.Board()->Tick();
  ASSERT_TRUE(panel.Running());
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(state.CurrentWeek, 2);
  EXPECT_EQ(window.lblWeek->text(), "2");
  EXPECT_EQ(window.lblPlayed->text(), "2");
  EXPECT_EQ(window.lblRank->text(), "2");
  EXPECT_EQ(panel.MessageText(), kBob);
  EXPECT_EQ(Run(window, 2),
            (std::vector<Answer>{{0, 30, kBob, "2"},
                                 {3, 0, "Ann  Won 3  Lost 0  Tied 0  CPts 6.0  Tb 3 ", "1"}}));
  window.close();
}

TEST_F(PoolMarqueeWindow, WithoutPlayersTheBoardRunsItsPausesOnly) {
  state.PoolPlayers.clear();
  frmPTape window(state);
  window.show();
  EXPECT_EQ(window.lblPlayed->text(), "0");
  for (const Answer& a : Run(window, 4)) EXPECT_EQ(a, (Answer{0, 30, " ", "0"}));
  window.close();
}

// The spinner moves CurrentWeek within 1..21: down at 1 beeps, up at 21 is silent.
TEST_F(PoolMarqueeWindow, WeekSpinnerLimits) {
  struct Case {
    int Week;
    bool Up;
    int Beeps;
  } cases[] = {{1, false, 1}, {21, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Week);
    state.CurrentWeek = c.Week;
    frmPTape window(state);
    const int beeps = BeepCount();
    (c.Up ? window.SpinButton1->UpButton() : window.SpinButton1->DownButton())->click();
    EXPECT_EQ(BeepCount() - beeps, c.Beeps);
    EXPECT_EQ(state.CurrentWeek, c.Week);
    EXPECT_EQ(window.lblWeek->text(), QString::number(c.Week));
  }
}

// The black-to-red blend behind the white captions, at 256 colours as at more: red at the
// left edge, black at the right.
// The week spinner stands clear of the "Week" caption's text.
TEST_F(PoolMarqueeWindow, TheWeekSpinnerLeavesTheCaptionWhole) {
  frmPTape window(state);
  const QLabel* caption = window.Label48;
  const QRect text = QFontMetrics(caption->font())
                         .boundingRect(caption->contentsRect(),
                                       static_cast<int>(caption->alignment()), caption->text())
                         .translated(caption->pos());
  EXPECT_FALSE(text.intersects(window.SpinButton1->geometry()))
      << "caption text " << text.x() << "," << text.y() << " " << text.width() << "x"
      << text.height();
}

TEST_F(PoolMarqueeWindow, GradientWhateverTheColourCount) {
  for (long colors : {256L, 16777216L}) {
    SCOPED_TRACE(colors);
    SetColorCountOverride(colors);
    frmPTape window(state);
    const QImage picture = window.grab().toImage();
    const int y = picture.height() - 3;
    const QColor left = picture.pixelColor(1, y);
    const QColor right = picture.pixelColor(picture.width() - 2, y);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(right.red(), 40);
    EXPECT_LT(left.green() + left.blue() + right.green() + right.blue(), 20);
    EXPECT_EQ(window.lblTitle[0]->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
}

}  // namespace
}  // namespace quarvell
