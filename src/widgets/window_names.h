#pragma once
// The name of every window of the program, spelled here once. Menu items, registrations and
// windows that open other windows take the names from these constants; a window's Qt object
// name is the same text. Above each name, what the window is.
//
// Two entries are commands rather than windows: "PrinterSetup" (the system's printer dialog)
// and "QuickTour" (the tour's chain of boxes), registered and opened the same way.

#include <array>
#include <string_view>

namespace quarvell::windows {

// Start-up, main window and the windows of the menus:

// The start-up window: loads the data files, then opens the main window.
inline constexpr std::string_view frmSplash = "frmSplash";
// The main window: the painted background and the menu bar that opens every other window.
inline constexpr std::string_view frmMain = "frmMain";
// The NFL team editor's list: the 30 teams' names and abbreviations.
inline constexpr std::string_view frmNFLCity = "frmNFLCity";
// The schedule editor: each week's games, away and home team.
inline constexpr std::string_view frmSchedule = "frmSchedule";
// The point spreads editor: each game's spread, week by week.
inline constexpr std::string_view frmSpreads = "frmSpreads";
// The scores editor: the final scores of a week's games.
inline constexpr std::string_view frmScores = "frmScores";
// The player editor's list: the pool's players, with Add, Delete and Edit.
inline constexpr std::string_view frmPlayer = "frmPlayer";
// Picks entry: each player's picks, confidence points and Monday guess, week by week.
inline constexpr std::string_view frmPicks = "frmPicks";
// The weekly NFL results: one week's games as a score board.
inline constexpr std::string_view frmNFLResults = "frmNFLResults";
// The team results: one NFL team's season week by week with its records.
inline constexpr std::string_view frmTResults = "frmTResults";
// The league standings: the six division lists of both conferences.
inline constexpr std::string_view frmLeague = "frmLeague";
// The conference standings: one conference's three division lists.
inline constexpr std::string_view frmConference = "frmConference";
// Who's hot, who's not: one conference's divisions over a range of weeks.
inline constexpr std::string_view frmWhosHot = "frmWhosHot";
// The favourite and underdog standings: records against the spread by role.
inline constexpr std::string_view frmFavUnd = "frmFavUnd";
// This week's matchups: a week's games, each opening the matchup window.
inline constexpr std::string_view frmThisWeek = "frmThisWeek";
// Points for and against: every team's points scored or allowed over a range of weeks.
inline constexpr std::string_view frmPFPA = "frmPFPA";
// The NFL graphs: the league's wins and losses week by week, by method and location.
inline constexpr std::string_view frmGraph = "frmGraph";
// This Week In The NFL: a week's games one at a time on a lamp panel.
inline constexpr std::string_view frmNFLDisp = "frmNFLDisp";
// The NFL analyzer: every team's record in one handicapping category.
inline constexpr std::string_view frmAnalyze = "frmAnalyze";
// The player matrix: every player's picks of one week in a grid under its games.
inline constexpr std::string_view frmPMatrix = "frmPMatrix";
// The pool standings: every player's record for a week and a range of weeks, ranked.
inline constexpr std::string_view frmPoolStn = "frmPoolStn";
// The player statpak: one player's results week by week with his averages.
inline constexpr std::string_view frmStats = "frmStats";
// The player analyst: one player's record broken down by category.
inline constexpr std::string_view frmPAnalyze = "frmPAnalyze";
// The player graphs: one player charted week by week against the pool.
inline constexpr std::string_view frmPGraph = "frmPGraph";
// The pool room: the weekly best and worst, the hottest, the Monday and tiebreaker bests.
inline constexpr std::string_view frmPoolRoom = "frmPoolRoom";
// The pool marquee: the week's players told one by one on a lamp panel.
inline constexpr std::string_view frmPTape = "frmPTape";
// The pool statpak: the whole pool's results week by week with its averages.
inline constexpr std::string_view frmPoolStat = "frmPoolStat";
// The pool analyst: every player's record in one NFL category or for one team.
inline constexpr std::string_view frmOddEnd = "frmOddEnd";
// The pool experts: each game's expert among the players, his record and pick.
inline constexpr std::string_view frmExpert = "frmExpert";
// The sports box: one week's 10 x 10 boxes with their owners and digits.
inline constexpr std::string_view frmOffBar = "frmOffBar";
// The digital pool players editor: the players of the digital pool and their teams.
inline constexpr std::string_view frmDPlayer = "frmDPlayer";
// The digital pool display: each team's and each player's last digits.
inline constexpr std::string_view frmDPool = "frmDPool";
// The pool options: the pool's rules and the web page options.
inline constexpr std::string_view frmOptions = "frmOptions";
// The system's printer dialog (a command, not a window of the program's own).
inline constexpr std::string_view PrinterSetup = "PrinterSetup";
// The background dialog: the main window's colour scheme.
inline constexpr std::string_view frmBgColor = "frmBgColor";
// The standard pick sheet to a text file, the clipboard or the printer.
inline constexpr std::string_view frmStandard = "frmStandard";
// The compact pick sheet, two sheets a landscape page, to the printer.
inline constexpr std::string_view frmCompact = "frmCompact";
// The tear-off pick sheet to a text file, the clipboard or the printer.
inline constexpr std::string_view frmTearoff = "frmTearoff";
// The top-ten pick sheet, with last week's leaders under the games.
inline constexpr std::string_view frmTopTen = "frmTopTen";
// The no-excuse pick sheet: the NFL standings beside the week's games.
inline constexpr std::string_view frmNoExcuse = "frmNoExcuse";
// The all-picks report's dialog: abbreviations, players and copies chosen.
inline constexpr std::string_view frmMatrix = "frmMatrix";
// The sports box's blank selection sheet of a week, printed.
inline constexpr std::string_view frmSBPrint = "frmSBPrint";
// Blank score sheets of two consecutive weeks on one page, printed.
inline constexpr std::string_view frmEzEntry = "frmEzEntry";
// Help > About: the program's title and a marquee of slogans.
inline constexpr std::string_view frmAbout = "frmAbout";
// The Quick Tour: a chain of boxes (a command, not a window of its own).
inline constexpr std::string_view QuickTour = "QuickTour";

// Windows that only other windows open:

// The player editor's add box: names added one after another.
inline constexpr std::string_view frmAddPlayer = "frmAddPlayer";
// The player editor's rename box: the selected player's name changed.
inline constexpr std::string_view frmEditPlayer = "frmEditPlayer";
// The NFL team editor's edit box: one team's names and abbreviations.
inline constexpr std::string_view frmEditCity = "frmEditCity";
// The matchup window: the away team's records beside the home team's.
inline constexpr std::string_view frmMatchup = "frmMatchup";
// Where a display's report goes: text file, printer, clipboard or web page.
inline constexpr std::string_view frmPNFLResults = "frmPNFLResults";
// Where the player analyst's report goes: text file, printer or clipboard.
inline constexpr std::string_view frmAPrint = "frmAPrint";
// How many copies the sports box prints: a count or one per player.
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
