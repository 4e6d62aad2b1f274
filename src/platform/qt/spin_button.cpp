#include "platform/qt/spin_button.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/message_box.h"

namespace quarvell {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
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
    b->setFixedWidth(17);
    layout->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, b] { Step(b); });
  }
  setFixedWidth(17);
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
