/*
 * Fits a lamp image onto a widget surface and paints it. LayOutLamps picks a square pitch from the
 * height and centres the grid. Paint keeps two lamp sprites, lit and dim, keyed on colours, pitch
 * and pixel ratio, and redraws them only when the key changes. It then fills the panel colour and
 * stamps one sprite per lamp.
 */
#include "widgets/marquee/ui/lamp_painter.h"

#include <QPainter>
#include <algorithm>

namespace quarvell {
namespace {

// How bright a dark lamp of the grid is, between the panel and a lit lamp.
constexpr double kGridGlow = 0.22;

QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

Rgb Blend(Rgb from, Rgb to, double share) {
  // Share 0 gives from and 1 gives to, and + 0.5 rounds. Black toward 255 at 0.22 gives 56.
  auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B)};
}

}  // namespace

LampLayout LayOutLamps(QSize surface, int rows) {
  LampLayout layout;
  rows = std::max(rows, 1);
  // A 400 by 100 surface with 10 rows gives pitch 10 and 40 columns. At 405 by 105, the spare 5
  // pixels split to origin (2, 2).
  layout.Pitch = std::max(surface.height() / rows, 1);
  layout.Columns = std::max(surface.width() / layout.Pitch, 1);
  layout.Origin = QPoint((surface.width() - layout.Columns * layout.Pitch) / 2,
                         (surface.height() - rows * layout.Pitch) / 2);
  return layout;
}

QImage LampPainter::Lamp(Rgb color, Rgb panel, int pitch, qreal ratio) const {
  // Sized in device pixels: pitch 10 at ratio 1.5 gives a 15-pixel side.
  const int side = std::max(static_cast<int>(pitch * ratio + 0.5), 1);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(ToQColor(panel));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(color));
  // The round lamp fills 82% of its cell, leaving panel colour between lamps.
  const double diameter = side * 0.82;
  const double inset = (side - diameter) / 2;
  painter.drawEllipse(QRectF(inset, inset, diameter, diameter));
  painter.end();
  // With the ratio set, the sprite is drawn at pitch logical pixels.
  image.setDevicePixelRatio(ratio);
  return image;
}

void LampPainter::Paint(QPainter& painter, QSize size, qreal ratio, const LampImage& frame,
                        Rgb lamp, Rgb panel, bool grid) {
  const LampLayout layout = LayOutLamps(size, frame.Rows());
  const Key key{lamp, panel, layout.Pitch, ratio};
  // Sprites are redrawn only when a colour, the pitch or the ratio changes.
  if (!(key == key_)) {
    key_ = key;
    lit_ = Lamp(lamp, panel, layout.Pitch, ratio);
    dark_ = Lamp(Blend(panel, lamp, kGridGlow), panel, layout.Pitch, ratio);
  }
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(panel));
  // Image columns beyond the surface's width are not drawn.
  const int columns = std::min(layout.Columns, frame.Columns());
  for (int r = 0; r < frame.Rows(); ++r) {
    const int y = layout.Origin.y() + r * layout.Pitch;
    for (int c = 0; c < columns; ++c) {
      const bool lit = frame.Lit(r, c);
      // Without the grid, dark lamps keep the panel colour filled above.
      if (!lit && !grid) continue;
      painter.drawImage(QPoint(layout.Origin.x() + c * layout.Pitch, y), lit ? lit_ : dark_);
    }
  }
}

}  // namespace quarvell
