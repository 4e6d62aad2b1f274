/*
 * Paints gradients and background schemes. A gradient comes as boxes laid out in an abstract scale
 * (twips for a widget), each mapped onto the pixel area by per-axis factors and then filled or
 * outlined inside its own edges. A scheme either hands its two colours to that gradient or paints
 * 256 colour bands down the area.
 */
#include "widgets/ui/background_painter.h"

#include <QPainter>
#include <QWidget>

#include "widgets/ui/window_helpers.h"

namespace quarvell {

void PaintGradient(QPainter& painter, const QRectF& area, QSizeF scale, Rgb from, Rgb to,
                   GradientStyle style, qreal penWidth) {
  // A zero or negative scale would make the factors below divide by zero, so nothing is drawn.
  if (scale.width() <= 0 || scale.height() <= 0) return;
  // Example: an area 400 pixels wide on a scale of 6000 units gives sx = 1/15, so a box edge at
  // 1500 units lands at 100 pixels.
  const qreal sx = area.width() / scale.width();
  const qreal sy = area.height() / scale.height();
  // The hint, pen and brush set below are put back for the caller by restore().
  painter.save();
  // Without antialiasing, box edges are not blended with their neighbours.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const GradientBox& box : GradientBoxes(scale.width(), scale.height(), from, to, style)) {
    const QRectF r(QPointF(area.left() + box.X1 * sx, area.top() + box.Y1 * sy),
                   QPointF(area.left() + box.X2 * sx, area.top() + box.Y2 * sy));
    const QColor color = ToQColor(box.Color);
    if (box.Filled) {
      // normalized() lets a box given with its corners swapped still fill.
      painter.fillRect(r.normalized(), color);
    } else {
      // An inside-solid pen: the outline stays within the box.
      const qreal half = penWidth / 2;
      painter.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(Qt::NoBrush);
      // Inset by half the pen on each side: with a pen of 2, the stroke runs 1 pixel inside, so
      // its outer edge lies on the box's edge.
      painter.drawRect(r.normalized().adjusted(half, half, -half, -half));
    }
  }
  painter.restore();
}

void PaintGradient(QWidget* target, QPainter& painter, Rgb from, Rgb to, GradientStyle style) {
  // The widget's pixel size converted to twips serves as the scale, so the boxes fill the whole
  // widget.
  const QSizeF twips(PixelsToTwipsX(target->width(), target),
                     PixelsToTwipsY(target->height(), target));
  PaintGradient(painter, QRectF(target->rect()), twips, from, to, style, 1);
}

bool PaintScheme(QPainter& painter, const QRectF& area, QSizeF outerTwips, int scheme) {
  const BackgroundScheme* s = FindBackgroundScheme(scheme);
  // An unknown scheme draws nothing and returns false.
  if (!s) return false;
  if (!s->Banded) {
    PaintGradient(painter, area, outerTwips, s->GradientFrom, s->GradientTo, s->Style, 2);
    return true;
  }
  // 256 bands of 2 units in a height of 512 units; each reaches past the right edge.
  const qreal unit = area.height() / 512;
  for (int i = 0; i < 256; ++i) {
    const QRectF band(QPointF(area.left(), area.top() + 2 * i * unit),
                      QPointF(area.right() + 1, area.top() + (2 * i + 2) * unit));
    painter.fillRect(band, ToQColor(BandColor(scheme, i)));
  }
  return true;
}

}  // namespace quarvell
