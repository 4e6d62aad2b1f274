#include "widgets/ui/printer_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quarvell {
namespace {

// Draws the printer into `rect`, on a grid of 32 by 32 units: the sheet waiting at the
// back, the body with its paper slot and a green lamp, and the printed sheet in front.
void PaintPrinter(QPainter& p, const QRectF& rect, QIcon::Mode mode) {
  const qreal side = std::min(rect.width(), rect.height());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
  p.scale(side / 32.0, side / 32.0);
  const bool disabled = mode == QIcon::Disabled;
  const QColor outline = disabled ? QColor(150, 150, 150) : QColor(40, 40, 40);
  const QColor body = disabled ? QColor(210, 210, 210) : QColor(120, 128, 140);
  const QColor paper = disabled ? QColor(235, 235, 235) : Qt::white;
  const QPen pen(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  p.setPen(pen);
  p.setBrush(paper);
  p.drawRect(QRectF(9, 3, 14, 10));  // the sheet at the back
  QPainterPath shell;
  shell.addRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
  p.setBrush(body);
  p.drawPath(shell);
  p.setPen(QPen(outline, 1.2));
  p.drawLine(QPointF(8, 19), QPointF(24, 19));  // the paper slot
  p.setPen(Qt::NoPen);
  p.setBrush(disabled ? QColor(180, 180, 180) : QColor(40, 200, 60));
  p.drawEllipse(QPointF(25, 15), 1.4, 1.4);  // the lamp
  p.setPen(pen);
  p.setBrush(paper);
  p.drawRect(QRectF(9, 19, 14, 10));  // the printed sheet
  p.setPen(QPen(outline, 1));
  for (qreal y : {22.5, 25.0, 27.5}) p.drawLine(QPointF(11.5, y), QPointF(y < 27 ? 20.5 : 17, y));
  p.restore();
}

class PrinterIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    PaintPrinter(*painter, rect, mode);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }
  QIconEngine* clone() const override { return new PrinterIconEngine; }
};

}  // namespace

QIcon PrinterIcon() { return QIcon(new PrinterIconEngine); }

}  // namespace quarvell
