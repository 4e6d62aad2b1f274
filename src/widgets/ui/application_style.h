#pragma once
// A style that controls take in place of the application's to change one thing it draws (the
// caption fit, the focus mark of a dark list): one of each kind for the whole run, made at its
// first use, drawing as the application's style does by proxying a style of the same name of
// its own, and gone with the application.

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace quarvell {

// The one `Style` (a QProxyStyle made from its base style) of the application.
template <class Style>
QStyle* ApplicationProxyStyle() {
  static QPointer<Style> style;
  if (!style) {
    style = new Style(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

}  // namespace quarvell
