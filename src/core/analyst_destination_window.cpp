/*
 * Asks where output should go, using three radio buttons in one group. OK writes the chosen
 * destination into the shared ProgramState flags, and Cancel clears all three. Escape and closing
 * the window also end in cmdCancel_Click through the reject override, so the caller reads the
 * flags after the dialog returns.
 */
#include "core/analyst_destination_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/output_dialog_look.h"
#include "core/window_helpers.h"

namespace quarvell {

frmAPrint::frmAPrint(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmAPrint"));
  MakeBorderlessDialog(*this);

  SSFrame3 = new QGroupBox(QStringLiteral("Send Output To:"), this);
  SSFrame3->setObjectName(QStringLiteral("SSFrame3"));
  auto* group = new QButtonGroup(this);
  auto* options = new QHBoxLayout(SSFrame3);
  const char* captions[3] = {"Text File", "Printer", "Clipboard"};
  for (int i = 0; i < 3; ++i) {
    OpOutput[i] = new QRadioButton(QString::fromLatin1(captions[i]), SSFrame3);
    OpOutput[i]->setObjectName(QStringLiteral("OpOutput(%1)").arg(i));
    group->addButton(OpOutput[i], i);
    options->addWidget(OpOutput[i]);
  }

  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSFrame3);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  adjustSize();
  CenterForm(this);
}

void frmAPrint::cmdOK_Click() {
  // OK sets only the checked button's flag and leaves the other two as they were; the group ids
  // 0..2 match these indices.
  if (OpOutput[0]->isChecked())
    state_.ToTextFile = true;
  else if (OpOutput[1]->isChecked())
    state_.ToPrinter = true;
  else if (OpOutput[2]->isChecked())
    state_.ToClipboard = true;
  accept();
}

void frmAPrint::cmdCancel_Click() {
  // Clears all three flags so the caller finds no destination set.
  state_.ToPrinter = false;
  state_.ToTextFile = false;
  state_.ToClipboard = false;
  QDialog::reject();
}

// Escape and closing the window call reject, so routing it here makes them clear the flags just as
// Cancel does.
void frmAPrint::reject() { cmdCancel_Click(); }

}  // namespace quarvell
