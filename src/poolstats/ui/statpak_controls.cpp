#include "poolstats/ui/statpak_controls.h"

namespace quarvell {

void SetUpStatPakDialog(QDialog* dialog, std::string_view name) {
  SetUpFixedDialog(dialog, name, QString(), 9465, 6585);
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
}

}  // namespace quarvell
