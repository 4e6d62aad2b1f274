#include "app/registered_windows.h"

#include "core/background_dialog.h"
#include "core/window_openers.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>("frmBgColor");
}

}  // namespace quarvell
