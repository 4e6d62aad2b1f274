#pragma once
// The spin button: two small arrow buttons, one above the other, placed beside the label or
// box that shows the value, so that the label keeps its own text. A step is one `stepped`:
// +1 for the up arrow, -1 for the down arrow.
//
//   SpinButton1 = form.Spin("SpinButton1", {2100, 4630, 255, 375});
//   connect(SpinButton1, &SpinButton::stepped, this, &frmThing::SpinButton1_Spin);
//
// A held arrow repeats its step until it is released, or until a step opens a modal loop (a
// message box, a window, any loop that waits for events while the step runs) or its window
// loses activation, whatever took it: one box per press, however long the arrow is held (the
// box takes the mouse, so the arrow would never see its release).
//
// The spin button is a tab stop that shows its focus; Up and Right step it up, Down and Left
// down, as a click on the arrow does. A held arrow key repeats its step until a step opens a
// box (the keyboard conventions end a held key whose press opened a box or a window).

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
  // One step: +1 up, -1 down.
  void stepped(int delta);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step(QToolButton* arrow);
  // Both arrows let go: a held arrow's repeat ends, and its release does not step.
  void LetGo();

  QToolButton* up_;
  QToolButton* down_;
  bool stepping_ = false;  // a step is running (a repeat arriving now comes from a modal loop)
};

}  // namespace quarvell
