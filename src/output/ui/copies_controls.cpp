/*
 * Builds the copies widget shared by the destination dialogs: a One Per Player check box, a count
 * label, a scroll bar that sets the count and a caption, laid out in a grid. Clicks and bar
 * movement go through the private handlers. These keep the label, the check box and the visibility
 * in step, then report to the owning dialog through onePerPlayerClicked, onePerPlayerCleared and
 * countShown. The dialogs read the count from the label's text, not from the bar's value.
 */
#include "output/ui/copies_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "output/ui/output_dialog_look.h"
#include "platform/qt/focus_mark.h"

namespace quarvell {
namespace {

// The copies bar: a tab stop that shows its focus; Up and Right step it up, Down and Left
// down, as a click on an arrow does, Page Up and Page Down by its large change as a click
// beside the thumb does.
class CopiesBar : public QScrollBar {
 public:
  explicit CopiesBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // Tab focus only: Tab reaches the bar, but a mouse click on it does not take focus from the
    // current control.
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    SliderAction action = SliderNoAction;
    // Keypad arrows carry KeypadModifier, so masking it lets them step the bar too; Shift, Ctrl or
    // other modifiers fall through to the default handling.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
          action = SliderSingleStepAdd;
          break;
        case Qt::Key_Down:
        case Qt::Key_Left:
          action = SliderSingleStepSub;
          break;
        case Qt::Key_PageUp:
          action = SliderPageStepAdd;
          break;
        case Qt::Key_PageDown:
          action = SliderPageStepSub;
          break;
        default:
          break;
      }
    }
    if (action == SliderNoAction) return QScrollBar::keyPressEvent(event);
    // triggerAction moves the value as a mouse click on the bar would, so valueChanged fires and
    // hsbNumCopies_Change runs.
    triggerAction(action);
  }
  void paintEvent(QPaintEvent* event) override {
    QScrollBar::paintEvent(event);
    // Drawn after the bar itself so the focus mark sits on top.
    PaintFocusMark(*this);
  }
};

}  // namespace

CopiesControls::CopiesControls(const QString& count, const QString& caption, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("CopiesControls"));
  CkNum = new QCheckBox(QStringLiteral("One Per Player"), this);
  CkNum->setObjectName(QStringLiteral("CkNum"));
  lblNumCopies = new QLabel(count, this);
  lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
  StyleCountLabel(*lblNumCopies);
  hsbNumCopies = new CopiesBar(this);
  hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
  // With One Per Player clear, a count of 0 means no count was chosen, which the dialogs refuse.
  hsbNumCopies->setRange(0, 200);
  hsbNumCopies->setSingleStep(1);
  hsbNumCopies->setPageStep(5);
  // Dragging the thumb shows the count as it goes; the value changes when it is let go.
  hsbNumCopies->setTracking(false);
  hsbNumCopies->setMinimumWidth(160);
  lblNum = new QLabel(caption, this);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  // Each of the four keeps its grid cell when hidden, so hiding the count or switching options
  // does not shift or resize the dialog.
  for (QWidget* w : {static_cast<QWidget*>(CkNum), static_cast<QWidget*>(lblNumCopies),
                     static_cast<QWidget*>(hsbNumCopies), static_cast<QWidget*>(lblNum)})
    KeepPlaceWhenHidden(*w);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CkNum, 0, 0);
  layout->addWidget(lblNumCopies, 0, 1);
  layout->addWidget(hsbNumCopies, 0, 2);
  // The caption spans the count and bar columns under them.
  layout->addWidget(lblNum, 1, 1, 1, 2, Qt::AlignHCenter);

  connect(CkNum, &QCheckBox::clicked, this, [this] { CkNum_Click(); });
  // sliderMoved fires only while dragging, so with tracking off the label follows the thumb before
  // valueChanged arrives.
  connect(hsbNumCopies, &QScrollBar::sliderMoved, this,
          [this](int value) { hsbNumCopies_Scroll(value); });
  connect(hsbNumCopies, &QScrollBar::valueChanged, this,
          [this](int value) { hsbNumCopies_Change(value); });
}

// toInt yields 0 for the empty text ShowCountControls(false) leaves, and for any text that is not
// a number.
int CopiesControls::CountShown() const { return lblNumCopies->text().toInt(); }

void CopiesControls::ShowAll(bool visible) {
  CkNum->setVisible(visible);
  lblNumCopies->setVisible(visible);
  hsbNumCopies->setVisible(visible);
  lblNum->setVisible(visible);
}

void CopiesControls::ShowCountControls(bool shown) {
  // Emptied before hiding, so CountShown reads 0 while One Per Player is checked.
  if (!shown) lblNumCopies->setText(QString());
  lblNumCopies->setVisible(shown);
  hsbNumCopies->setVisible(shown);
  lblNum->setVisible(shown);
  if (shown) {
    // The label is still empty here, so a valueChanged this may emit does not clear the check box;
    // the explicit "0" also covers a bar already at 0, which emits nothing.
    hsbNumCopies->setValue(0);
    lblNumCopies->setText(QStringLiteral("0"));
  }
}

void CopiesControls::CkNum_Click() {
  const bool checked = CkNum->isChecked();
  ShowCountControls(!checked);
  // Emitted after the controls have changed, so a receiver that reads the count when checked sees
  // 0.
  emit onePerPlayerClicked(checked);
}

void CopiesControls::hsbNumCopies_Scroll(int value) {
  lblNumCopies->setText(QString::number(value));
  emit countShown(value);
}

void CopiesControls::hsbNumCopies_Change(int value) {
  // Tests the count shown before this change: going from 3 to 4 unchecks One Per Player, while the
  // first change from an empty or "0" label does not.
  if (CountShown() > 0) {
    CkNum->setChecked(false);
    emit onePerPlayerCleared();
  }
  // Every committed change, from a key, a click, a drag's release or setValue, updates the label
  // and emits countShown.
  hsbNumCopies_Scroll(value);
}

}  // namespace quarvell
