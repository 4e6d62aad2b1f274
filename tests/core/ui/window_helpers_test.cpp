/*
 * Tests the window helpers: stepping a week shown in a label or line edit with beeps at the
 * limits, centring a form on its screen with an optional upward offset in twips, selecting all of
 * a line edit's text, and overriding the reported colour count.
 */
#include "core/ui/window_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "core/program_state.h"
#include "platform/qt/pointer_and_sound.h"

namespace quarvell {

TEST(WeekStepping, TheLabelAndTheCurrentWeekMoveTogether) {
  ProgramState state;
  state.CurrentWeek = 6;
  QLabel label(QStringLiteral("6"));
  // The label is rewritten with a leading space, so 6 stepped down reads " 5", and CurrentWeek
  // follows it.
  EXPECT_TRUE(StepCurrentWeek(state, &label, -1));
  EXPECT_EQ(label.text(), " 5");
  EXPECT_EQ(state.CurrentWeek, 5);
  EXPECT_TRUE(StepCurrentWeek(state, &label, +1));
  EXPECT_EQ(label.text(), " 6");
  EXPECT_EQ(state.CurrentWeek, 6);

  // A local week leaves the current week alone.
  QLabel start(QStringLiteral("1"));
  int startWeek = 1;
  EXPECT_TRUE(StepLocalWeek(&start, startWeek, +1));
  EXPECT_EQ(startWeek, 2);
  EXPECT_EQ(state.CurrentWeek, 6);
}

TEST(WeekStepping, LimitsBeepOrStaySilent) {
  ProgramState state;
  QLineEdit box(QStringLiteral("21"));
  const int beeps = BeepCount();
  // At 21 a step up fails, beeps once and leaves the text alone. The Plain form writes the week
  // with no leading space, as "20" shows.
  EXPECT_FALSE(StepCurrentWeek(state, &box, +1, {WeekTextForm::Plain}));
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(box.text(), "21");
  EXPECT_TRUE(StepCurrentWeek(state, &box, -1, {WeekTextForm::Plain}));
  EXPECT_EQ(box.text(), "20");

  QLabel label(QStringLiteral("1"));
  WeekStepOptions silentAtOne;
  silentAtOne.BeepAtLow = false;
  int week = 1;
  EXPECT_FALSE(StepLocalWeek(&label, week, -1, silentAtOne));
  EXPECT_EQ(BeepCount(), beeps + 1);
  box.setText(QStringLiteral("x"));  // a typed text that is no week does not step
  EXPECT_FALSE(StepCurrentWeek(state, &box, +1));
  EXPECT_EQ(BeepCount(), beeps + 2);
}

TEST(WindowPlacement, CentredAndRaised) {
  QWidget form;
  form.resize(300, 200);
  CenterForm(&form);
  const QRect screen = form.screen()->geometry();
  EXPECT_EQ(form.pos(), QPoint(screen.left() + (screen.width() - 300) / 2, screen.top() + (screen.height() - 200) / 2));
  const QPoint centred = form.pos();
  CenterForm(&form, 300);  // 300 twips: 20 pixels at 96 dots an inch
  // The offset lifts the form by the twips converted to pixels. 1440 twips make one inch, so
  // converting them gives the logical DPI.
  EXPECT_EQ(form.pos(), centred - QPoint(0, TwipsToPixelsY(300, &form)));
  EXPECT_EQ(TwipsToPixelsX(1440, &form), form.logicalDpiX());
}

TEST(SelectAllText, SelectsTheWholeText) {
  QLineEdit box(QStringLiteral("Pick Sheets are due"));
  SelectAllText(&box);
  EXPECT_EQ(box.selectedText(), box.text());
}

TEST(ColorCount, TestsSetIt) {
  SetColorCountOverride(256);
  EXPECT_EQ(GetColorCount(), 256);
  SetColorCountOverride(0);
  EXPECT_GE(GetColorCount(), 256);
}

}  // namespace quarvell
