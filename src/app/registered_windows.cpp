#include "app/registered_windows.h"

#include "core/background_dialog.h"
#include "core/program_state.h"
#include "core/window_openers.h"
#include "platform/qt_printer_device.h"
#include "standings/pool_standings_window.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>("frmBgColor");
  openers.Register("PrinterSetup", [](ProgramState& state, QWidget* owner) {
    ShowPrinterSetup(state.Printer, owner);
  });
  openers.RegisterDialog<frmPoolStn>("frmPoolStn");
}

}  // namespace quarvell
