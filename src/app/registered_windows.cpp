#include "app/registered_windows.h"

#include "analysts/ui/player_analyst_window.h"
#include "analysts/ui/pool_analyst_window.h"
#include "core/program_state.h"
#include "core/ui/background_dialog.h"
#include "core/ui/window_openers.h"
#include "core/window_names.h"
#include "nfl/ui/team_results_window.h"
#include "nfl/ui/week_results_window.h"
#include "platform/qt/qt_printer_device.h"
#include "standings/ui/pool_standings_window.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>(windows::frmBgColor);
  openers.Register(windows::PrinterSetup, [](const WindowContext& context, QWidget* owner) {
    ShowPrinterSetup(context.State.Printer, owner);
  });
  openers.RegisterDialog<frmPoolStn>(windows::frmPoolStn);
  openers.RegisterDialog<frmNFLResults>(windows::frmNFLResults);
  openers.RegisterDialog<frmTResults>(windows::frmTResults);
  openers.RegisterDialog<frmPAnalyze>(windows::frmPAnalyze);
  openers.RegisterDialog<frmOddEnd>(windows::frmOddEnd);
}

}  // namespace quarvell
