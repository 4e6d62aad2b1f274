/*
 * Tests the About box, whose marquee panel runs a fixed script of effects and texts, one step per
 * finished call the box answers. The fixture puts the marquee on manual ticks and fixes the colour
 * count at 256 for each test, and undoes both in TearDown. Run advances the panel tick by tick,
 * delivers posted events so the box can answer each finished notice, and records the panel's
 * settings each time the step counter moves. The tests check the script and its wrap-around, the
 * grid button, the gradient drawn above 256 colours, that every way of closing releases the panel,
 * a fresh start on a second opening, and opening by name.
 */
#include "shell/ui/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <iterator>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "shell/about_script.h"
#include "support/window_driver.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Manual ticks let the tests drive the marquee with Tick() instead of a timer; an override of
    // 0 in TearDown clears the fixed colour count.
    MarqoElectronicDisplay::SetManualTicks(true);
    SetColorCountOverride(256);
  }
  void TearDown() override {
    MarqoElectronicDisplay::SetManualTicks(false);
    SetColorCountOverride(0);
  }

  // What the marquee was given when the box answered a finished call.
  struct Shown {
    int Counter;
    int Mode;
    int Effect;
    std::string Text;
    int Rate;
    int Option;
  };

  // Drives the panel's ticks and delivers its notices until the box has answered `count`
  // finished calls.
  static std::vector<Shown> Run(frmAbout& about, int count) {
    std::vector<Shown> shown;
    int last = about.StepCounter();
    // The tick cap ends the loop if the box stops answering, so a stall shows up as too few
    // records rather than a hang.
    for (int tick = 0; tick < 400000 && static_cast<int>(shown.size()) < count; ++tick) {
      about.Marquee()->Tick();
      // The finished notice is posted, so without delivering posted events here the step counter
      // would never move.
      QCoreApplication::sendPostedEvents();
      if (about.StepCounter() != last) {
        last = about.StepCounter();
        const LampPanel& p = about.Marquee()->Panel();
        shown.push_back({last, p.DisplayMode(), p.EffectCode(), p.MessageText(), p.ScrollRate(),
                         p.ScrollOption()});
      }
    }
    return shown;
  }

  ProgramState state;
};

TEST_F(AboutTest, TheScriptRunsThroughItsStepsAndStartsOver) {
  frmAbout about(state);
  const LampPanel& panel = about.Marquee()->Panel();
  // The load: the opening effect alone on a navy panel with cyan lamps.
  EXPECT_EQ(panel.PanelColor(), 0x800000);
  EXPECT_EQ(panel.LampColor(), 0xFFFF00);
  EXPECT_TRUE(panel.NotifyFinished());
  EXPECT_EQ(panel.DisplayMode(), 0);
  EXPECT_EQ(panel.EffectCode(), 1);
  EXPECT_EQ(panel.MessageText(), " ");
  EXPECT_EQ(about.Marquee()->DisplaySurface(), about.picDisplay);
  EXPECT_EQ(about.StepCounter(), 0);

  // The script as the box's description gives it: each step's effect and text (none: a
  // pause, the effect alone, which keeps the last text written).
  struct Step {
    int Effect;
    const char* Text;
  };
  const Step script[] = {
      {22, "PRESENTS"},
      {3, "THE QUARVELL VERSION 2.2"},
      {15, nullptr},
      {31, nullptr},
      {24, "THE 1997 QUARVELL V2.2"},
      {33, nullptr},
      {23, "THE MOST POWERFUL ZOVIRA RAZA"},
      {32, nullptr},
      {22, "ON THE MARKET"},
      {30, nullptr},
      {7, "NEW FOR 1997"},
      {15, nullptr},
      {7, "THE FIRST ZOVIRA RAZA"},
      {18, "TO CONTAIN THESE FEATURES"},
      {0,
       "DAZZLING 256 COLOR 3D GRAPHS."
       "                  "  // 18 blanks
       "EASILY VIEW PLAYER AND NFL STATISTICS IN A WAY NEVER THOUGHT POSSIBLE."},
      {29, nullptr},
      {7, "THE POWERFUL PLAYER STATPAK"},
      {28, nullptr},
      {4, "THE POOL ROOM"},
      {10, nullptr},
      {24, "THE POPULAR VUZAZIVUZ"},
      {30, nullptr},
      {2, "THE NFL"},
      {21, "AND PLAYER TICKER TAPES"},
      {28, nullptr},
      {18, "OVER 30 PRINTOUTS PROVIDED"},
      {31, nullptr},
      {7, "BRELLMONT ZOVIRA RAZAS"},
      {14, nullptr},
      {22, "PICKING UP"},
      {30, nullptr},
      {24, "WHERE OTHERS LEAVE OFF"},
      {31, nullptr},
      {22, "      "},
  };
  // The table's length is checked against kAboutStepCount at compile time; it has 34 entries.
  static_assert(std::size(script) == kAboutStepCount);
  // 36 answered calls run the 34 steps once and wrap into two more.
  const std::vector<Shown> shown = Run(about, 36);
  ASSERT_EQ(shown.size(), 36u);
  std::string written = " ";
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    // For example i = 33 gives step 34, whose counter reads 0 because the counter starts over
    // there; i = 34 gives step 1 again.
    const int step = i % kAboutStepCount + 1;
    const Step& expected = script[step - 1];
    // `written` starts as the " " loaded and changes only on steps with text, since a pause keeps
    // the last text; steps with text use mode 3 and pauses mode 0.
    if (expected.Text) written = expected.Text;
    EXPECT_EQ(shown[i].Counter, step == kAboutStepCount ? 0 : step);
    EXPECT_EQ(shown[i].Effect, expected.Effect);
    EXPECT_EQ(shown[i].Mode, expected.Text ? 3 : 0);
    EXPECT_EQ(shown[i].Text, written);
    // The scroll settings come with step 15 and stay from then on.
    const bool scrolled = i >= 14;
    EXPECT_EQ(shown[i].Rate, scrolled ? 125 : 100);
    EXPECT_EQ(shown[i].Option, scrolled ? 3 : 0);
  }
  EXPECT_EQ(about.Marquee()->Panel().TickInterval(), 32);
}

// At 256 colours the grid starts shown; each click switches it, so three clicks leave it hidden
// and the button offering to show it.
TEST_F(AboutTest, ThreeClicksOnTheGridButtonLeaveTheGridTheOtherWay) {
  frmAbout about(state);
  test::WindowDriver driver;
  about.show();
  EXPECT_EQ(about.cmdGrid->text(), "Hide &Grid");  // 256 colours: the grid as drawn
  EXPECT_FALSE(about.Gradient());
  EXPECT_TRUE(about.Marquee()->GridVisible());
  const auto result =
      driver.Run({driver.Click("cmdGrid"), driver.ExpectText("cmdGrid", "Show &Grid"),
                  driver.Click("cmdGrid"), driver.Click("cmdGrid")});
  ASSERT_TRUE(result.Ok) << result.Message.toStdString();
  EXPECT_FALSE(about.Marquee()->GridVisible());
  EXPECT_FALSE(about.GridShown());
  EXPECT_EQ(about.cmdGrid->text(), "Show &Grid");
  about.close();
}

TEST_F(AboutTest, AboveTwoHundredFiftySixColoursTheGridHidesOnAGradient) {
  SetColorCountOverride(16777216);
  frmAbout about(state);
  EXPECT_FALSE(about.Marquee()->GridVisible());
  EXPECT_FALSE(about.GridShown());
  EXPECT_EQ(about.cmdGrid->text(), "Show &Grid");
  EXPECT_TRUE(about.Gradient());
  for (QLabel* label : {about.lblTitle, about.lblCredit[0], about.lblCredit[2]})
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  // Bands from dark blue at the top to yellow in the middle.
  const QImage picture = about.grab().toImage();
  // Both samples are five pixels from the left edge, one an eighth of the way down and one halfway
  // down.
  const QColor top = picture.pixelColor(5, picture.height() / 8);
  const QColor middle = picture.pixelColor(5, picture.height() / 2);
  EXPECT_LT(top.red(), 100);
  EXPECT_GT(middle.red(), 200);
  EXPECT_GT(middle.green(), 200);
  // The white credits on the light bands are set off by dark strokes beside them.
  for (QLabel* credit : about.lblCredit) {
    const QRect area = credit->geometry();
    int white = 0, dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c.red() > 240 && c.green() > 240 && c.blue() > 240) ++white;
        if (c.lightness() < 90) ++dark;
      }
    }
    EXPECT_GT(white, 100) << credit->objectName().toStdString();
    EXPECT_GT(dark, white / 2) << credit->objectName().toStdString();
  }

  // Back at 256 colours there is no gradient, so both sample points match, and the title keeps its
  // navy text.
  SetColorCountOverride(256);
  frmAbout plain(state);
  const QImage flat = plain.grab().toImage();
  EXPECT_EQ(flat.pixelColor(5, flat.height() / 8), flat.pixelColor(5, flat.height() / 2));
  EXPECT_EQ(plain.lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(AboutTest, EveryWayOfClosingReleasesThePanel) {
  struct Case {
    const char* Name;
    std::function<void(frmAbout&)> Close;
  } cases[] = {
      {"OK", [](frmAbout& a) { a.cmdOK->click(); }},
      {"Escape", [](frmAbout& a) { a.reject(); }},
      {"closing", [](frmAbout& a) { a.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    frmAbout about(state);
    about.show();
    // The QPointer becomes null when the marquee object is deleted, which shows whether closing
    // released it.
    QPointer<MarqoElectronicDisplay> marquee(about.Marquee());
    bool stopped = false;
    QObject::connect(marquee, &MarqoElectronicDisplay::stopped, [&] { stopped = true; });
    // A finished notice on its way when the box closes is never answered.
    Run(about, 1);
    marquee->Tick();  // step 1 starts
    while (marquee->Panel().Running()) marquee->Tick();
    c.Close(about);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(about.Marquee(), nullptr);
    const int counter = about.StepCounter();
    QCoreApplication::sendPostedEvents();
    // An unchanged counter after delivering posted events shows the pending notice was dropped.
    EXPECT_EQ(about.StepCounter(), counter);
    // Delivering deferred deletions destroys the released marquee, which nulls the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(marquee.isNull());
  }
}

TEST_F(AboutTest, ASecondOpeningStartsTheScriptAtItsFirstStep) {
  {
    frmAbout first(state);
    // The first box reaches step 5; the second must start again at 0, showing "PRESENTS" at rate
    // 100 with nothing carried over.
    Run(first, 5);
    EXPECT_EQ(first.StepCounter(), 5);
    first.close();
  }
  frmAbout second(state);
  EXPECT_EQ(second.StepCounter(), 0);
  const auto shown = Run(second, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "PRESENTS");
  EXPECT_EQ(shown[0].Rate, 100);
}

TEST_F(AboutTest, OpensByItsNameWithTheHourglassUntilLoaded) {
  WindowOpeners openers;
  openers.RegisterDialog<frmAbout>(windows::frmAbout);
  const WindowContext context{state, openers};
  test::WindowDriver driver;
  // The hourglass is read in a step after the title appears, that is, after the load; false means
  // the load set the pointer back.
  bool hourglassOpen = true;
  const auto result = driver.Run({driver.Act([&] { context.Open(windows::frmAbout, nullptr); }),
                                  driver.ExpectTitle("About Quarvell"),
                                  test::WindowDriver::Do([&] { hourglassOpen = IsHourglass(); }),
                                  driver.ExpectText("lblTitle", "Brellmont Office Football Pools"),
                                  driver.Click("cmdOK")});
  ASSERT_TRUE(result.Ok) << result.Message.toStdString();
  EXPECT_FALSE(hourglassOpen);  // the load made the pointer normal again
}

}  // namespace
}  // namespace quarvell
