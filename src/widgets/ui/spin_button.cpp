#include "widgets/ui/spin_button.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/focus_mark.h"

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

bool SpinButton::event(QEvent* event) {
  // Whatever took the activation (a box, another window, the desktop) also took the mouse.
  if (event->type() == QEvent::WindowDeactivate) LetGo();
  return QWidget::event(event);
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
  // A step never runs inside another: a repeat that arrives while a step still runs comes
  // from a modal loop that step opened.
  if (stepping_) {
    arrow->setDown(false);
    return;
  }
  const QPointer<SpinButton> guard(this);
  stepping_ = true;
  // Only a loop that the step runs waits for events while it runs: the step opened a modal
  // loop, which ends the repeat at once (also when it is over before the next repeat).
  const QMetaObject::Connection waiting =
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
              &SpinButton::LetGo);
  emit stepped(arrow == up_ ? +1 : -1);
  QObject::disconnect(waiting);
  if (!guard) return;  // the step closed the window
  stepping_ = false;
}

void SpinButton::LetGo() {
  for (QToolButton* arrow : {up_, down_})
    if (arrow->isDown()) arrow->setDown(false);
}

}  // namespace quarvell
