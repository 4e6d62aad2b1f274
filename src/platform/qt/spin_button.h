#pragma once
// The spin button: two small arrow buttons, one above the other, placed beside the label or
// box that shows the value, so that the label keeps its own text.
//
// A held arrow repeats its step, but a step that shows a message box or runs any other modal
// loop ends the repeat: one box per press, however long the arrow is held (the box takes the
// mouse, so the arrow would never see its release).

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
  void Step(QToolButton* arrow);

  QToolButton* up_;
  QToolButton* down_;
  bool stepping_ = false;  // a step is running (a repeat arriving now comes from a modal loop)
};

}  // namespace quarvell
