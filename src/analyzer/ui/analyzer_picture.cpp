/*
 * Draws the analyzer's decorative picture into a pixmap of the requested size: a framed chalkboard
 * with a grid, a rising chalk line of points, a tilted football with laces, and a percent sign.
 * Every position, font size and pen width is a fraction of the board or pixmap size, so the
 * drawing scales with the label it fills.
 */
#include "analyzer/ui/analyzer_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace quarvell {

QPixmap AnalyzerPicture(int widthPx, int heightPx) {
  // A zero or negative size is raised to 1 pixel, because a null pixmap cannot be painted on.
  QPixmap pixmap(std::max(widthPx, 1), std::max(heightPx, 1));
  const qreal w = pixmap.width(), h = pixmap.height();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  // A dark green chalkboard in a wooden frame, with a faint grid.
  p.fillRect(QRectF(0, 0, w, h), QColor(120, 80, 40));
  // The frame is a 24th of the shorter side but at least 2 pixels; e.g. a 160 by 160 pixmap gets a
  // frame of about 6.7.
  const qreal edge = std::max<qreal>(2, std::min(w, h) / 24);
  const QRectF board(edge, edge, w - 2 * edge, h - 2 * edge);
  p.fillRect(board, QColor(24, 70, 48));
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  for (int i = 1; i < 6; ++i) {
    p.drawLine(QPointF(board.left(), board.top() + board.height() * i / 6),
               QPointF(board.right(), board.top() + board.height() * i / 6));
    p.drawLine(QPointF(board.left() + board.width() * i / 6, board.top()),
               QPointF(board.left() + board.width() * i / 6, board.bottom()));
  }

  // A chalk line of percentages rising to the right, its points marked.
  const std::array<qreal, 6> points{0.78, 0.62, 0.70, 0.48, 0.40, 0.22};
  QPainterPath line;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The six points run from 8% to 92% of the width (0.08 + 0.168 × 5 = 0.92). Smaller fractions
    // lie higher on the board, so the values falling from 0.78 to 0.22 make the line rise to the
    // right.
    const QPointF at(board.left() + board.width() * (0.08 + 0.168 * static_cast<qreal>(i)),
                     board.top() + board.height() * points[i]);
    if (i == 0)
      line.moveTo(at);
    else
      line.lineTo(at);
  }
  p.setPen(QPen(QColor(255, 240, 120), std::max<qreal>(2, w / 50), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);

  // A football across the lower left, with its laces.
  const QPointF centre(board.left() + board.width() * 0.42, board.top() + board.height() * 0.70);
  const qreal rx = board.width() * 0.30, ry = board.height() * 0.16;
  // save and restore confine the translation and rotation to the football, so the percent sign
  // below is placed in unrotated board coordinates.
  p.save();
  p.translate(centre);
  p.rotate(-25);
  p.setPen(QPen(QColor(60, 30, 10), std::max<qreal>(1.5, w / 80)));
  p.setBrush(QColor(140, 70, 30));
  p.drawEllipse(QPointF(0, 0), rx, ry);
  p.setPen(QPen(Qt::white, std::max<qreal>(1.5, w / 90), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-rx * 0.35, 0), QPointF(rx * 0.35, 0));
  for (int i = -3; i <= 3; ++i)
    p.drawLine(QPointF(rx * 0.1 * i, -ry * 0.25), QPointF(rx * 0.1 * i, ry * 0.25));
  p.restore();

  // "%" in chalk at the top left.
  QFont font(QStringLiteral("Times New Roman"));
  // The glyph is a fifth of the pixmap height, at least 8 pixels.
  font.setPixelSize(std::max(8, static_cast<int>(h / 5)));
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(235, 235, 235));
  p.drawText(QRectF(board.left() + board.width() * 0.06, board.top(), board.width() * 0.4,
                    board.height() * 0.35),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%"));
  return pixmap;
}

}  // namespace quarvell
