#include "widgets/ui/dark_list_mark.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QStyleOption>

#include "widgets/ui/application_style.h"

namespace quarvell {

bool IsDarkBackground(const QColor& background) { return qGray(background.rgb()) < 128; }

namespace {

// The application's style, with the focus mark of a line that is not selected drawn in the
// list's text colour where the list's background is dark.
class DarkListStyle : public QProxyStyle {
 public:
  explicit DarkListStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect || !(option->state & State_KeyboardFocusChange) ||
        (option->state & State_Selected) ||
        !IsDarkBackground(option->palette.color(QPalette::Base))) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Every other pixel of the line's outline.
    QPen dotted(option->palette.color(QPalette::Text), 0);
    dotted.setDashPattern({1, 1});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(dotted);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

}  // namespace

void MarkFocusOnDarkList(QAbstractItemView* list) {
  list->setStyle(ApplicationProxyStyle<DarkListStyle>());
}

}  // namespace quarvell
