/*
 * Keeps a child widget over the whole surface; each paint has the panel render its current lamps
 * into the reused frame_, then hands it, with the panel's colours and grid flag, to the lamp
 * painter.
 */
#include "widgets/marquee/ui/lamp_panel_widget.h"

#include <QPainter>

#include "widgets/marquee/lamp_panel.h"

namespace quarvell {

LampPanelWidget::LampPanelWidget(const LampPanel& panel, QWidget* surface)
    : QWidget(surface), panel_(panel) {
  setObjectName(QStringLiteral("LampPanel"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt does not erase the background before paintEvent, so each paint has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(surface->rect());
}

void LampPanelWidget::paintEvent(QPaintEvent*) {
  panel_.RenderFrame(frame_);
  QPainter painter(this);
  painter_.Paint(painter, size(), devicePixelRatioF(), frame_, WindowsColor(panel_.LampColor()),
                 WindowsColor(panel_.PanelColor()), panel_.GridVisible());
}

}  // namespace quarvell
