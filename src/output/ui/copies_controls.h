#pragma once
// The copies controls of the destination dialogs: One Per Player (CkNum), the count
// (lblNumCopies), the scroll bar that sets it (hsbNumCopies, 0..200, large step 5) and its
// caption (lblNum), with the handlers they share. The dialog that holds them decides what
// the choices mean through the signals.

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QScrollBar;

namespace quarvell {

class CopiesControls : public QWidget {
  Q_OBJECT

 public:
  // `count` is the count's first text; `caption` the text under the bar.
  CopiesControls(const QString& count, const QString& caption, QWidget* parent);

  QCheckBox* CkNum;
  QLabel* lblNumCopies;
  QScrollBar* hsbNumCopies;
  QLabel* lblNum;

  // The count as it is shown (0 when empty).
  int CountShown() const;
  // Shows or hides all four controls, keeping their places.
  void ShowAll(bool visible);

 signals:
  // One Per Player was clicked: checked, the count, the bar and the caption are hidden and
  // the count emptied; unchecked, they show again with the bar at 0 and the count "0".
  void onePerPlayerClicked(bool checked);
  // A bar change while a count above 0 was shown took the tick off One Per Player.
  void onePerPlayerCleared();
  // The count shown changed to `count` (while the thumb is dragged, or when the bar moved).
  void countShown(int count);

 private:
  void CkNum_Click();
  void hsbNumCopies_Scroll(int value);
  void hsbNumCopies_Change(int value);
  void ShowCountControls(bool shown);
};

}  // namespace quarvell
