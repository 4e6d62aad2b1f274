/*
 * Builds the modal destination dialog and stores the user's choice in the shared ProgramState. The
 * choices are four options (text file, printer, clipboard, web page), plus One Per Player and a
 * copies count that only the printer option shows. The shared builders create the widgets, and the
 * constructor copies their pointers into members and wires each one to a handler. OK sets the
 * chosen option's flag and accepts. Cancel, and any other reject, clears the flags and One Per
 * Player. The caller reads the flags once exec() returns.
 */
#include "core/ui/output_destination_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/ui/output_dialog_look.h"
#include "core/ui/window_helpers.h"
#include "platform/qt/message_box.h"

namespace quarvell {

frmPNFLResults::frmPNFLResults(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmPNFLResults"));
  MakeBorderlessDialog(*this);

  const OutputOptions options = MakeOutputOptions(
      *this, {QStringLiteral("Text File"), QStringLiteral("Printer"), QStringLiteral("Clipboard"),
              QStringLiteral("Web Page")});
  SSFrame3 = options.SSFrame3;
  // The four captions above give OpOutput exactly four buttons, so index 0..3 means Text File,
  // Printer, Clipboard, Web Page. Each lambda captures its own index by value.
  for (int i = 0; i < 4; ++i) {
    OpOutput[i] = options.OpOutput[i];
    connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
  }
  // The count starts at "0", matching the scroll bar, which starts at the bottom of its 0..200
  // range.
  const CopiesControls copies =
      MakeCopiesControls(*this, QStringLiteral("0"), QStringLiteral("Select # of Copies If Printing"));
  CkNum = copies.CkNum;
  lblNumCopies = copies.lblNumCopies;
  hsbNumCopies = copies.hsbNumCopies;
  lblNum = copies.lblNum;
  const DialogButtons buttons = MakeDialogButtons(*this);
  cmdCancel = buttons.cmdCancel;
  cmdOK = buttons.cmdOK;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSFrame3);
  layout->addLayout(copies.layout);
  layout->addLayout(buttons.layout);

  connect(CkNum, &QCheckBox::clicked, this, [this] { CkNum_Click(); });
  // Tracking is off, so a drag only updates the label through sliderMoved, and valueChanged fires
  // once, on release.
  connect(hsbNumCopies, &QScrollBar::sliderMoved, this,
          [this](int value) { hsbNumCopies_Scroll(value); });
  connect(hsbNumCopies, &QScrollBar::valueChanged, this,
          [this](int value) { hsbNumCopies_Change(value); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // The dialog is sized before centring, so CenterForm works from its final size.
  adjustSize();
  CenterForm(this);
}

// When the label is empty, after One Per Player was checked, toInt fails and returns 0, so the
// count reads as 0.
int frmPNFLResults::CountShown() const { return lblNumCopies->text().toInt(); }

void frmPNFLResults::ShowCopiesControls(bool visible) {
  CkNum->setVisible(visible);
  lblNumCopies->setVisible(visible);
  hsbNumCopies->setVisible(visible);
  lblNum->setVisible(visible);
}

// Only Printer (index 1) shows the copies controls. They keep their place when hidden, so the
// dialog does not shrink.
void frmPNFLResults::OpOutput_Click(int index) { ShowCopiesControls(index == 1); }

void frmPNFLResults::CkNum_Click() {
  const bool onePerPlayer = CkNum->isChecked();
  ShowCountControls(*lblNumCopies, *hsbNumCopies, *lblNum, !onePerPlayer);
  state_.OnePerPlayer = onePerPlayer;
}

void frmPNFLResults::hsbNumCopies_Scroll(int value) { lblNumCopies->setText(QString::number(value)); }

// The count is read before the label is updated. After a drag it already shows the new value;
// after an arrow or page click it still shows the old one. setChecked does not emit clicked, so
// CkNum_Click does not run again.
void frmPNFLResults::hsbNumCopies_Change(int value) {
  if (CountShown() > 0) {
    state_.OnePerPlayer = false;
    CkNum->setChecked(false);
  }
  lblNumCopies->setText(QString::number(value));
}

// The options are tested in order. If none is checked, nothing happens and the dialog stays open.
void frmPNFLResults::cmdOK_Click() {
  if (OpOutput[0]->isChecked()) {
    state_.ToTextFile = true;
    accept();
  } else if (OpOutput[1]->isChecked()) {
    // Printing needs either One Per Player or a count above 0. For example, count "0" with the box
    // unchecked shows the message and keeps the dialog open.
    if (!CkNum->isChecked() && CountShown() == 0) {
      ShowMessage(QStringLiteral("You need to specify the number\r\nof copies to print"),
                  QStringLiteral("Incomplete Data"), MsgIcon::Exclamation);
      return;
    }
    state_.ToPrinter = true;
    // With One Per Player checked, the label is empty, so NumCopies is stored as 0.
    state_.NumCopies = CountShown();
    state_.OnePerPlayer = CkNum->isChecked();
    accept();
  } else if (OpOutput[2]->isChecked()) {
    state_.ToClipboard = true;
    accept();
  } else if (OpOutput[3]->isChecked()) {
    state_.ToWebPage = true;
    accept();
  }
}

// NumCopies is left unchanged. The base reject() is called directly, because this class's reject()
// calls back into this method.
void frmPNFLResults::cmdCancel_Click() {
  state_.OnePerPlayer = false;
  state_.ToPrinter = false;
  state_.ToTextFile = false;
  state_.ToClipboard = false;
  state_.ToWebPage = false;
  QDialog::reject();
}

// Escape and closing the dialog take this path, so they clear the flags exactly as Cancel does.
void frmPNFLResults::reject() { cmdCancel_Click(); }

}  // namespace quarvell
