/*
 * Runs the sports box's copies dialog and writes the answer into the caller's CopiesRequest as the
 * user acts. Copies follows every count the bar shows, and becomes the pool size when One Per
 * Player is checked. OK sets GoToPrinter and accepts only when a count or One Per Player was
 * chosen. Cancel and Escape zero Copies and clear GoToPrinter.
 */
#include "output/ui/copies_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ui/copies_controls.h"
#include "output/ui/output_dialog_look.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmCopies::frmCopies(const ProgramState& state, CopiesRequest& request, QWidget* parent)
    : QDialog(parent), state_(state), request_(request) {
  setObjectName(ToQString(windows::frmCopies));
  MakeBorderlessDialog(*this);

  // Empty first count: the label shows nothing until the bar moves, and CountShown reads 0.
  copies_ = new CopiesControls(QString(), QStringLiteral("Select # of Copies to print"), this);
  CkNum = copies_->CkNum;
  lblNumCopies = copies_->lblNumCopies;
  hsbNumCopies = copies_->hsbNumCopies;
  lblNum = copies_->lblNum;
  const DialogButtons buttons = MakeDialogButtons(*this);
  cmdCancel = buttons.cmdCancel;
  cmdOK = buttons.cmdOK;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(copies_);
  layout->addLayout(buttons.Layout);

  connect(copies_, &CopiesControls::onePerPlayerClicked, this, [this](bool checked) {
    // Capped at 32767 so the int16_t cast cannot wrap; a pool of 40000 players gives 32767 copies.
    if (checked) request_.Copies = static_cast<std::int16_t>(std::min(state_.PoolSize(), 32767));
  });
  connect(copies_, &CopiesControls::countShown, this,
          [this](int count) { request_.Copies = static_cast<std::int16_t>(count); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  adjustSize();
  CenterForm(this);
}

int frmCopies::CountShown() const { return copies_->CountShown(); }

void frmCopies::cmdOK_Click() {
  // A checked One Per Player passes even though its label is empty; otherwise a count of 0 keeps
  // the dialog open with the message.
  if (CkNum->isChecked() || CountShown() != 0) {
    request_.GoToPrinter = true;
    accept();
    return;
  }
  ShowMessage(QStringLiteral("You need to specify the number\r\nof Picksheets to print"),
              QStringLiteral("Incomplete Data"), MsgIcon::Exclamation);
}

void frmCopies::cmdCancel_Click() {
  request_.Copies = 0;
  request_.GoToPrinter = false;
  // Base class call, since reject() itself is overridden to come here.
  QDialog::reject();
}

void frmCopies::reject() { cmdCancel_Click(); }

}  // namespace quarvell
