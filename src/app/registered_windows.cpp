#include "app/registered_windows.h"

#include "core/ui/background_dialog.h"
#include "core/program_state.h"
#include "core/ui/window_openers.h"
#include "platform/qt/qt_printer_device.h"
#include "standings/ui/pool_standings_window.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>("frmBgColor");
  openers.Register("PrinterSetup", [](ProgramState& state, QWidget* owner) {
    ShowPrinterSetup(state.Printer, owner);
  });
  openers.RegisterDialog<frmPoolStn>("frmPoolStn");
}

}  // namespace quarvell
