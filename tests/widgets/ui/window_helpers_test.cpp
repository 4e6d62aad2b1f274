#include "widgets/ui/window_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"

namespace quarvell {

TEST(WeekStepping, TheLabelAndTheCurrentWeekMoveTogether) {
  ProgramState state;
  state.CurrentWeek = 6;
  QLabel label(QStringLiteral("6"));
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
  EXPECT_EQ(form.pos(), QPoint(screen.left() + (screen.width() - 300) / 2,
                               screen.top() + (screen.height() - 200) / 2));
  const QPoint centred = form.pos();
  CenterForm(&form, 300);  // 300 twips: 20 pixels at 96 dots an inch
  EXPECT_EQ(form.pos(), centred - QPoint(0, TwipsToPixelsY(300, &form)));
  EXPECT_EQ(TwipsToPixelsX(1440, &form), form.logicalDpiX());
}

TEST(SelectAllText, TheBoxSelectsItsWholeTextWhenItGetsTheFocus) {
  QWidget form;
  auto* other = new QLineEdit(QStringLiteral("other"), &form);
  auto* box = new QLineEdit(QStringLiteral("Pick Sheets are due"), &form);
  box->move(0, 40);
  SelectAllTextOnFocus(box);
  form.show();
  QApplication::setActiveWindow(&form);
  other->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(box->hasSelectedText());

  box->setFocus(Qt::TabFocusReason);  // tabbed into
  QApplication::processEvents();
  EXPECT_EQ(box->selectedText(), box->text());

  // Clicked into: the press would place the caret, yet the whole text ends up selected.
  other->setFocus();
  box->deselect();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(box->selectedText(), box->text());
}

TEST(ColorCount, TwoToTheScreensBitsPerPixel) {
  // Held in a long: a 32-bit display has 2^32 colours, not 0 or a negative count.
  const int depth = QGuiApplication::primaryScreen()->depth();
  ASSERT_GT(depth, 0);
  EXPECT_EQ(GetColorCount(), 1L << depth);
  EXPECT_GT(GetColorCount(), 256);  // the gradients are painted
}

}  // namespace quarvell
