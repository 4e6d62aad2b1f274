#include "widgets/ui/spin_button.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/qt/message_box.h"
#include "support/window_driver.h"

namespace quarvell {
namespace {

using test::WindowDriver;

// A window with one spin button: its down step does what the test gives it (the number of
// the step, from 1, given), its up step only counts.
struct SpinWindow {
  explicit SpinWindow(std::function<void(int)> step) {
    window.setObjectName(QStringLiteral("SpinWindow"));
    spin = new SpinButton(&window);
    spin->setObjectName(QStringLiteral("SpinButton1"));
    spin->setFixedHeight(40);
    QObject::connect(spin, &SpinButton::stepped, [this, step](int delta) {
      ++steps;
      if (delta < 0) step(steps);
    });
  }
  QDialog window;
  SpinButton* spin = nullptr;
  int steps = 0;
};

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A held arrow repeats its step (after the first delay of 300 ms, every 100 ms) until it is
// released, a step opens a modal loop, or the window loses activation: one step and at most
// one box per press however long it is held, whatever opened the loop and however soon it
// is over.
TEST(SpinButton, AHeldArrowRepeatsUntilAStepRunsAModalLoopOrTheWindowIsLeft) {
  WindowDriver driver;
  const test::Step answer = driver.Answer(MsgResult::OK);
  QDialog other;
  other.setObjectName(QStringLiteral("OtherWindow"));
  struct Case {
    const char* Rule;
    bool Up;
    std::function<void(int)> Step;  // run by each down step, given its number
    std::vector<test::Step> Then;   // after the arrow is released
    int Steps;                      // the steps taken; 0: repeats (at least 4)
    int Boxes;
  };
  const std::vector<Case> cases = {
      {"a box open until the arrow is released",
       false,
       [](int) { ShowMessage(QStringLiteral("No further"), QStringLiteral("Limit")); },
       {driver.ExpectBox(QStringLiteral("Limit"), QStringLiteral("No further")),
        driver.Answer(MsgResult::OK)},
       1,
       1},
      {"a box answered before the next repeat",
       false,
       [&](int) {
         QTimer::singleShot(20, [&] { answer(); });
         ShowMessage(QStringLiteral("No further"), QStringLiteral("Limit"));
       },
       {},
       1,
       1},
      {"a modal loop that is no box, over while the arrow is held",
       false,
       [](int) { Wait(400); },
       {},
       1,
       0},
      {"a modal loop that is no box, over before the next repeat",
       false,
       [](int) { Wait(20); },
       {},
       1,
       0},
      {"another window takes the activation at the third step",
       false,
       [&](int step) {
         if (step != 3) return;
         other.show();
         other.activateWindow();
       },
       {driver.Act([&] { other.hide(); })},
       3,
       0},
      {"plain steps", true, [](int) {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Rule);
    SpinWindow w(c.Step);
    const int boxesBefore = driver.BoxesShown();
    std::vector<test::Step> steps = {driver.Act([&] {
                                       w.window.show();
                                       w.window.activateWindow();
                                     }),
                                     driver.Hold(QStringLiteral("SpinButton1"), c.Up, 1000)};
    steps.insert(steps.end(), c.Then.begin(), c.Then.end());
    steps.push_back(driver.Act([&] { w.window.close(); }));
    const auto run = driver.Run(steps);
    EXPECT_TRUE(run.Ok) << run.Message.toStdString();
    EXPECT_EQ(driver.BoxesShown() - boxesBefore, c.Boxes);
    if (c.Steps > 0) {
      EXPECT_EQ(w.steps, c.Steps);
    } else {
      EXPECT_GE(w.steps, 4);
      // Released, it steps no more.
      const int released = w.steps;
      Wait(300);
      EXPECT_EQ(w.steps, released);
    }
  }
}

// The keyboard: a tab stop; Up and Right step up, Down and Left down. A held arrow key repeats
// its step until a step shows a box, however the server reports the repeats: one box per
// press, as for a held arrow.
TEST(SpinButton, ArrowKeysStepItAndAHeldKeyShowsOneBoxPerPress) {
  WindowDriver driver;
  SpinWindow w([](int) { ShowMessage(QStringLiteral("No further"), QStringLiteral("Limit")); });
  EXPECT_TRUE(w.spin->focusPolicy() & Qt::TabFocus);
  const auto run = driver.Run(
      {driver.Act([&] { w.window.show(); }), driver.PressKey("SpinButton1", Qt::Key_Up),
       driver.PressKey("SpinButton1", Qt::Key_Right), WindowDriver::Do([&] {
         EXPECT_EQ(w.steps, 2);
         EXPECT_EQ(driver.BoxesShown(), 0);
       }),
       driver.HoldKey("SpinButton1", Qt::Key_Down, test::X11Repeat::UnflaggedPairs, 2000),
       driver.ExpectBox(QStringLiteral("Limit"), QStringLiteral("No further")),
       driver.Answer(MsgResult::OK),
       driver.HoldKey("SpinButton1", Qt::Key_Left, test::X11Repeat::PressesOnly, 2000),
       driver.ExpectBox(QStringLiteral("Limit"), QStringLiteral("No further")),
       driver.Answer(MsgResult::OK), driver.Act([&] { w.window.close(); })});
  EXPECT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_EQ(driver.BoxesShown(), 2);
  EXPECT_EQ(w.steps, 4);
  // Held with no box, a key repeats its step.
  SpinWindow plain([](int) {});
  const auto held =
      driver.Run({driver.Act([&] { plain.window.show(); }),
                  driver.HoldKey("SpinButton1", Qt::Key_Up, test::X11Repeat::FlaggedPairs, 1000),
                  driver.Act([&] { plain.window.close(); })});
  EXPECT_TRUE(held.Ok) << held.Message.toStdString();
  EXPECT_GE(plain.steps, 10);
}

}  // namespace
}  // namespace quarvell
