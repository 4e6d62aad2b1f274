/*
 * Checks that a control given to FitCaptionWhenDrawn draws each line of its text inside its room,
 * at a smaller font only where the text would not fit, and never changes the control's own font or
 * asks for a new layout. Each case builds one control in a fresh window, shows and repaints it,
 * then inspects the lines recorded by the drawn-captions support. A second test checks that the
 * fitted size is the largest quarter point that fits: an unfitted copy drawn a quarter point
 * larger must overflow.
 */
#include "widgets/ui/caption_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

#include "support/drawn_captions.h"
#include "widgets/ui/form_builder.h"

namespace quarvell {
namespace {

// Counts the font changes and relayouts a control is sent.
class FontChanges : public QObject {
 public:
  // Returns false so every event still reaches the control; a nonzero Count means fitting touched
  // the font or forced a relayout.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutRequest) ++Count;
    return false;
  }
  int Count = 0;
};

struct FitCase {
  const char* What;
  // Makes the control in the window, placed and with its font and text.
  std::function<QWidget*(QWidget& window)> Make;
  // Whether each drawn line is expected below the described point size.
  bool DrawnSmaller;
};

QFont Described() { return QFont(QStringLiteral("Arial"), 10, QFont::Bold); }

template <class Control>
Control* Placed(Control* control, const QRect& where) {
  // The font and rectangle are set before the control is registered, and the control is returned
  // so each case lambda can hand it straight back.
  control->setFont(Described());
  control->setGeometry(where);
  FitCaptionWhenDrawn(control);
  return control;
}

QComboBox* LongList(QWidget& window, int width, int current) {
  auto* list = new QComboBox(&window);
  QStringList lines;
  for (int i = 0; i < 30000; ++i)
    lines << (i % 1000 == 999 ? QString(30, QLatin1Char('W')) : QStringLiteral("Line %1").arg(i));
  list->addItems(lines);
  list->setCurrentIndex(current);
  return Placed(list, {10, 10, width, 24});
}

// Every line a fitted control draws stands in its room, smaller than its font only where the
// text does not fit; the control keeps its font and is not laid out again.
TEST(CaptionFit, DrawnSmallerOnlyWhereTheTextDoesNotFitAndTheFontStays) {
  const FitCase cases[] = {
      {"a label that fits",
       [](QWidget& w) {
         return Placed(new QLabel(QStringLiteral("Week"), &w), {10, 10, 200, 20});
       },
       false},
      {"a label too narrow",
       [](QWidget& w) {
         return Placed(new QLabel(QStringLiteral("A caption far too long"), &w), {10, 10, 60, 20});
       },
       true},
      {"a label cut off by its parent",
       [](QWidget& w) {
         // At x 340 in a 400-wide window, only 60 of the label's 200 pixels lie inside its parent,
         // so the caption must fit that visible part.
         return Placed(new QLabel(QStringLiteral("Standings"), &w), {340, 10, 200, 20});
       },
       true},
      {"a frame whose caption stands on its line, as the windows build it",
       [](QWidget& w) {
         QGroupBox* frame =
             FormBuilder(&w).Frame("frSpreads", QStringLiteral("Point Spreads"),
                                   {120, 270, 3600, 1290}, {.Points = 8.25, .Bold = true});
         CaptionOnFrameLine(frame);
         return frame;
       },
       false},
      {"a frame narrower than its caption",
       [](QWidget& w) {
         return Placed(new QGroupBox(QStringLiteral("Determine Pool Winners By"), &w),
                       {10, 10, 90, 80});
       },
       true},
      {"a long list showing a line that fits", [](QWidget& w) { return LongList(w, 200, 0); },
       false},
      {"a long list showing a line too wide", [](QWidget& w) { return LongList(w, 200, 999); },
       true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.What);
    QWidget window;
    window.resize(400, 200);
    QWidget* control = c.Make(window);
    // Read before showing, so that a font changed by fitting fails the final comparison as well as
    // the filter count.
    const double described = control->font().pointSizeF();
    FontChanges changes;
    // Installed before the window is shown, so events from the first show, layout and paint are
    // all counted.
    control->installEventFilter(&changes);
    window.show();
    QApplication::processEvents();
    // Forces a synchronous paint so the drawn lines are recorded before they are read.
    control->repaint();

    const std::vector<test::DrawnLine> lines = test::DrawnLines(control);
    ASSERT_FALSE(lines.empty());
    for (const test::DrawnLine& line : lines) {
      EXPECT_TRUE(test::LineFits(control, line)) << line.Text.toStdString();
      EXPECT_EQ(line.Font.pointSizeF() < described, c.DrawnSmaller)
          << line.Text.toStdString() << " at " << line.Font.pointSizeF();
    }
    EXPECT_EQ(control->font().pointSizeF(), described);
    EXPECT_EQ(changes.Count, 0);
  }
}

// A caption drawn smaller is drawn at the largest quarter point that fits: the same control
// drawn as given a quarter point larger than the fitted caption overflows its room.
TEST(CaptionFit, DrawnAtTheLargestQuarterPointThatFits) {
  const QString caption = QStringLiteral("Determine Pool Winners By");
  QWidget window;
  window.resize(400, 100);
  window.show();
  // Twelve widths from 100 to 166 in steps of 6, each narrower than the bold 10-point caption.
  for (int width = 100; width <= 166; width += 6) {
    SCOPED_TRACE(width);
    QLabel* fitted = Placed(new QLabel(caption, &window), {10, 10, width, 20});
    // Not registered for fitting, so it draws at exactly the font it is given.
    auto* given = new QLabel(caption, &window);
    given->setGeometry(10, 40, width, 20);
    given->show();
    fitted->show();
    QApplication::processEvents();

    const std::vector<test::DrawnLine> lines = test::DrawnLines(fitted);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_LT(lines[0].Font.pointSizeF(), Described().pointSizeF());
    EXPECT_TRUE(test::LineFits(fitted, lines[0])) << lines[0].Font.pointSizeF();
    QFont larger = Described();
    // For example, a caption fitted at 7.5 pt gives a copy at 7.75 pt, which must overflow the
    // same width.
    larger.setPointSizeF(lines[0].Font.pointSizeF() + 0.25);
    given->setFont(larger);
    EXPECT_FALSE(test::CaptionOverflows(given).empty())
        << "fits at " << larger.pointSizeF() << " pt, drawn at " << lines[0].Font.pointSizeF();
    // Both labels are deleted so that the next width's pair starts fresh in the same window.
    delete fitted;
    delete given;
  }
}

}  // namespace
}  // namespace quarvell
