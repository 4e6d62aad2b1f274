/*
 * Draws a one-colour shield into a transparent pixmap: an outlined path, then a translucent band,
 * then bold white text centred over the band. Every coordinate is a fraction of the requested
 * width and height, so the drawing scales with the size the caller asks for.
 */
#include "nfl/ui/nfl_badge.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace quarvell {

QPixmap ShieldBadge(const QString& text, const QColor& fill, int widthPx, int heightPx) {
  QPixmap pixmap(widthPx, heightPx);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The rim is a 24th of the width but never under 2 pixels, so 96 pixels wide gives a 4-pixel rim
  // and 30 wide gives 2. Shape points are inset by the rim, which keeps the thick outline inside
  // the pixmap.
  const qreal w = widthPx, h = heightPx, rim = std::max<qreal>(2, w / 24);
  // A flat top with rounded shoulders, sides running down into a point.
  QPainterPath shield;
  shield.moveTo(rim, rim + h * 0.06);
  shield.quadTo(w / 2, rim - h * 0.02, w - rim, rim + h * 0.06);
  shield.lineTo(w - rim, h * 0.55);
  shield.quadTo(w - rim, h * 0.8, w / 2, h - rim);
  shield.quadTo(rim, h * 0.8, rim, h * 0.55);
  shield.closeSubpath();
  p.setPen(QPen(fill.darker(170), rim));
  p.setBrush(fill);
  p.drawPath(shield);
  // A white band behind the text.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRect(QRectF(rim * 2, h * 0.34, w - rim * 4, h * 0.26));
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  // The text is 24% of the height and is drawn in a rect from 30% to 64% of the height, so it sits
  // across the band, which runs from 34% to 60%.
  font.setPixelSize(static_cast<int>(h * 0.24));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, h * 0.3, w, h * 0.34), Qt::AlignCenter, text);
  return pixmap;
}

}  // namespace quarvell
