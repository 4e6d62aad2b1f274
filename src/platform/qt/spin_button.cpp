#include "platform/qt/spin_button.h"

#include <QToolButton>
#include <QVBoxLayout>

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
  }
  connect(up_, &QToolButton::clicked, this, &SpinButton::spinUp);
  connect(down_, &QToolButton::clicked, this, &SpinButton::spinDown);
  setFixedWidth(17);
}

}  // namespace quarvell
