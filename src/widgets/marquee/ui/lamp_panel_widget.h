#pragma once
// The widget that shows a lamp panel: laid over the whole of its surface, clicks passing
// through to it.

#include <QWidget>

#include "widgets/marquee/ui/lamp_painter.h"

namespace quarvell {

class LampPanel;

class LampPanelWidget : public QWidget {
  Q_OBJECT
 public:
  LampPanelWidget(const LampPanel& panel, QWidget* surface);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const LampPanel& panel_;
  LampPainter painter_;
  LampImage frame_;
};

}  // namespace quarvell
