#pragma once
// The player editor's rename box: the selected player's name, trimmed, to be changed. It
// hides the list window while it is open, also during the Quick Tour.

#include <string>

#include "editors/ui/player_name_box.h"

namespace quarvell {

class frmEditPlayer : public PlayerNameBox {
  Q_OBJECT

 public:
  frmEditPlayer(frmPlayer& list, QWidget* parent = nullptr);

  QLineEdit* TxtEditPl = nullptr;

 private:
  // OK: the selected row takes the name, and the box closes.
  void Accept() override;

  std::string startingName_;  // the selected name, trimmed, as the box opened
};

}  // namespace quarvell
