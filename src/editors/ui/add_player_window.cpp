/*
 * Sets up the add box on the shared name-box base with its own captions and colours. Its Accept
 * hands each typed name to the list window and empties the box only when the list takes the name.
 */
#include "editors/ui/add_player_window.h"

#include <QLineEdit>

#include "editors/ui/player_editor_window.h"
#include "platform/qt/qt_text.h"
#include "widgets/window_names.h"

namespace quarvell {

frmAddPlayer::frmAddPlayer(frmPlayer& list, bool hidesList, QWidget* parent)
    : PlayerNameBox(list, hidesList,
                    {.WindowName = windows::frmAddPlayer,
                     .Caption = QStringLiteral("Add Player"),
                     .BackColor = Qt::black,
                     .GradientTo = {0, 255, 0},
                     .Label = QStringLiteral("Enter Dovidovudora Name Below"),
                     .BoxName = "TxtAddPl",
                     .OkCaption = QStringLiteral("&Add"),
                     .CloseCaption = QStringLiteral("&Exit")},
                    parent),
      TxtAddPl(nameBox_) {
  // FinishLoad runs after TxtAddPl is bound to the base's name box.
  FinishLoad();
}

void frmAddPlayer::Accept() {
  // A name the list refuses leaves the box's text and focus as they were, so the user can correct
  // the name.
  if (!list_.AddPlayer(FromQString(TxtAddPl->text()))) return;
  TxtAddPl->clear();
  TxtAddPl->setFocus();
}

}  // namespace quarvell
