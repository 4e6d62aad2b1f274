/*
 * Paints a football on a transparent square of any size from a 32-unit grid, and packs four sizes
 * into the program icon.
 */
#include "widgets/ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace quarvell {

QPixmap ProgramPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // One unit of the grid: at size 64, s is 2, so the ball's tips lie 30 pixels from the centre.
  const qreal s = size / 32.0;
  p.translate(size / 2.0, size / 2.0);
  // Turns the ball 35 degrees anticlockwise about the centre.
  p.rotate(-35);
  // The ball: a pointed oval of brown leather.
  QPainterPath ball;
  ball.moveTo(-15 * s, 0);
  ball.quadTo(0, -15 * s, 15 * s, 0);
  ball.quadTo(0, 15 * s, -15 * s, 0);
  p.setPen(QPen(QColor(60, 30, 10), 1.2 * s));
  p.setBrush(QColor(139, 69, 19));
  p.drawPath(ball);
  // The laces.
  p.setPen(QPen(Qt::white, 1.4 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-5 * s, 0), QPointF(5 * s, 0));
  for (int i = -2; i <= 2; ++i)
    p.drawLine(QPointF(i * 2.2 * s, -2 * s), QPointF(i * 2.2 * s, 2 * s));
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramPicture(size));
  return icon;
}

}  // namespace quarvell
