/*
 * Shows the twelve background colour schemes as radio buttons in two columns, reflects the current
 * scheme from ProgramState, and saves it as a setting on request. Clicking a button sets
 * ProgramState.ColorScheme at once; Cancel only rejects the dialog, and BgColorSaved tells the
 * caller whether a save succeeded. Load runs from the constructor after every control exists. It
 * checks the current scheme, shows the colour depth and limits the choices on 256-colour screens.
 */
#include "shell/ui/background_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/data_saves.h"
#include "data/program_state.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/background.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

// These flags give a title bar with no close button, so the dialog closes through its own buttons
// or Escape.
frmBgColor::frmBgColor(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
  setObjectName(ToQString(windows::frmBgColor));
  setWindowTitle(QStringLiteral("Background Colors"));

  Frame1 = new QGroupBox(QStringLiteral("Set Main BackGround Colors"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  auto* plainHeading = new QLabel(QStringLiteral(" For All Display Types "), Frame1);
  auto* deepHeading =
      new QLabel(QStringLiteral(" For Displays Set to 16, 24 or 32 bit Color  "), Frame1);
  for (QLabel* heading : {plainHeading, deepHeading}) {
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
  }
  grid->addWidget(plainHeading, 0, 0);
  grid->addWidget(deepHeading, 0, 1);
  auto* group = new QButtonGroup(this);
  // Button id, object-name index and array slot all equal i, while the scheme number is i + 1. i %
  // 6 picks the row below the headings and i / 6 the column, so i = 7 lands in row 2, column 1.
  for (int i = 0; i < 12; ++i) {
    OpColor[i] = new QRadioButton(QString::fromLatin1(FindBackgroundScheme(i + 1)->Name), Frame1);
    OpColor[i]->setObjectName(QStringLiteral("OpColor(%1)").arg(i));
    group->addButton(OpColor[i], i);
    grid->addWidget(OpColor[i], 1 + i % 6, i / 6);
    connect(OpColor[i], &QRadioButton::clicked, this, [this, i] { OpColor_Click(i); });
  }

  lblDisplay = new QLabel(this);
  lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
  lblDisplay->setAlignment(Qt::AlignCenter);
  lblDisplay->setAutoFillBackground(true);
  QPalette p = lblDisplay->palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::WindowText, Qt::white);
  lblDisplay->setPalette(p);
  lblDisplay->setMinimumHeight(24);

  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdHint = new QPushButton(QStringLiteral("&Hint"), this);
  cmdHint->setObjectName(QStringLiteral("cmdHint"));
  cmdSave = new QPushButton(QStringLiteral("&Save As Startup Color"), this);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  // None of these becomes the default button, so Enter presses neither Save nor Cancel.
  for (QPushButton* b : {cmdCancel, cmdHint, cmdSave}) b->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);  // also the Escape key
  connect(cmdHint, &QPushButton::clicked, this, &frmBgColor::cmdHint_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmBgColor::cmdSave_Click);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdHint);
  buttons->addStretch(1);
  buttons->addWidget(cmdSave);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(lblDisplay);
  layout->addLayout(buttons);
  // The dialog takes the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Load();
}

void frmBgColor::Load() {
  // Cleared on every opening; only a successful save sets it again.
  state_.BgColorSaved = false;
  // A scheme outside the valid range leaves every button unchecked.
  if (state_.ColorScheme >= kFirstScheme && state_.ColorScheme <= kLastScheme) {
    OpColor[state_.ColorScheme - 1]->setChecked(true);
    OpColor_Click(state_.ColorScheme - 1);  // setting an option runs its click handler
  }
  // Sized before centring, so CenterForm works from the final dimensions.
  adjustSize();
  CenterForm(this);
  const long colors = GetColorCount();
  lblDisplay->setText(ToQString(DisplayDepthText(static_cast<double>(colors))));
  if (colors == 256) {
    // On a 256-colour screen, every slot from kLastPlainScheme up to 11 is disabled, leaving only
    // the lower-numbered schemes.
    for (int i = kLastPlainScheme; i < 12; ++i) OpColor[i]->setEnabled(false);
  }
  SetHourglass(false);
}

// Converts the zero-based slot back to a scheme number; slot 0 stores 1.
void frmBgColor::OpColor_Click(int index) { state_.ColorScheme = index + 1; }

void frmBgColor::cmdHint_Click() {
  ShowMessage(
      QStringLiteral("You might get a nicer display if you start with one of the solid colors, "
                     "and then come back and set to an NFL color.\r\n\r\n"
                     "Be aware that 16, 24 & 32 bit displays take much longer to display at "
                     "program start-up."),
      QStringLiteral("For 16, 24 & 32 bit Displays"), MsgIcon::Information, MsgButtons::OK);
}

// A failed save is reported and the dialog stays open.
void frmBgColor::cmdSave_Click() {
  // The scheme number is stored under section Colors, key Color.
  if (!ReportSave(SaveSetting(state_, "Colors", "Color", state_.ColorScheme))) return;
  state_.BgColorSaved = true;
  accept();
}

}  // namespace quarvell
