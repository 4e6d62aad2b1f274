// Every printout of the program, printed right after each landscape printout (the compact and
// no-excuse sheets, the matchup printout), comes out on the sheets it takes when printed alone:
// as many pages, each in the same orientation. On the played season at week 13, on a Letter
// and on an A4 page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "analysts/ui/player_analyst_window.h"
#include "analysts/ui/pool_analyst_window.h"
#include "analyzer/ui/nfl_analyzer_window.h"
#include "app/printed_pages_fixture.h"
#include "nfl/ui/conference_window.h"
#include "nfl/ui/fav_und_window.h"
#include "nfl/ui/league_window.h"
#include "nfl/ui/matchup_window.h"
#include "nfl/ui/nfl_graphs_window.h"
#include "nfl/ui/points_window.h"
#include "nfl/ui/team_results_window.h"
#include "nfl/ui/week_results_window.h"
#include "nfl/ui/whos_hot_window.h"
#include "platform/paper.h"
#include "poolstats/ui/player_graphs_window.h"
#include "poolstats/ui/player_statpak_window.h"
#include "poolstats/ui/pool_experts_window.h"
#include "poolstats/ui/pool_statpak_window.h"
#include "sheets/ui/all_picks_window.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/ez_entry_window.h"
#include "sheets/ui/no_excuse_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "sheets/ui/top_ten_window.h"
#include "sidepools/ui/digital_pool_window.h"
#include "sidepools/ui/selection_sheet_window.h"
#include "sidepools/ui/sports_box_window.h"
#include "standings/ui/player_matrix_window.h"
#include "standings/ui/pool_room_window.h"
#include "standings/ui/pool_standings_window.h"
#include "widgets/ui/fast_line_combo.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

using test::PickSheetPrinter;
using test::PrintThrough;

// Week 13 is set as the current week and, less one, indexes the zero-based week list: week 13
// reads SeasonGames[12].
constexpr int kWeek = 13;

// Opens a printout's window on the state and returns how the printout is printed; the window
// lives as long as the returned function.
using PrintoutOpener = std::function<std::function<void()>(ProgramState&, const WindowOpeners&)>;

// Name only labels failure messages; Open is called once per state, and the print it returns runs
// several times on the same window.
struct Printout {
  std::string Name;
  PrintoutOpener Open;
};

// A display printed through its Print button and the destination dialog.
template <typename Window, typename Prepare>
PrintoutOpener Display(Prepare prepare) {
  // The window is held by a shared pointer that the returned print captures, so it outlives Open
  // and goes when the print function is destroyed.
  return [prepare](ProgramState& state, const WindowOpeners& openers) {
    std::shared_ptr<Window> window;
    // Only the branch that fits the window type is compiled: windows that take a WindowContext get
    // the state and openers, the others only the state.
    if constexpr (std::is_constructible_v<Window, const WindowContext&>)
      window = std::make_shared<Window>(WindowContext{state, openers});
    else
      window = std::make_shared<Window>(state);
    // Preparation runs once, at open, so every later print starts from the window as prepared.
    prepare(*window);
    return std::function<void()>([window] { PrintThrough(window->cmdPrint); });
  };
}

template <typename Window>
PrintoutOpener Display() {
  // A display with nothing to prepare gets a preparation that does nothing.
  return Display<Window>([](Window&) {});
}

// A window that prints on its own button, without a destination dialog.
template <typename Window>
PrintoutOpener PrintsAtOnce(QPushButton* Window::*button) {
  return [button](ProgramState& state, const WindowOpeners&) {
    auto window = std::make_shared<Window>(state);
    // The button is a member pointer, so one opener serves any window type and clicks that
    // window's own button on each print.
    return std::function<void()>([window, button] { ((*window).*button)->click(); });
  };
}

template <typename Window>
PrintoutOpener Sheet() {
  return [](ProgramState& state, const WindowOpeners&) {
    return PickSheetPrinter<Window>(state, false, 2);
  };
}

// The first game of the week, as the this-week window hands it to the matchup window.
PrintoutOpener Matchup() {
  // Copies the teams of the first record in week 13 that IsGame; if none is, the matchup teams
  // keep what the state already held.
  return [](ProgramState& state, const WindowOpeners& openers) {
    for (const GameRecord& game : state.SeasonGames[kWeek - 1])
      if (game.IsGame()) {
        state.MatchupAway = game.AwayTeam;
        state.MatchupHome = game.HomeTeam;
        break;
      }
    // The stale mark is set whether or not a game was found.
    state.MatchupStale = true;
    auto window = std::make_shared<frmMatchup>(WindowContext{state, openers}, nullptr);
    return std::function<void()>([window] { PrintThrough(window->cmdPrint); });
  };
}

// Builds new openers on each call, so each landscape printout gets a window of its own.
std::vector<Printout> LandscapePrintouts() {
  return {{"compact sheet", Sheet<frmCompact>()},
          {"no-excuse sheet", Sheet<frmNoExcuse>()},
          {"matchup", Matchup()}};
}

std::vector<Printout> EveryPrintout() {
  std::vector<Printout> all{
      {"pool standings", Display<frmPoolStn>()},
      {"player matrix", Display<frmPMatrix>()},
      {"pool room", Display<frmPoolRoom>([](frmPoolRoom& w) {
         // Clicks the four buttons in order at open, before any print.
         for (QPushButton* get : {w.cmdFirstLast, w.cmdHottest, w.cmdBestMN, w.cmdBestTB})
           get->click();
       })},
      {"pool analyst", Display<frmOddEnd>()},
      {"player analyst", Display<frmPAnalyze>()},
      {"NFL analyzer", Display<frmAnalyze>()},
      {"pool experts", Display<frmExpert>()},
      {"pool statpak", Display<frmPoolStat>()},
      {"player statpak", Display<frmStats>()},
      {"NFL weekly results", Display<frmNFLResults>()},
      {"NFL points", Display<frmPFPA>()},
      {"conference standings", Display<frmConference>()},
      {"league standings", Display<frmLeague>()},
      {"favourite and underdog standings", Display<frmFavUnd>()},
      {"who's hot", Display<frmWhosHot>()},
      {"team results", Display<frmTResults>()},
      {"digital pool", Display<frmDPool>([](frmDPool& w) { w.OpShow[2]->click(); })},
      {"sports box", Display<frmOffBar>([](frmOffBar& w) {
         // Import is clicked before OpEqual, in that order, once at open.
         w.cmdImport->click();
         w.OpEqual->click();
       })},
      {"selection sheet", PrintsAtOnce<frmSBPrint>(&frmSBPrint::cmdPrint)},
      {"standard sheet", Sheet<frmStandard>()},
      {"tear-off sheet", Sheet<frmTearoff>()},
      {"top ten sheet", Sheet<frmTopTen>()},
      {"EZ sheet", PrintsAtOnce<frmEzEntry>(&frmEzEntry::cmdPrint)},
      {"all picks",
       [](ProgramState& state, const WindowOpeners&) {
         // The options are set once at open; the print is a click on cmdOK.
         auto window = std::make_shared<frmMatrix>(state);
         window->OpOutput[1]->click();
         window->OpEntire->click();
         window->hsbNumCopies->setValue(1);
         return std::function<void()>([window] { window->cmdOK->click(); });
       }},
      {"player graph",
       [](ProgramState& state, const WindowOpeners&) {
         auto window = std::make_shared<frmPGraph>(state);
         window->Combo1->setCurrentIndex(0);
         // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so
         // the signal is emitted by hand.
         emit window->Combo1->activated(0);
         return std::function<void()>([window] { window->cmdPrint->click(); });
       }},
      {"NFL graphs", PrintsAtOnce<frmGraph>(&frmGraph::cmdPrint)},
  };
  // The landscape printouts are appended last, so each one is also checked after every landscape
  // printout, itself included.
  for (Printout& landscape : LandscapePrintouts()) all.push_back(std::move(landscape));
  return all;
}

// The pages of a printer log: each page's orientation and printable extent, in order.
std::vector<std::string> Sheets(const std::vector<std::string>& log) {
  std::vector<std::string> sheets;
  for (const std::string& line : log) {
    // rfind with position 0 tests for a prefix. A begin line keeps all after "begin "; a page line
    // drops its second word: "page 3 rest" gives "rest". All other lines are ignored.
    if (line.rfind("begin ", 0) == 0)
      sheets.push_back(line.substr(6));
    else if (line.rfind("page ", 0) == 0)
      sheets.push_back(line.substr(line.find(' ', 5) + 1));
  }
  return sheets;
}

class PrintoutsAfterLandscape : public test::PrintedPages {
 protected:
  // The sheets `print` prints on `paper`.
  std::vector<std::string> SheetsOf(Paper paper, const std::function<void()>& print) {
    // Clearing first leaves in the log only the lines of this print.
    device_->Clear();
    // The paper is set on every call, so every print starts on the chosen paper.
    device_->SetPaper(paper);
    print();
    return Sheets(device_->Lines());
  }

  // One set of openers is shared by every window the test opens.
  WindowOpeners openers_;
};

TEST_F(PrintoutsAfterLandscape, TakeTheSheetsTheyTakeAlone) {
  for (const Printout& printout : EveryPrintout())
    for (Paper paper : {Paper::Letter, Paper::A4}) {
      const std::string paperName = paper == Paper::A4 ? " on A4" : " on Letter";
      // A fresh played season for each printout and paper, so no earlier pass leaves changes in
      // the state.
      ProgramState state = SeasonState("played");
      state.CurrentWeek = kWeek;
      // The printout is opened once and printed alone, then again after each landscape printout,
      // on the same window.
      const std::function<void()> print = printout.Open(state, openers_);
      const std::vector<std::string> alone = SheetsOf(paper, print);
      // An empty result alone would match an empty result after, so the test stops here.
      ASSERT_FALSE(alone.empty()) << printout.Name << paperName << ": nothing printed";
      for (const Printout& landscape : LandscapePrintouts()) {
        // The landscape printout opens on the same state, so the changes the matchup makes to it
        // are still there when the printout prints again.
        const std::function<void()> before = landscape.Open(state, openers_);
        // The landscape printout must itself print, or the check that follows would prove nothing.
        ASSERT_FALSE(SheetsOf(paper, before).empty()) << landscape.Name;
        const std::vector<std::string> after = SheetsOf(paper, print);
        // Comparing the whole lists checks the page count and each page's orientation and extent
        // together.
        EXPECT_EQ(after, alone) << printout.Name << " after the " << landscape.Name << paperName
                                << ": " << after.size() << " pages, alone " << alone.size();
      }
    }
}

}  // namespace
}  // namespace quarvell
