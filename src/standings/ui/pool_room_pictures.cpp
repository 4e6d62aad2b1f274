/*
 * Paints the four pool-room pictures as square pixmaps. DrawRoomPicture makes a transparent
 * pixmap, turns on antialiasing and scales the painter so the 32-unit grid fills the pixmap. Each
 * Draw function then paints in grid units with its own pens and brushes. Example: a size of 64
 * gives a scale of 2.
 */
#include "standings/ui/pool_room_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace quarvell {
namespace {

// Drawn on a 32 by 32 grid and scaled to the size asked for.
void DrawCup(QPainter& p) {
  p.setPen(QPen(QColor(140, 100, 0), 1.2));
  p.setBrush(QColor(240, 190, 30));
  QPainterPath bowl;
  bowl.moveTo(8, 5);
  bowl.lineTo(24, 5);
  bowl.cubicTo(24, 15, 20, 19, 16, 19);
  bowl.cubicTo(12, 19, 8, 15, 8, 5);
  p.drawPath(bowl);
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree. A 180-degree sweep starting at 90 draws the left
  // handle; one starting at 270 draws the right.
  p.drawArc(QRectF(3, 7, 7, 7), 90 * 16, 180 * 16);
  p.drawArc(QRectF(22, 7, 7, 7), 270 * 16, 180 * 16);
  p.setBrush(QColor(240, 190, 30));
  p.drawRect(QRectF(14.5, 19, 3, 5));
  p.drawRect(QRectF(10, 24, 12, 3));
  p.setBrush(QColor(110, 70, 20));
  p.drawRect(QRectF(8, 27, 16, 3));
}

void DrawRainCloud(QPainter& p) {
  p.setPen(QPen(QColor(70, 70, 90), 1.2));
  p.setBrush(QColor(150, 155, 170));
  QPainterPath cloud;
  cloud.addEllipse(QRectF(4, 9, 12, 10));
  cloud.addEllipse(QRectF(10, 4, 14, 14));
  cloud.addEllipse(QRectF(18, 9, 11, 10));
  cloud.addRect(QRectF(9, 13, 15, 6));
  // simplified() merges the overlapping ellipses and the rectangle into one outline, so the inner
  // edges are not stroked.
  p.drawPath(cloud.simplified());
  p.setPen(QPen(QColor(40, 90, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
  // Each drop runs 2 units left for 6 units down, so the rain slants.
  for (const double x : {9.0, 15.0, 21.0}) p.drawLine(QPointF(x, 22), QPointF(x - 2, 28));
}

void DrawFlame(QPainter& p) {
  p.setPen(QPen(QColor(170, 40, 0), 1.2));
  p.setBrush(QColor(235, 80, 20));
  QPainterPath outer;
  outer.moveTo(16, 2);
  outer.cubicTo(20, 10, 27, 14, 25, 22);
  outer.cubicTo(24, 27, 20, 30, 16, 30);
  outer.cubicTo(11, 30, 7, 27, 7, 21);
  outer.cubicTo(7, 15, 12, 13, 12, 8);
  outer.cubicTo(14, 10, 15, 12, 14, 15);
  outer.cubicTo(17, 12, 17, 7, 16, 2);
  p.drawPath(outer);
  // The inner flame has no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 60));
  QPainterPath inner;
  inner.moveTo(16, 14);
  inner.cubicTo(19, 19, 21, 21, 20, 25);
  inner.cubicTo(19, 28, 13, 28, 12, 25);
  inner.cubicTo(11, 21, 15, 19, 16, 14);
  p.drawPath(inner);
}

void DrawMoon(QPainter& p) {
  p.setPen(QPen(QColor(150, 130, 20), 1.2));
  p.setBrush(QColor(250, 225, 90));
  QPainterPath full;
  full.addEllipse(QRectF(4, 4, 24, 24));
  QPainterPath bite;
  bite.addEllipse(QRectF(11, 1, 22, 22));
  // Taking the offset circle out of the full disc leaves a crescent.
  p.drawPath(full.subtracted(bite));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 225, 90));
  for (const QPointF& star : {QPointF(25, 24), QPointF(29, 15)}) p.drawEllipse(star, 1.3, 1.3);
}

}  // namespace

QPixmap DrawRoomPicture(RoomPicture picture, int sizePx) {
  QPixmap pixmap(sizePx, sizePx);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(sizePx / 32.0, sizePx / 32.0);
  // A value outside the four cases leaves the pixmap transparent.
  switch (picture) {
    case RoomPicture::Cup:
      DrawCup(p);
      break;
    case RoomPicture::RainCloud:
      DrawRainCloud(p);
      break;
    case RoomPicture::Flame:
      DrawFlame(p);
      break;
    case RoomPicture::Moon:
      DrawMoon(p);
      break;
  }
  return pixmap;
}

}  // namespace quarvell
