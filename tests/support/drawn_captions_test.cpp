// The window walk's judge of captions against controls that draw their captions as given,
// without the fitting style: it must report every line that runs out of the control's room or
// out of sight, and none that stands inside both.
#include "support/drawn_captions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <functional>

namespace quarvell::test {
namespace {

QFont Described() { return QFont(QStringLiteral("Arial"), 10, QFont::Bold); }

template <class Control>
Control* Placed(Control* control, const QRect& where) {
  control->setFont(Described());
  control->setGeometry(where);
  return control;
}

// The one line the control draws, the control drawn as it stands.
DrawnLine OnlyLine(QWidget* control) {
  const std::vector<DrawnLine> lines = DrawnLines(control);
  EXPECT_EQ(lines.size(), 1u) << control->metaObject()->className();
  return lines.empty() ? DrawnLine{} : lines.front();
}

// A boxed label just wide enough for its text to end on the box's line: the text is inside the
// control but not inside its contents.
QLabel* TextOnItsBorder(QWidget& window) {
  auto* label = Placed(new QLabel(QStringLiteral("Total Points"), &window), {10, 10, 300, 24});
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->resize(static_cast<int>(std::ceil(OnlyLine(label).Box.right())), label->height());
  return label;
}

// A drop-down list showing a line that ends over its arrow, inside the control.
QComboBox* LineUnderItsArrow(QWidget& window) {
  auto* list = Placed(new QComboBox(&window), {10, 10, 200, 24});
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QRect arrow =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
  QString line = QStringLiteral("Week");
  list->addItem(line);
  while (OnlyLine(list).Box.right() < arrow.center().x()) {
    line += QLatin1Char('i');
    list->setItemText(0, line);
  }
  return list;
}

struct JudgeCase {
  const char* What;
  // Makes the control in a window 400 pixels wide, placed and with its font and text.
  std::function<QWidget*(QWidget& window)> Make;
  bool Overflows;
  bool InsideTheControl;  // whether the line stands inside the control's own rectangle
};

TEST(CaptionJudge, ReportsEveryLineOutOfItsRoomOrOutOfSight) {
  const JudgeCase cases[] = {
      {"a label too narrow",
       [](QWidget& w) {
         return Placed(new QLabel(QStringLiteral("A caption far too long"), &w), {10, 10, 60, 20});
       },
       true, false},
      {"a boxed label whose text ends on its line", TextOnItsBorder, true, true},
      {"a label cut by its parent",
       [](QWidget& w) {
         return Placed(new QLabel(QStringLiteral("Standings"), &w), {350, 10, 200, 20});
       },
       true, true},
      {"a label cut by its parent's parent",
       [](QWidget& w) {
         auto* panel = new QWidget(&w);
         panel->setGeometry(200, 40, 400, 100);  // its right half beyond the window
         return Placed(new QLabel(QStringLiteral("Season Standings"), panel), {120, 10, 200, 20});
       },
       true, true},
      {"a label half under a list drawn over it",
       [](QWidget& w) {
         QLabel* label = Placed(new QLabel(QStringLiteral("Standings"), &w), {10, 10, 200, 20});
         (new QListWidget(&w))->setGeometry(40, 0, 100, 100);
         return label;
       },
       true, true},
      {"a frame narrower than its caption",
       [](QWidget& w) {
         return Placed(new QGroupBox(QStringLiteral("Determine Pool Winners By"), &w),
                       {10, 10, 90, 80});
       },
       true, false},
      {"a drop-down list showing a line that runs under its arrow", LineUnderItsArrow, true, true},
      {"a label whose parent cuts only the blank after its text",
       [](QWidget& w) {
         return Placed(new QLabel(QStringLiteral("Week"), &w), {330, 10, 200, 20});
       },
       false, true},
      {"a frame whose caption fits",
       [](QWidget& w) {
         return Placed(new QGroupBox(QStringLiteral("Week"), &w), {10, 10, 200, 80});
       },
       false, true},
      {"a drop-down list showing a short line",
       [](QWidget& w) {
         auto* list = Placed(new QComboBox(&w), {10, 10, 200, 24});
         list->addItem(QStringLiteral("Week 5"));
         return list;
       },
       false, true},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.What);
    QWidget window;
    window.resize(400, 200);
    QWidget* control = c.Make(window);
    window.show();
    QApplication::processEvents();

    const DrawnLine line = OnlyLine(control);
    EXPECT_EQ(QRectF(control->rect()).contains(line.Box), c.InsideTheControl)
        << line.Box.left() << ".." << line.Box.right() << " in " << control->width();
    const std::vector<std::string> overflows = CaptionOverflows(control);
    EXPECT_EQ(!overflows.empty(), c.Overflows)
        << (overflows.empty() ? "no overflow" : overflows.front());
  }
}

}  // namespace
}  // namespace quarvell::test
