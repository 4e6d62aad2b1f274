/*
 * A dialog that adds players to the list window one name at a time. Add hands the typed name to
 * the list window and, when it is taken, clears the box for the next name while the dialog stays
 * open. Exit and Escape both go through close(), so closeEvent is the one place that shows the
 * list window again, if it was hidden, and ends the dialog.
 */
#include "core/ui/add_player_window.h"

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

frmAddPlayer::frmAddPlayer(frmPlayer& list, bool hidesList, QWidget* parent)
    : QDialog(parent), list_(list), hidesList_(hidesList) {
  SetUpFixedDialog(this, windows::frmAddPlayer, QStringLiteral("Add Player"), 4560, 1680);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  SetWindowBackground(this, Qt::black, {0, 0, 0}, {0, 255, 0}, GradientStyle::Bands);

  const FormBuilder form(this);
  Label1 = form.Label("Label1", "Enter Dovidovudora Name Below", {120, 120, 4320, 315},
                      {.Points = 9.75, .Bold = true, .Align = Qt::AlignCenter, .Color = Qt::white});
  TxtAddPl = form.TextBox("TxtAddPl", {120, 480, 4320, 375}, {.Points = 9.75});
  cmdOK = form.Button("cmdOK", "&Add", {120, 1080, 1560, 420});
  cmdCancel = form.Button("cmdCancel", "&Exit", {2880, 1080, 1560, 420});
  // Add starts disabled; the textChanged handler below then enables it only while the box holds at
  // least one character.
  cmdOK->setEnabled(false);

  connect(TxtAddPl, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdOK->setEnabled(!text.isEmpty()); });
  // Enter with a name acts as Add.
  connect(TxtAddPl, &QLineEdit::returnPressed, this, [this] {
    // Enter reaches here even while Add is disabled, so the empty test is made again.
    if (!TxtAddPl->text().isEmpty()) cmdOK_Click();
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmAddPlayer::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });

  CenterForm(this);
  if (hidesList_) list_.hide();
}

void frmAddPlayer::cmdOK_Click() {
  // A name the list window refuses stays in the box to be corrected; only an accepted name clears
  // it.
  if (!list_.AddPlayer(FromQString(TxtAddPl->text()))) return;
  TxtAddPl->clear();
  TxtAddPl->setFocus();
}

void frmAddPlayer::reject() { close(); }

void frmAddPlayer::closeEvent(QCloseEvent* event) {
  if (hidesList_) list_.show();
  event->accept();
  // The base-class reject is named explicitly because this class's own reject calls close(); it
  // ends the dialog with the rejected result after the list window is back.
  QDialog::reject();
}

}  // namespace quarvell
