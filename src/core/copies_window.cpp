/*
 * Asks how many picksheets to print, either one per player through CkNum or a count from 0 to 200
 * on the scroll bar, shown in lblNumCopies. Each handler writes the count straight into the
 * caller's CopiesRequest. OK sets GoToPrinter only when CkNum is checked or the count is nonzero,
 * and Cancel, Escape and closing the window clear both fields.
 */
#include "core/copies_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/output_dialog_look.h"
#include "core/window_helpers.h"
#include "platform/message_box.h"

namespace quarvell {

frmCopies::frmCopies(const ProgramState& state, CopiesRequest& request, QWidget* parent)
    : QDialog(parent), state_(state), request_(request) {
  setObjectName(QStringLiteral("frmCopies"));
  MakeBorderlessDialog(*this);

  CkNum = new QCheckBox(QStringLiteral("One Per Player"), this);
  CkNum->setObjectName(QStringLiteral("CkNum"));
  lblNumCopies = new QLabel(QString(), this);
  lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
  StyleCountLabel(*lblNumCopies);
  hsbNumCopies = new QScrollBar(Qt::Horizontal, this);
  hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
  hsbNumCopies->setRange(0, 200);
  hsbNumCopies->setSingleStep(1);
  hsbNumCopies->setPageStep(5);
  // Without tracking, valueChanged fires only when the thumb is released, while sliderMoved
  // updates the label and the request during the drag.
  hsbNumCopies->setTracking(false);
  hsbNumCopies->setMinimumWidth(160);
  lblNum = new QLabel(QStringLiteral("Select # of Copies to print"), this);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  // The count controls keep their space when hidden, so the layout does not shift when CkNum hides
  // them.
  for (QWidget* w : {static_cast<QWidget*>(lblNumCopies), static_cast<QWidget*>(hsbNumCopies),
                     static_cast<QWidget*>(lblNum)})
    KeepPlaceWhenHidden(*w);

  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);

  auto* copies = new QGridLayout;
  copies->addWidget(CkNum, 0, 0);
  copies->addWidget(lblNumCopies, 0, 1);
  copies->addWidget(hsbNumCopies, 0, 2);
  copies->addWidget(lblNum, 1, 1, 1, 2, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(copies);
  layout->addLayout(buttons);

  connect(CkNum, &QCheckBox::clicked, this, [this] { CkNum_Click(); });
  connect(hsbNumCopies, &QScrollBar::sliderMoved, this,
          [this](int value) { hsbNumCopies_Scroll(value); });
  connect(hsbNumCopies, &QScrollBar::valueChanged, this,
          [this](int value) { hsbNumCopies_Change(value); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  adjustSize();
  CenterForm(this);
}

// An empty label, as after CkNum is checked, reads 0.
int frmCopies::CountShown() const { return lblNumCopies->text().toInt(); }

void frmCopies::hsbNumCopies_Scroll(int value) {
  lblNumCopies->setText(QString::number(value));
  request_.Copies = static_cast<std::int16_t>(value);
}

void frmCopies::hsbNumCopies_Change(int value) {
  // CountShown reads the label before hsbNumCopies_Scroll writes the new value into it.
  if (CountShown() > 0) CkNum->setChecked(false);
  hsbNumCopies_Scroll(value);
}

void frmCopies::CkNum_Click() {
  if (CkNum->isChecked()) {
    lblNumCopies->setText(QString());
    lblNumCopies->setVisible(false);
    hsbNumCopies->setVisible(false);
    lblNum->setVisible(false);
    // One copy per player means the pool size, capped at 32767 so it fits the 16-bit Copies field.
    request_.Copies = static_cast<std::int16_t>(std::min(state_.PoolSize(), 32767));
  } else {
    lblNumCopies->setVisible(true);
    hsbNumCopies->setVisible(true);
    lblNum->setVisible(true);
    // Resets the bar and the label to 0, so OK asks for a count until one is chosen.
    hsbNumCopies->setValue(0);
    lblNumCopies->setText(QStringLiteral("0"));
  }
}

void frmCopies::cmdOK_Click() {
  // A zero count with CkNum clear shows the message instead and leaves the dialog open.
  if (CkNum->isChecked() || CountShown() != 0) {
    request_.GoToPrinter = true;
    accept();
    return;
  }
  ShowMessage(QStringLiteral("You need to specify the number\r\nof Picksheets to print"),
              QStringLiteral("Incomplete Data"), MsgIcon::Exclamation);
}

void frmCopies::cmdCancel_Click() {
  // Clears the count as well as GoToPrinter, so the caller is left nothing to print.
  request_.Copies = 0;
  request_.GoToPrinter = false;
  QDialog::reject();
}

// Escape and closing the window go through Cancel, so the request is cleared on every exit except
// OK.
void frmCopies::reject() { cmdCancel_Click(); }

}  // namespace quarvell
