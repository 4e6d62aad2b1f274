#include "widgets/ui/dark_list_mark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

// The one style of the dark lists, made for the application and gone with it. It draws as the
// application's style does: it proxies a style of the same name of its own.
QStyle* DarkListStyleOfTheApplication() {
  static QPointer<DarkListStyle> style;
  if (!style) {
    style = new DarkListStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

void MarkFocusOnDarkList(QAbstractItemView* list) {
  list->setStyle(DarkListStyleOfTheApplication());
}

}  // namespace quarvell
