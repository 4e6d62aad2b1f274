#include "platform/qt/spin_button.h"

#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/focus_mark.h"
#include "platform/qt/message_box.h"

namespace quarvell {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
  auto* layout = new QVBoxLayout(this);
  // Room round the arrows for the focus mark.
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  up_ = new QToolButton(this);
  up_->setObjectName(QStringLiteral("SpinUp"));
  up_->setArrowType(Qt::UpArrow);
  up_->setAutoRepeat(true);
  down_ = new QToolButton(this);
  down_->setObjectName(QStringLiteral("SpinDown"));
  down_->setArrowType(Qt::DownArrow);
  down_->setAutoRepeat(true);
  for (QToolButton* b : {up_, down_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setFixedWidth(15);
    layout->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, b] { Step(b); });
  }
  setFixedWidth(17);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & ~Qt::KeypadModifier) return QWidget::keyPressEvent(event);
  QToolButton* arrow = nullptr;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      arrow = up_;
      break;
    case Qt::Key_Down:
    case Qt::Key_Left:
      arrow = down_;
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  const QPointer<QToolButton> guard(arrow);
  arrow->setDown(true);  // seen pressed while its step runs
  Step(arrow);
  if (guard) arrow->setDown(false);
}

void SpinButton::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  PaintFocusMark(*this);
}

void SpinButton::Step(QToolButton* arrow) {
  // A repeat while a step still runs comes from the modal loop of a box that step opened:
  // the arrow is let go (which stops its repeat) and the step is not run again.
  if (stepping_) {
    arrow->setDown(false);
    return;
  }
  const QPointer<QToolButton> guard(arrow);
  const int boxesBefore = MessagesShown();
  stepping_ = true;
  if (arrow == up_)
    emit spinUp();
  else
    emit spinDown();
  if (!guard) return;  // the step closed the window
  stepping_ = false;
  // A box answered before the next repeat ends the repeat too.
  if (MessagesShown() != boxesBefore) arrow->setDown(false);
}

}  // namespace quarvell
