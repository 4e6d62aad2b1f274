#include "app/registered_windows.h"

#include "analysts/ui/player_analyst_window.h"
#include "analysts/ui/pool_analyst_window.h"
#include "analyzer/ui/nfl_analyzer_window.h"
#include "analyzer/ui/nfl_marquee_window.h"
#include "data/program_state.h"
#include "editors/ui/picks_entry_window.h"
#include "editors/ui/player_editor_window.h"
#include "editors/ui/pool_options_window.h"
#include "editors/ui/schedule_window.h"
#include "editors/ui/scores_window.h"
#include "editors/ui/spreads_window.h"
#include "editors/ui/team_list_window.h"
#include "nfl/ui/conference_window.h"
#include "nfl/ui/fav_und_window.h"
#include "nfl/ui/league_window.h"
#include "nfl/ui/nfl_graphs_window.h"
#include "nfl/ui/points_window.h"
#include "nfl/ui/team_results_window.h"
#include "nfl/ui/this_week_window.h"
#include "nfl/ui/week_results_window.h"
#include "nfl/ui/whos_hot_window.h"
#include "platform/qt/qt_printer_device.h"
#include "poolstats/ui/player_graphs_window.h"
#include "poolstats/ui/player_statpak_window.h"
#include "poolstats/ui/pool_experts_window.h"
#include "poolstats/ui/pool_marquee_window.h"
#include "poolstats/ui/pool_statpak_window.h"
#include "sheets/ui/all_picks_window.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/ez_entry_window.h"
#include "sheets/ui/no_excuse_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "sheets/ui/top_ten_window.h"
#include "shell/ui/about_window.h"
#include "shell/ui/background_dialog.h"
#include "shell/ui/quick_tour_runner.h"
#include "sidepools/ui/digital_players_window.h"
#include "sidepools/ui/digital_pool_window.h"
#include "sidepools/ui/selection_sheet_window.h"
#include "sidepools/ui/sports_box_window.h"
#include "standings/ui/player_matrix_window.h"
#include "standings/ui/pool_room_window.h"
#include "standings/ui/pool_standings_window.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {

void RegisterWindows(WindowOpeners& openers) {
  openers.RegisterDialog<frmBgColor>(windows::frmBgColor);
  openers.RegisterHidingDialog<frmNFLCity>(windows::frmNFLCity);
  openers.RegisterDialog<frmSchedule>(windows::frmSchedule);
  openers.RegisterDialog<frmSpreads>(windows::frmSpreads);
  openers.RegisterDialog<frmScores>(windows::frmScores);
  openers.Register(windows::PrinterSetup, [](const WindowContext& context, QWidget* owner) {
    ShowPrinterSetup(context.State.Printer, owner);
  });
  openers.RegisterDialog<frmOptions>(windows::frmOptions);
  openers.RegisterHidingDialog<frmPlayer>(windows::frmPlayer);
  openers.Register(windows::frmPicks, OpenPicksEntry);
  openers.RegisterDialog<frmPoolStn>(windows::frmPoolStn);
  openers.RegisterDialog<frmPMatrix>(windows::frmPMatrix);
  openers.RegisterDialog<frmPoolRoom>(windows::frmPoolRoom);
  openers.RegisterDialog<frmNFLResults>(windows::frmNFLResults);
  openers.RegisterDialog<frmTResults>(windows::frmTResults);
  // The standard, compact and tear-off pick sheets.
  openers.RegisterDialog<frmStandard>(windows::frmStandard);
  openers.RegisterDialog<frmCompact>(windows::frmCompact);
  openers.RegisterDialog<frmTearoff>(windows::frmTearoff);
  // The top-ten and no-excuse pick sheets, the all-picks report and the EZ entry sheet.
  openers.RegisterDialog<frmTopTen>(windows::frmTopTen);
  openers.RegisterDialog<frmNoExcuse>(windows::frmNoExcuse);
  openers.RegisterDialog<frmMatrix>(windows::frmMatrix);
  openers.RegisterDialog<frmEzEntry>(windows::frmEzEntry);
  // The league, conference, who's-hot and favourite/underdog standings.
  openers.RegisterDialog<frmLeague>(windows::frmLeague);
  openers.RegisterDialog<frmConference>(windows::frmConference);
  openers.RegisterDialog<frmWhosHot>(windows::frmWhosHot);
  openers.RegisterDialog<frmFavUnd>(windows::frmFavUnd);
  // Points for and against, this week's matchups (which open the matchup window themselves)
  // and the NFL graphs.
  openers.RegisterDialog<frmPFPA>(windows::frmPFPA);
  openers.RegisterDialog<frmThisWeek>(windows::frmThisWeek);
  openers.RegisterDialog<frmGraph>(windows::frmGraph);
  // The player statpak (also opened by a double-click in the standings) and the pool statpak.
  openers.RegisterDialog<frmStats>(windows::frmStats);
  openers.RegisterDialog<frmPoolStat>(windows::frmPoolStat);
  // The player graphs.
  openers.RegisterDialog<frmPGraph>(windows::frmPGraph);
  // The pool marquee.
  openers.RegisterDialog<frmPTape>(windows::frmPTape);
  // The pool experts.
  openers.RegisterDialog<frmExpert>(windows::frmExpert);
  // The player analyst and the pool analyst.
  openers.RegisterDialog<frmPAnalyze>(windows::frmPAnalyze);
  openers.RegisterDialog<frmOddEnd>(windows::frmOddEnd);
  // The NFL analyzer.
  openers.RegisterDialog<frmAnalyze>(windows::frmAnalyze);
  // The NFL marquee.
  openers.RegisterDialog<frmNFLDisp>(windows::frmNFLDisp);
  // The sports box and its selection sheet.
  openers.RegisterDialog<frmOffBar>(windows::frmOffBar);
  openers.RegisterDialog<frmSBPrint>(windows::frmSBPrint);
  // The digital pool's players editor and display.
  openers.RegisterDialog<frmDPlayer>(windows::frmDPlayer);
  openers.RegisterDialog<frmDPool>(windows::frmDPool);
  // Help > About, and the Quick Tour, which opens the windows above by their names.
  openers.RegisterDialog<frmAbout>(windows::frmAbout);
  openers.Register(windows::QuickTour, RunQuickTour);
}

}  // namespace quarvell
