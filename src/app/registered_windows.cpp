#include "app/registered_windows.h"

#include "core/background_dialog.h"
#include "core/window_openers.h"
#include "standings/pool_standings_window.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>("frmBgColor");
  openers.RegisterDialog<frmPoolStn>("frmPoolStn");
}

}  // namespace quarvell
