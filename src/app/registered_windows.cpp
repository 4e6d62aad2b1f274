#include "app/registered_windows.h"

#include "core/program_state.h"
#include "core/ui/background_dialog.h"
#include "core/ui/schedule_window.h"
#include "core/ui/scores_window.h"
#include "core/ui/spreads_window.h"
#include "core/ui/team_list_window.h"
#include "core/ui/window_openers.h"
#include "core/window_names.h"
#include "nfl/ui/team_results_window.h"
#include "nfl/ui/week_results_window.h"
#include "platform/qt/qt_printer_device.h"
#include "standings/ui/pool_standings_window.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>(windows::frmBgColor);
  openers.RegisterDialog<frmNFLCity>(windows::frmNFLCity);
  openers.RegisterDialog<frmSchedule>(windows::frmSchedule);
  openers.RegisterDialog<frmSpreads>(windows::frmSpreads);
  openers.RegisterDialog<frmScores>(windows::frmScores);
  openers.Register(windows::PrinterSetup, [](const WindowContext& context, QWidget* owner) {
    ShowPrinterSetup(context.State.Printer, owner);
  });
  openers.RegisterDialog<frmPoolStn>(windows::frmPoolStn);
  openers.RegisterDialog<frmNFLResults>(windows::frmNFLResults);
  openers.RegisterDialog<frmTResults>(windows::frmTResults);
}

}  // namespace quarvell
