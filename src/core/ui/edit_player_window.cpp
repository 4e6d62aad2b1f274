/*
 * A dialog that renames the list window's selected player. The name selected when it opened is
 * kept in startingName_ and passed, with the edited text, to RenameSelected when OK is pressed.
 * The list window is hidden while the dialog is built and shown again in closeEvent. OK, Cancel
 * and Escape all reach closeEvent through close().
 */
#include "core/ui/edit_player_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/form_builder.h"
#include "core/ui/player_editor_window.h"
#include "core/ui/window_background.h"
#include "core/ui/window_helpers.h"
#include "core/window_names.h"
#include "platform/qt/qt_text.h"

namespace quarvell {

frmEditPlayer::frmEditPlayer(frmPlayer& list, QWidget* parent)
    : QDialog(parent), list_(list), startingName_(list.SelectedName()) {
  SetUpFixedDialog(this, windows::frmEditPlayer, QStringLiteral("Edit Player"), 4560, 1680);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  SetWindowBackground(this, QColor(255, 0, 0), {0, 0, 0}, {255, 0, 0}, GradientStyle::Bands);

  const FormBuilder form(this);
  Label1 = form.Label("Label1", "Edit Dovidovudora Name ", {120, 120, 4320, 315},
                      {.Points = 9.75, .Bold = true, .Align = Qt::AlignCenter, .Color = Qt::white});
  TxtEditPl = form.TextBox("TxtEditPl", {120, 480, 4320, 375}, {.Points = 9.75});
  cmdOK = form.Button("cmdOK", "&OK", {120, 1080, 1560, 420});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {2880, 1080, 1560, 420});
  // Focusing the box selects its whole text, so typing replaces the old name in one go.
  SelectAllTextOnFocus(TxtEditPl);

  connect(TxtEditPl, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdOK->setEnabled(!text.isEmpty()); });
  // Enter with a name acts as OK.
  connect(TxtEditPl, &QLineEdit::returnPressed, this, [this] {
    if (!TxtEditPl->text().isEmpty()) cmdOK_Click();
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmEditPlayer::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });

  list_.hide();
  CenterForm(this);
  // Set after the handlers are connected, so a non-empty starting name passes through the
  // textChanged handler above.
  TxtEditPl->setText(ToQString(startingName_));
}

void frmEditPlayer::cmdOK_Click() {
  // The dialog closes right after the call, with no check of its outcome.
  list_.RenameSelected(FromQString(TxtEditPl->text()), startingName_);
  close();
}

void frmEditPlayer::reject() { close(); }

// The list window is shown again however the dialog ends, before the base reject finishes it.
void frmEditPlayer::closeEvent(QCloseEvent* event) {
  list_.show();
  event->accept();
  QDialog::reject();
}

}  // namespace quarvell
