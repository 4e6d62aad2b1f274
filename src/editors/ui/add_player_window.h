#pragma once
// The player editor's add box: one name after another, each added to the list window's
// rows as typed. Outside the Quick Tour it hides the list window while it is open.

#include "editors/ui/player_name_box.h"

namespace quarvell {

class frmAddPlayer : public PlayerNameBox {
  Q_OBJECT

 public:
  // `hidesList`: the list window is hidden while the box is open and shown again when it
  // closes.
  frmAddPlayer(frmPlayer& list, bool hidesList, QWidget* parent = nullptr);

  QLineEdit* TxtAddPl = nullptr;

 private:
  // Add: the name goes into the list; the box empties for the next one.
  void Accept() override;
};

}  // namespace quarvell
