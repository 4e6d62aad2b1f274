/*
 * Builds the four-way destination dialog that most displays' Print buttons use, with the copies
 * controls under the options. Clicking an option shows the copies controls only for Printer. One
 * Per Player is written into the state as soon as it changes. OK checks the copies and stores
 * NumCopies only for Printer, then sets destination_. Cancel clears OnePerPlayer and sets None.
 */
#include "output/ui/output_destination_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/ui/copies_controls.h"
#include "output/ui/output_dialog_look.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmPNFLResults::frmPNFLResults(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(ToQString(windows::frmPNFLResults));
  MakeBorderlessDialog(*this);

  const OutputOptions options =
      MakeOutputOptions(*this, {QStringLiteral("Text File"), QStringLiteral("Printer"),
                                QStringLiteral("Clipboard"), QStringLiteral("Web Page")});
  SSFrame3 = options.SSFrame3;
  // Each option's click passes its index, so OpOutput_Click can tell Printer (1) from the others.
  for (int i = 0; i < 4; ++i) {
    OpOutput[i] = options.OpOutput[i];
    connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
  }
  // The count starts as "0", matching the bar's starting value.
  copies_ = new CopiesControls(QStringLiteral("0"),
                               QStringLiteral("Select # of Copies If Printing"), this);
  CkNum = copies_->CkNum;
  lblNumCopies = copies_->lblNumCopies;
  hsbNumCopies = copies_->hsbNumCopies;
  lblNum = copies_->lblNum;
  const DialogButtons buttons = MakeDialogButtons(*this);
  cmdCancel = buttons.cmdCancel;
  cmdOK = buttons.cmdOK;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSFrame3);
  layout->addWidget(copies_);
  layout->addLayout(buttons.Layout);

  connect(copies_, &CopiesControls::onePerPlayerClicked, this,
          [this](bool checked) { state_.OnePerPlayer = checked; });
  connect(copies_, &CopiesControls::onePerPlayerCleared, this,
          [this] { state_.OnePerPlayer = false; });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  adjustSize();
  CenterForm(this);
}

int frmPNFLResults::CountShown() const { return copies_->CountShown(); }

// The copies controls keep their place but show only for Printer, index 1.
void frmPNFLResults::OpOutput_Click(int index) { copies_->ShowAll(index == 1); }

void frmPNFLResults::cmdOK_Click() {
  // Options are tested in order; with none checked, OK does nothing and the dialog stays open.
  if (OpOutput[0]->isChecked()) {
    destination_ = OutputDestination::TextFile;
    accept();
  } else if (OpOutput[1]->isChecked()) {
    // Only the printer path checks the count; a checked One Per Player passes with its empty
    // label.
    if (!CkNum->isChecked() && CountShown() == 0) {
      ShowMessage(QStringLiteral("You need to specify the number\r\nof copies to print"),
                  QStringLiteral("Incomplete Data"), MsgIcon::Exclamation);
      return;
    }
    destination_ = OutputDestination::Printer;
    // With One Per Player checked, the emptied label makes NumCopies 0.
    state_.NumCopies = CountShown();
    state_.OnePerPlayer = CkNum->isChecked();
    accept();
  } else if (OpOutput[2]->isChecked()) {
    destination_ = OutputDestination::Clipboard;
    accept();
  } else if (OpOutput[3]->isChecked()) {
    destination_ = OutputDestination::WebPage;
    accept();
  }
}

void frmPNFLResults::cmdCancel_Click() {
  // Undoes what the check box wrote into the state while the dialog was open; NumCopies is left as
  // it was.
  state_.OnePerPlayer = false;
  destination_ = OutputDestination::None;
  QDialog::reject();
}

void frmPNFLResults::reject() { cmdCancel_Click(); }

}  // namespace quarvell
