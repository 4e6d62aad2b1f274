/*
 * Builds the player analyst's three-way destination dialog and turns its OK or Cancel into the
 * dialog's answer. The constructor takes the option frame and the OK/Cancel row from the shared
 * builders, lays them out and wires the buttons. cmdOK_Click stores the checked option in
 * destination_. Cancel, Escape and reject all end in cmdCancel_Click, which sets None. Callers
 * read Destination() once exec has returned.
 */
#include "output/ui/analyst_destination_window.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/ui/output_dialog_look.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmAPrint::frmAPrint(QWidget* parent) : QDialog(parent) {
  setObjectName(ToQString(windows::frmAPrint));
  MakeBorderlessDialog(*this);

  const OutputOptions options = MakeOutputOptions(
      *this, {QStringLiteral("Text File"), QStringLiteral("Printer"), QStringLiteral("Clipboard")});
  SSFrame3 = options.SSFrame3;
  for (int i = 0; i < 3; ++i) OpOutput[i] = options.OpOutput[i];
  const DialogButtons buttons = MakeDialogButtons(*this);
  cmdCancel = buttons.cmdCancel;
  cmdOK = buttons.cmdOK;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSFrame3);
  layout->addLayout(buttons.Layout);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  adjustSize();
  CenterForm(this);
}

void frmAPrint::cmdOK_Click() {
  // No option starts checked, so an OK with none chosen leaves destination_ as it was (None for a
  // new dialog) and still accepts.
  if (OpOutput[0]->isChecked())
    destination_ = OutputDestination::TextFile;
  else if (OpOutput[1]->isChecked())
    destination_ = OutputDestination::Printer;
  else if (OpOutput[2]->isChecked())
    destination_ = OutputDestination::Clipboard;
  accept();
}

void frmAPrint::cmdCancel_Click() {
  destination_ = OutputDestination::None;
  // Calls the base class directly, because calling reject() here would loop back through the
  // override.
  QDialog::reject();
}

// Routing through cmdCancel_Click means Escape and any other reject also reset destination_ to
// None.
void frmAPrint::reject() { cmdCancel_Click(); }

}  // namespace quarvell
