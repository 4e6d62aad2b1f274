/*
 * Base of the add and rename boxes: the constructor lays out a label, the name box and two buttons
 * from a PlayerNameBoxLook and wires them, and the subclass supplies Accept and calls FinishLoad
 * at the end of its own setup. Every way out (the close button, Escape, the close event) ends in
 * closeEvent, which shows the list window again where this box hid it.
 */
#include "editors/ui/player_name_box.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/player_record.h"
#include "editors/ui/player_editor_window.h"
#include "platform/qt/control_characters.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {

PlayerNameBox::PlayerNameBox(frmPlayer& list, bool hidesList, const PlayerNameBoxLook& look,
                             QWidget* parent)
    : QDialog(parent), list_(list), hidesList_(hidesList) {
  SetUpFixedDialog(this, look.WindowName, look.Caption, 4560, 1680);
  // No close box in the title bar; Escape goes through reject to close.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  SetWindowBackground(this, look.BackColor, {0, 0, 0}, look.GradientTo, GradientStyle::Bands);

  const FormBuilder form(this);
  Label1 = form.Label("Label1", look.Label, {120, 120, 4320, 315},
                      {.Points = 9.75, .Bold = true, .Align = Qt::AlignCenter, .Color = Qt::white});
  nameBox_ = form.TextBox(look.BoxName, {120, 480, 4320, 375}, {.Points = 9.75});
  KeepOutControlCharacters(nameBox_);
  // A name is stored in the record's width: the box takes no more, typed or pasted.
  nameBox_->setMaxLength(kNameLength);
  cmdOK = form.Button("cmdOK", look.OkCaption, {120, 1080, 1560, 420});
  cmdCancel = form.Button("cmdCancel", look.CloseCaption, {2880, 1080, 1560, 420});
  cmdOK->setEnabled(false);

  connect(nameBox_, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdOK->setEnabled(!text.isEmpty()); });
  connect(nameBox_, &QLineEdit::returnPressed, this, [this] {
    // Enter in an empty box does nothing.
    if (!nameBox_->text().isEmpty()) Accept();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void PlayerNameBox::FinishLoad() {
  CenterForm(this);
  if (hidesList_) list_.hide();
}

void PlayerNameBox::reject() { close(); }

void PlayerNameBox::closeEvent(QCloseEvent* event) {
  if (hidesList_) list_.show();
  event->accept();
  // Ends the dialog, and an exec loop too, without calling the overridden reject again.
  QDialog::reject();
}

}  // namespace quarvell
