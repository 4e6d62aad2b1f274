/*
 * Draws a one-pixel highlight-coloured frame round a widget that has the keyboard focus.
 */
#include "platform/qt/focus_mark.h"

#include <QPainter>
#include <QWidget>

namespace quarvell {

void PaintFocusMark(QWidget& widget) {
  if (!widget.hasFocus()) return;
  QPainter painter(&widget);
  painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 1));
  painter.setBrush(Qt::NoBrush);
  // Shrinking by one pixel keeps the right and bottom lines inside the widget.
  painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

}  // namespace quarvell
