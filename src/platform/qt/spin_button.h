#pragma once
// The spin button: two small arrow buttons, one above the other, placed beside the label or
// box that shows the value, so that the label keeps its own text.
//
// A held arrow repeats its step, but a step that shows a message box or runs any other modal
// loop ends the repeat: one box per press, however long the arrow is held (the box takes the
// mouse, so the arrow would never see its release).
//
// The spin button is a tab stop that shows its focus; Up and Right step it up, Down and Left
// down, as a click on the arrow does. A held arrow key repeats its step until a step opens a
// box (the keyboard conventions end a held key whose press opened a box).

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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step(QToolButton* arrow);

  QToolButton* up_;
  QToolButton* down_;
  bool stepping_ = false;  // a step is running (a repeat arriving now comes from a modal loop)
};

}  // namespace quarvell
