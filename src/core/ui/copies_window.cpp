/*
 * A borderless dialog that asks how many copies to print and writes the answer into the caller's
 * CopiesRequest. Moving the scroll bar writes the count to a label and to request_.Copies. Ticking
 * the check box instead takes the pool size and hides the count controls. OK needs the box ticked
 * or a nonzero count shown, and then sets GoToPrinter. Cancel and Escape set the count to zero and
 * clear GoToPrinter.
 */
#include "core/ui/copies_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/ui/output_dialog_look.h"
#include "core/ui/window_helpers.h"
#include "platform/qt/message_box.h"

namespace quarvell {

frmCopies::frmCopies(const ProgramState& state, CopiesRequest& request, QWidget* parent)
    : QDialog(parent), state_(state), request_(request) {
  setObjectName(QStringLiteral("frmCopies"));
  MakeBorderlessDialog(*this);

  const CopiesControls copies =
      MakeCopiesControls(*this, QString(), QStringLiteral("Select # of Copies to print"));
  CkNum = copies.CkNum;
  lblNumCopies = copies.lblNumCopies;
  hsbNumCopies = copies.hsbNumCopies;
  lblNum = copies.lblNum;
  const DialogButtons buttons = MakeDialogButtons(*this);
  cmdCancel = buttons.cmdCancel;
  cmdOK = buttons.cmdOK;

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(copies.layout);
  layout->addLayout(buttons.layout);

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

// The count is read back from the label's text, so it is whatever the bar last wrote there; text
// that is not a number reads as 0.
int frmCopies::CountShown() const { return lblNumCopies->text().toInt(); }

void frmCopies::hsbNumCopies_Scroll(int value) {
  lblNumCopies->setText(QString::number(value));
  request_.Copies = static_cast<std::int16_t>(value);
}

void frmCopies::hsbNumCopies_Change(int value) {
  // Once a count above zero is shown, any change of the bar unticks the check box; the test reads
  // the old label, before the new value is written.
  if (CountShown() > 0) CkNum->setChecked(false);
  hsbNumCopies_Scroll(value);
}

void frmCopies::CkNum_Click() {
  if (CkNum->isChecked()) {
    ShowCountControls(*lblNumCopies, *hsbNumCopies, *lblNum, false);
    // Capped at 32767, the largest int16_t, so a pool of 40000 gives 32767 rather than an
    // overflowed cast.
    request_.Copies = static_cast<std::int16_t>(std::min(state_.PoolSize(), 32767));
  } else {
    ShowCountControls(*lblNumCopies, *hsbNumCopies, *lblNum, true);
  }
}

void frmCopies::cmdOK_Click() {
  // Either choice is enough: a ticked box with a shown count of 0 still goes to the printer.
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
  QDialog::reject();
}

// Escape takes the Cancel path, so the request is reset as well.
void frmCopies::reject() { cmdCancel_Click(); }

}  // namespace quarvell
