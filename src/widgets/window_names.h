#pragma once
// The name of every window of the program, spelled here once. Menu items, registrations and
// windows that open other windows take the names from these constants; a window's Qt object
// name is the same text.
//
// Two entries are commands rather than windows: "PrinterSetup" (the system's printer dialog)
// and "QuickTour" (the tour's chain of boxes), registered and opened the same way.

#include <array>
#include <string_view>

namespace quarvell::windows {

// Start-up, main window and the windows of the menus.
inline constexpr std::string_view frmSplash = "frmSplash";
inline constexpr std::string_view frmMain = "frmMain";
inline constexpr std::string_view frmNFLCity = "frmNFLCity";
inline constexpr std::string_view frmSchedule = "frmSchedule";
inline constexpr std::string_view frmSpreads = "frmSpreads";
inline constexpr std::string_view frmScores = "frmScores";
inline constexpr std::string_view frmPlayer = "frmPlayer";
inline constexpr std::string_view frmPicks = "frmPicks";
inline constexpr std::string_view frmNFLResults = "frmNFLResults";
inline constexpr std::string_view frmTResults = "frmTResults";
inline constexpr std::string_view frmLeague = "frmLeague";
inline constexpr std::string_view frmConference = "frmConference";
inline constexpr std::string_view frmWhosHot = "frmWhosHot";
inline constexpr std::string_view frmFavUnd = "frmFavUnd";
inline constexpr std::string_view frmThisWeek = "frmThisWeek";
inline constexpr std::string_view frmPFPA = "frmPFPA";
inline constexpr std::string_view frmGraph = "frmGraph";
inline constexpr std::string_view frmNFLDisp = "frmNFLDisp";
inline constexpr std::string_view frmAnalyze = "frmAnalyze";
inline constexpr std::string_view frmPMatrix = "frmPMatrix";
inline constexpr std::string_view frmPoolStn = "frmPoolStn";
inline constexpr std::string_view frmStats = "frmStats";
inline constexpr std::string_view frmPAnalyze = "frmPAnalyze";
inline constexpr std::string_view frmPGraph = "frmPGraph";
inline constexpr std::string_view frmPoolRoom = "frmPoolRoom";
inline constexpr std::string_view frmPTape = "frmPTape";
inline constexpr std::string_view frmPoolStat = "frmPoolStat";
inline constexpr std::string_view frmOddEnd = "frmOddEnd";
inline constexpr std::string_view frmExpert = "frmExpert";
inline constexpr std::string_view frmOffBar = "frmOffBar";
inline constexpr std::string_view frmDPlayer = "frmDPlayer";
inline constexpr std::string_view frmDPool = "frmDPool";
inline constexpr std::string_view frmOptions = "frmOptions";
inline constexpr std::string_view PrinterSetup = "PrinterSetup";
inline constexpr std::string_view frmBgColor = "frmBgColor";
inline constexpr std::string_view frmStandard = "frmStandard";
inline constexpr std::string_view frmCompact = "frmCompact";
inline constexpr std::string_view frmTearoff = "frmTearoff";
inline constexpr std::string_view frmTopTen = "frmTopTen";
inline constexpr std::string_view frmNoExcuse = "frmNoExcuse";
inline constexpr std::string_view frmMatrix = "frmMatrix";
inline constexpr std::string_view frmSBPrint = "frmSBPrint";
inline constexpr std::string_view frmEzEntry = "frmEzEntry";
inline constexpr std::string_view frmAbout = "frmAbout";
inline constexpr std::string_view QuickTour = "QuickTour";

// Windows that only other windows open.
inline constexpr std::string_view frmAddPlayer = "frmAddPlayer";
inline constexpr std::string_view frmEditPlayer = "frmEditPlayer";
inline constexpr std::string_view frmEditCity = "frmEditCity";
inline constexpr std::string_view frmMatchup = "frmMatchup";
inline constexpr std::string_view frmPNFLResults = "frmPNFLResults";
inline constexpr std::string_view frmAPrint = "frmAPrint";
inline constexpr std::string_view frmCopies = "frmCopies";

inline constexpr std::array kAll = {
    frmSplash,   frmMain,        frmNFLCity,    frmSchedule,  frmSpreads,    frmScores,
    frmPlayer,   frmPicks,       frmNFLResults, frmTResults,  frmLeague,     frmConference,
    frmWhosHot,  frmFavUnd,      frmThisWeek,   frmPFPA,      frmGraph,      frmNFLDisp,
    frmAnalyze,  frmPMatrix,     frmPoolStn,    frmStats,     frmPAnalyze,   frmPGraph,
    frmPoolRoom, frmPTape,       frmPoolStat,   frmOddEnd,    frmExpert,     frmOffBar,
    frmDPlayer,  frmDPool,       frmOptions,    PrinterSetup, frmBgColor,    frmStandard,
    frmCompact,  frmTearoff,     frmTopTen,     frmNoExcuse,  frmMatrix,     frmSBPrint,
    frmEzEntry,  frmAbout,       QuickTour,     frmAddPlayer, frmEditPlayer, frmEditCity,
    frmMatchup,  frmPNFLResults, frmAPrint,     frmCopies,
};

// Whether `name` is one of the names above.
constexpr bool IsWindowName(std::string_view name) {
  for (std::string_view known : kAll)
    if (known == name) return true;
  return false;
}

}  // namespace quarvell::windows
