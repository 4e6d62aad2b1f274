/*
 * Gives a window a plain background colour and, where the display shows more than 256 colours, a
 * gradient painted under the window's own drawing.
 */
#include "widgets/ui/window_background.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/qt/pointer_and_sound.h"
#include "widgets/ui/background_painter.h"

namespace quarvell {
namespace {

// Draws the gradient when the window is painted, before its own drawing.
class GradientBack : public QObject {
 public:
  GradientBack(QWidget* window, Rgb from, Rgb to, GradientStyle style)
      : QObject(window), from_(from), to_(to), style_(style) {}

  // Returning false lets the paint event go on to the window, so its own drawing lands on top of
  // the gradient.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* window = static_cast<QWidget*>(watched);
      QPainter painter(window);
      PaintGradient(window, painter, from_, to_, style_);
    }
    return false;
  }

 private:
  Rgb from_, to_;
  GradientStyle style_;
};

}  // namespace

void SetWindowBackground(QWidget* window, QColor plain, Rgb from, Rgb to, GradientStyle style) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, plain);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  // The filter is parented to the window, so it is deleted with it.
  if (GetColorCount() > 256) window->installEventFilter(new GradientBack(window, from, to, style));
}

}  // namespace quarvell
