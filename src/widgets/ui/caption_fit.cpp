#include "widgets/ui/caption_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>

#include "widgets/ui/application_style.h"

namespace quarvell {
namespace {

// The part of the control that its parents up to the window leave in sight, in its pixels.
QRect VisiblePart(const QWidget* control) {
  QRect visible = control->rect();
  QPoint offset;  // the control's origin in the coordinates of the parent reached
  for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    offset += w->pos();
    visible &= w->parentWidget()->rect().translated(-offset);
  }
  return visible;
}

// Where the control may draw a caption that it draws in `rect`: that rectangle, within the
// part of the control its parents leave in sight. A frame gives its caption a rectangle about
// as wide and as high as the text and draws the text across its edges as it needs: only the
// width can be short, and the caption may stand anywhere on the frame's width as far from its
// right edge as the rectangle stands from the left one.
QRect CaptionRoom(const QWidget* control, const QRect& rect) {
  const QRect sight = VisiblePart(control);
  if (qobject_cast<const QGroupBox*>(control)) {
    constexpr int kAnyHeight = std::numeric_limits<int>::max() / 4;
    const int indent = std::max(0, std::min(rect.left(), control->width() - 1 - rect.right()));
    return QRect(QPoint(std::max(indent, sight.left()), -kAnyHeight),
                 QPoint(std::min(control->width() - 1 - indent, sight.right()), kAnyHeight));
  }
  return rect & sight;
}

// Whether `text`, drawn at `font` with `flags` in `rect`, stands inside `room`.
bool Fits(const QFont& font, const QPaintDevice* device, const QRect& rect, const QRect& room,
          int flags, const QString& text) {
  return room.contains(QFontMetrics(font, device).boundingRect(rect, flags, text));
}

// The next size a caption is tried at: a quarter point smaller, down to a size still drawn.
std::optional<QFont> Smaller(QFont font) {
  if (font.pointSizeF() > 0) {
    if (font.pointSizeF() <= 4) return std::nullopt;
    font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
  }
  if (font.pixelSize() <= 5) return std::nullopt;
  font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// The style of the fitted controls: the application's, drawing a control's text smaller where it
// does not fit. Texts drawn elsewhere than on a control (into a picture) are drawn as given.
class CaptionFitStyle : public QProxyStyle {
 public:
  explicit CaptionFitStyle(QStyle* base) : QProxyStyle(base) {}

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole role) const override {
    const QPaintDevice* device = painter->device();
    if (text.isEmpty() || !device || device->devType() != QInternal::Widget) {
      QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
      return;
    }
    const QRect room = CaptionRoom(static_cast<const QWidget*>(device), rect);
    QFont font = painter->font();
    if (Fits(font, device, rect, room, flags, text)) {
      QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
      return;
    }
    while (const std::optional<QFont> smaller = Smaller(font)) {
      font = *smaller;
      if (Fits(font, device, rect, room, flags, text)) break;
    }
    painter->save();
    painter->setFont(font);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    painter->restore();
  }
};

}  // namespace

void FitCaptionWhenDrawn(QWidget* control) {
  control->setStyle(ApplicationProxyStyle<CaptionFitStyle>());
}

}  // namespace quarvell
