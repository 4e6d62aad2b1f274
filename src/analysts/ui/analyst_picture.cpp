/*
 * Paints the analyst picture into a pixmap of the given pixel size: a green gradient field with
 * faint yard lines, four alternating gold and pale bars, and a magnifying glass over the right
 * side. Every position and size is a fraction of the width or height, so the drawing scales with
 * the size asked for.
 */
#include "analysts/ui/analyst_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>

namespace quarvell {

QPixmap AnalystPicture(int widthPx, int heightPx) {
  QPixmap pixmap(widthPx, heightPx);
  const qreal w = widthPx, h = heightPx;
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  // A field of grass with yard lines.
  QLinearGradient grass(0, 0, 0, h);
  grass.setColorAt(0, QColor(40, 130, 50));
  grass.setColorAt(1, QColor(20, 90, 30));
  p.fillRect(QRectF(0, 0, w, h), grass);
  // The pen is w/60 wide with a floor of one pixel, so narrow pictures still show the four yard
  // lines at each fifth of the width.
  p.setPen(QPen(QColor(255, 255, 255, 90), std::max<qreal>(1, w / 60)));
  for (int i = 1; i < 5; ++i) p.drawLine(QPointF(w * i / 5, 0), QPointF(w * i / 5, h));

  // Four bars of a record rising to the right.
  const std::array<qreal, 4> heights{0.30, 0.48, 0.40, 0.70};
  const qreal bar = w / 9;
  p.setPen(QPen(QColor(0, 0, 60), 1));
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // Bars are w/9 wide and start 1.5 bar widths apart; for w = 90 the lefts are 9, 24, 39 and 54.
    const qreal left = w * 0.10 + static_cast<qreal>(i) * bar * 1.5;
    const qreal top = h * (0.9 - heights[i]);
    p.setBrush(i % 2 == 0 ? QColor(255, 215, 0) : QColor(230, 230, 255));
    p.drawRect(QRectF(left, top, bar, h * 0.9 - top));
  }

  // A magnifying glass over the last bars.
  const qreal r = std::min(w, h) * 0.22;
  const QPointF centre(w * 0.66, h * 0.40);
  p.setBrush(QColor(200, 230, 255, 110));
  p.setPen(QPen(QColor(60, 40, 20), std::max<qreal>(2, r / 4)));
  p.drawEllipse(centre, r, r);
  p.setPen(QPen(QColor(60, 40, 20), std::max<qreal>(3, r / 2.5), Qt::SolidLine, Qt::RoundCap));
  // The handle starts at 0.72r along the diagonal, about 1.02r from the centre and so just outside
  // the rim, and runs out to 1.6r.
  p.drawLine(centre + QPointF(r * 0.72, r * 0.72), centre + QPointF(r * 1.6, r * 1.6));
  return pixmap;
}

}  // namespace quarvell
