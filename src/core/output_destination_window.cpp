/*
 * Builds and runs the modal dialog that picks where a report goes: text file, printer, clipboard
 * or web page, with a copy count or one copy per player when printing. The choices are written
 * into the shared ProgramState. OK sets the flag for the checked option and accepts; Cancel and
 * Escape clear the flags and reject. The copies controls keep their layout space while hidden, so
 * switching options does not resize the dialog. The copy count is read from the label text, not
 * from the scroll bar.
 */
#include "core/output_destination_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/output_dialog_look.h"
#include "core/window_helpers.h"
#include "platform/message_box.h"

namespace quarvell {

frmPNFLResults::frmPNFLResults(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmPNFLResults"));
  MakeBorderlessDialog(*this);

  SSFrame3 = new QGroupBox(QStringLiteral("Send Output To:"), this);
  SSFrame3->setObjectName(QStringLiteral("SSFrame3"));
  group_ = new QButtonGroup(this);
  auto* options = new QHBoxLayout(SSFrame3);
  const char* captions[4] = {"Text File", "Printer", "Clipboard", "Web Page"};
  for (int i = 0; i < 4; ++i) {
    OpOutput[i] = new QRadioButton(QString::fromLatin1(captions[i]), SSFrame3);
    OpOutput[i]->setObjectName(QStringLiteral("OpOutput(%1)").arg(i));
    group_->addButton(OpOutput[i], i);
    options->addWidget(OpOutput[i]);
    connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
  }

  CkNum = new QCheckBox(QStringLiteral("One Per Player"), this);
  CkNum->setObjectName(QStringLiteral("CkNum"));
  lblNumCopies = new QLabel(QStringLiteral("0"), this);
  lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
  StyleCountLabel(*lblNumCopies);
  hsbNumCopies = new QScrollBar(Qt::Horizontal, this);
  hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
  // Copies range from 0 to 200, and 0 means none has been chosen; OK refuses 0 unless One Per
  // Player is checked.
  hsbNumCopies->setRange(0, 200);
  hsbNumCopies->setSingleStep(1);
  hsbNumCopies->setPageStep(5);
  // Dragging the thumb shows the count as it goes; the value changes when it is let go.
  hsbNumCopies->setTracking(false);
  hsbNumCopies->setMinimumWidth(160);
  lblNum = new QLabel(QStringLiteral("Select # of Copies If Printing"), this);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  for (QWidget* w : {static_cast<QWidget*>(CkNum), static_cast<QWidget*>(lblNumCopies),
                     static_cast<QWidget*>(hsbNumCopies), static_cast<QWidget*>(lblNum)})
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
  layout->addWidget(SSFrame3);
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

// Uses the label text as the count, so the empty label left by checking One Per Player gives 0.
int frmPNFLResults::CountShown() const { return lblNumCopies->text().toInt(); }

void frmPNFLResults::ShowCopiesControls(bool visible) {
  CkNum->setVisible(visible);
  lblNumCopies->setVisible(visible);
  hsbNumCopies->setVisible(visible);
  lblNum->setVisible(visible);
}

// Only Printer (index 1) shows the copies controls, and every other option hides them.
void frmPNFLResults::OpOutput_Click(int index) { ShowCopiesControls(index == 1); }

void frmPNFLResults::CkNum_Click() {
  if (CkNum->isChecked()) {
    lblNumCopies->setText(QString());
    lblNumCopies->setVisible(false);
    hsbNumCopies->setVisible(false);
    lblNum->setVisible(false);
    state_.OnePerPlayer = true;
  } else {
    lblNumCopies->setVisible(true);
    hsbNumCopies->setVisible(true);
    lblNum->setVisible(true);
    // When the bar was not at 0, this fires valueChanged, and hsbNumCopies_Change runs while the
    // label is still empty. It therefore reads 0 and leaves the check box alone.
    hsbNumCopies->setValue(0);
    lblNumCopies->setText(QStringLiteral("0"));
    state_.OnePerPlayer = false;
  }
}

void frmPNFLResults::hsbNumCopies_Scroll(int value) { lblNumCopies->setText(QString::number(value)); }

// Tests the count shown before the new value is written. Because sliderMoved has already put the
// dragged value in the label, a drag from 0 to 5 finds 5 here and clears One Per Player.
void frmPNFLResults::hsbNumCopies_Change(int value) {
  if (CountShown() > 0) {
    state_.OnePerPlayer = false;
    CkNum->setChecked(false);
  }
  lblNumCopies->setText(QString::number(value));
}

void frmPNFLResults::cmdOK_Click() {
  if (OpOutput[0]->isChecked()) {
    state_.ToTextFile = true;
    accept();
  } else if (OpOutput[1]->isChecked()) {
    // Printing needs One Per Player or a count above 0; otherwise the message is shown and the
    // dialog stays open.
    if (!CkNum->isChecked() && CountShown() == 0) {
      ShowMessage(QStringLiteral("You need to specify the number\r\nof copies to print"),
                  QStringLiteral("Incomplete Data"), MsgIcon::Exclamation);
      return;
    }
    state_.ToPrinter = true;
    state_.NumCopies = CountShown();
    // With One Per Player checked, the label is empty, so NumCopies was just set to 0.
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

// Clears the destination flags and OnePerPlayer, but NumCopies keeps whatever it held before.
void frmPNFLResults::cmdCancel_Click() {
  state_.OnePerPlayer = false;
  state_.ToPrinter = false;
  state_.ToTextFile = false;
  state_.ToClipboard = false;
  state_.ToWebPage = false;
  QDialog::reject();
}

// Routes Escape and every other reject through cmdCancel_Click so the flags are cleared. That
// method calls the base QDialog::reject, so there is no recursion back here.
void frmPNFLResults::reject() { cmdCancel_Click(); }

}  // namespace quarvell
