#pragma once
// The spin button: two small arrow buttons, one above the other, placed beside the label or
// box that shows the value, so that the label keeps its own text.

#include <QWidget>

class QToolButton;

namespace quarvell {

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* parent = nullptr);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  void spinUp();
  void spinDown();

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace quarvell
