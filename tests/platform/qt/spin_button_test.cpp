#include "platform/qt/spin_button.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "platform/qt/message_box.h"
#include "support/window_driver.h"

namespace quarvell {
namespace {

using test::WindowDriver;

// A window with one spin button whose step does what the test gives it.
struct SpinWindow {
  explicit SpinWindow(std::function<void()> step) {
    window.setObjectName(QStringLiteral("SpinWindow"));
    spin = new SpinButton(&window);
    spin->setObjectName(QStringLiteral("SpinButton1"));
    spin->setFixedHeight(40);
    QObject::connect(spin, &SpinButton::spinDown, [this, step] {
      ++steps;
      step();
    });
    QObject::connect(spin, &SpinButton::spinUp, [this] { ++steps; });
  }
  QDialog window;
  SpinButton* spin = nullptr;
  int steps = 0;
};

// A held arrow repeats its step, but a step that shows a box or runs another modal loop ends
// the repeat: one step and at most one box per press however long it is held.
TEST(SpinButton, AHeldArrowRepeatsUntilAStepShowsABoxOrRunsAModalLoop) {
  WindowDriver driver;
  {
    SpinWindow w([] { ShowMessage(QStringLiteral("No further"), QStringLiteral("Limit")); });
    const auto run =
        driver.Run({driver.Act([&] { w.window.show(); }),
                    driver.Hold(QStringLiteral("SpinButton1"), false, 1000),
                    driver.ExpectBox(QStringLiteral("Limit"), QStringLiteral("No further")),
                    driver.Answer(MsgResult::OK), driver.Act([&] { w.window.close(); })});
    EXPECT_TRUE(run.Ok) << run.Message.toStdString();
    EXPECT_EQ(driver.BoxesShown(), 1);
    EXPECT_EQ(w.steps, 1);
  }
  {
    // A modal loop that ends on its own before the arrow is released.
    SpinWindow w([] {
      QEventLoop loop;
      QTimer::singleShot(400, &loop, &QEventLoop::quit);
      loop.exec();
    });
    const auto run = driver.Run({driver.Act([&] { w.window.show(); }),
                                 driver.Hold(QStringLiteral("SpinButton1"), false, 1000),
                                 driver.Act([&] { w.window.close(); })});
    EXPECT_TRUE(run.Ok) << run.Message.toStdString();
    EXPECT_EQ(w.steps, 1);
  }
  {
    // Plain steps repeat while the arrow is held (after the first delay), and end with it.
    SpinWindow w([] {});
    const auto run = driver.Run({driver.Act([&] { w.window.show(); }),
                                 driver.Hold(QStringLiteral("SpinButton1"), true, 1000),
                                 driver.Act([&] { w.window.close(); })});
    EXPECT_TRUE(run.Ok) << run.Message.toStdString();
    EXPECT_GE(w.steps, 4);
    const int released = w.steps;
    QEventLoop later;
    QTimer::singleShot(300, &later, &QEventLoop::quit);
    later.exec();
    EXPECT_EQ(w.steps, released);
  }
}

// The keyboard: a tab stop; Up and Right step up, Down and Left down. A held arrow key repeats
// its step until a step shows a box, however the server reports the repeats: one box per
// press, as for a held arrow.
TEST(SpinButton, ArrowKeysStepItAndAHeldKeyShowsOneBoxPerPress) {
  WindowDriver driver;
  SpinWindow w([] { ShowMessage(QStringLiteral("No further"), QStringLiteral("Limit")); });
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
  SpinWindow plain([] {});
  const auto held =
      driver.Run({driver.Act([&] { plain.window.show(); }),
                  driver.HoldKey("SpinButton1", Qt::Key_Up, test::X11Repeat::FlaggedPairs, 1000),
                  driver.Act([&] { plain.window.close(); })});
  EXPECT_TRUE(held.Ok) << held.Message.toStdString();
  EXPECT_GE(plain.steps, 10);
}

}  // namespace
}  // namespace quarvell
