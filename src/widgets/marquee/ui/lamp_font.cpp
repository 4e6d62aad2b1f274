#include "widgets/marquee/ui/lamp_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

// A sans-serif face at 9 pixels, without smoothing, so each pixel is one lamp.
QFont LampFont(int rows) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(rows - 1, 4));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Rows drawn above the panel's top row.
constexpr int kHeadroom = 4;

}  // namespace

LampImage RenderLampText(const std::string& text, int rows) {
  const QString line = ToQString(text);
  const QFont font = LampFont(rows);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(line);
  LampImage lamps(rows, width);
  if (width <= 0 || rows <= 0) return lamps;

  // Drawn with room above the panel: the accents of capitals reach above the top lamp row and
  // are folded down into it, so that an accented capital differs from the plain one.
  QImage picture(width, rows + kHeadroom, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(0, kHeadroom + rows - 2, line);  // the baseline: two rows for descenders
  painter.end();
  for (int y = 0; y < picture.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int r = std::max(y - kHeadroom, 0);
    for (int c = 0; c < width; ++c)
      if (qAlpha(pixels[c]) > 127) lamps.Set(r, c);
  }
  return lamps;
}

}  // namespace quarvell
