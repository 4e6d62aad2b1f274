/*
 * Builds the rename box on the shared name-box base and fills it with the list's selected name. On
 * OK it passes the new text, the opening text and the box's modified mark to the list, then
 * closes.
 */
#include "editors/ui/edit_player_window.h"

#include <QLineEdit>

#include "editors/ui/player_editor_window.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmEditPlayer::frmEditPlayer(frmPlayer& list, QWidget* parent)
    : PlayerNameBox(list, true,
                    {.WindowName = windows::frmEditPlayer,
                     .Caption = QStringLiteral("Edit Player"),
                     .BackColor = QColor(255, 0, 0),
                     .GradientTo = {255, 0, 0},
                     .Label = QStringLiteral("Edit Dovidovudora Name "),
                     .BoxName = "TxtEditPl",
                     .OkCaption = QStringLiteral("&OK"),
                     .CloseCaption = QStringLiteral("&Cancel")},
                    parent),
      TxtEditPl(nameBox_),
      startingName_(list.SelectedName()) {
  SelectAllTextOnFocus(TxtEditPl);
  FinishLoad();
  // The text is set after FinishLoad. setText clears QLineEdit's modified mark, so isModified
  // reflects only the user's changes.
  TxtEditPl->setText(ToQString(startingName_));
  // The starting name is what the box shows of the name.
  startingName_ = FromQString(TxtEditPl->text());
}

void frmEditPlayer::Accept() {
  // Along with the text, the list receives what the box showed when it opened and whether the user
  // modified it.
  list_.RenameSelected(FromQString(TxtEditPl->text()), startingName_, TxtEditPl->isModified());
  // The box closes whatever the rename did.
  close();
}

}  // namespace quarvell
