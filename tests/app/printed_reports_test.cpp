// Every display's printer output, printed through its window's Print button and destination
// dialog on the shipped seasons and the played one, for every week the display allows, on a
// Letter and on an A4 page: the page checker may find nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string>
#include <string_view>

#include "analysts/ui/player_analyst_window.h"
#include "analysts/ui/pool_analyst_window.h"
#include "analyzer/ui/nfl_analyzer_window.h"
#include "app/printed_pages_fixture.h"
#include "nfl/ui/conference_window.h"
#include "nfl/ui/fav_und_window.h"
#include "nfl/ui/league_window.h"
#include "nfl/ui/matchup_window.h"
#include "nfl/ui/points_window.h"
#include "nfl/ui/team_results_window.h"
#include "nfl/ui/week_results_window.h"
#include "nfl/ui/whos_hot_window.h"
#include "poolstats/ui/player_statpak_window.h"
#include "poolstats/ui/pool_experts_window.h"
#include "poolstats/ui/pool_statpak_window.h"
#include "sidepools/digital_records.h"
#include "sidepools/ui/digital_pool_window.h"
#include "sidepools/ui/selection_sheet_window.h"
#include "sidepools/ui/sports_box_window.h"
#include "standings/ui/player_matrix_window.h"
#include "standings/ui/pool_room_window.h"
#include "standings/ui/pool_standings_window.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

using test::kPrintedSeasons;
using test::PrintedPages;
using test::PrintThrough;

// Adds a loop over seasons, weeks and a window's variants, plus the openers that windows built
// from a WindowContext receive.
class PrintedReports : public PrintedPages {
 protected:
  // Opens the display on every season and week (the week as the current week) and prints it
  // in each of its variants: `variants` sets the window up for variant i of `count` and names
  // it.
  template <typename Window, typename Open, typename Variant>
  void ExpectEveryWeekClean(const std::string& report, int firstWeek, int lastWeek, int count,
                            Open open, Variant variant) {
    for (const std::string year : kPrintedSeasons) {
      // SeasonState runs once per season. Each week and variant then sets CurrentWeek and opens a
      // new window on that state.
      ProgramState state = SeasonState(year);
      for (int week = firstWeek; week <= lastWeek; ++week)
        for (int i = 0; i < count; ++i) {
          state.CurrentWeek = week;
          auto window = open(state);
          // The variant sets the window up before the print, and the name it returns ends the
          // failure label. A display is thus printed seasons × weeks × count times, each on both
          // papers.
          const std::string name = variant(*window, i);
          ExpectClean(report + " " + year + " week " + std::to_string(week) + " " + name,
                      [&] { PrintThrough(window->cmdPrint); });
        }
    }
  }

  WindowOpeners openers_;
};

template <typename Window>
auto OpenWith(const WindowOpeners& openers) {
  // Captures the openers by reference. openers_ is a fixture member, so it outlives every window
  // opened in the test.
  return [&openers](ProgramState& state) {
    return std::make_unique<Window>(WindowContext{state, openers});
  };
}

// Serves windows built from the state alone and is passed as Open<Window> without being called.
template <typename Window>
std::unique_ptr<Window> Open(ProgramState& state) {
  return std::make_unique<Window>(state);
}

TEST_F(PrintedReports, PoolStandingsAndPlayerMatrix) {
  // There are four variants: i % 2 picks one week or the season, and i / 2 turns Show All on. So i
  // = 3 is the season with all shown.
  ExpectEveryWeekClean<frmPoolStn>(
      "pool standings", 1, 21, 4, OpenWith<frmPoolStn>(openers_), [](frmPoolStn& w, int i) {
        (i % 2 ? w.OpSeason : w.OpOneWeek)->click();
        // Clicks only when the box differs, since a click toggles it; i / 2 is 0 or 1 and compares
        // as a bool.
        if ((i / 2) != w.ckShowAll->isChecked()) w.ckShowAll->click();
        return std::string(i % 2 ? "season" : "week") + (i / 2 ? " all" : "");
      });
  ExpectEveryWeekClean<frmPMatrix>("player matrix", 1, 21, 2, OpenWith<frmPMatrix>(openers_),
                                   [](frmPMatrix& w, int i) {
                                     // Variant 1 shows the points, and variant 0 leaves them off.
                                     if ((i == 1) != w.ckConPts->isChecked()) w.ckConPts->click();
                                     return std::string(i ? "points" : "");
                                   });
}

TEST_F(PrintedReports, PoolRoom) {
  ExpectEveryWeekClean<frmPoolRoom>(
      "pool room", 1, 21, 1, Open<frmPoolRoom>, [](frmPoolRoom& w, int) {
        // Presses all four buttons, one after another, before each print.
        for (QPushButton* get : {w.cmdFirstLast, w.cmdHottest, w.cmdBestMN, w.cmdBestTB})
          get->click();
        return std::string();
      });
}

// The pool room's blocks (a heading with its column heads and its line) stay on one page in the
// weeks whose first panel ends near a page's foot; so do the digital pool's teams with their
// players when forty players, a team each in turn, are shown with their teams.
TEST_F(PrintedReports, HeadingsStayWithTheirLines) {
  using test::TextRole;
  // The hottest player and best Monday night titles open blocks. "Between Week" and "W   L" texts
  // are heads that must not end a page.
  const test::TextRoles poolRoomRoles = [](std::string_view text) {
    if (text.find("THE POOLS HOTTEST PLAYER") != text.npos ||
        text.find("THE BEST MONDAY NIGHT") != text.npos)
      return TextRole::BlockStart;
    if (text.find("Between Week") != text.npos || text.find("W   L") != text.npos)
      return TextRole::Heading;
    return TextRole::Line;
  };
  ProgramState state = SeasonState("played");
  // One played-season state serves the three weeks, and a new window is opened for each.
  for (int week = 12; week <= 14; ++week) {
    state.CurrentWeek = week;
    frmPoolRoom window(state);
    for (QPushButton* get :
         {window.cmdFirstLast, window.cmdHottest, window.cmdBestMN, window.cmdBestTB})
      get->click();
    // Passing the roles adds BreakFaults to the page and baseline checks.
    ExpectClean(
        "pool room week " + std::to_string(week), [&] { PrintThrough(window.cmdPrint); },
        poolRoomRoles);
  }

  const test::TextRoles digitalRoles = [](std::string_view text) {
    if (text.find("NFL Digits Used") != text.npos) return TextRole::Heading;
    // Texts that start with a blank, a dash or the pool's title are lines. The digits heading is a
    // head, and any other text counts as a team's first line.
    if (text.starts_with(" ") || text.starts_with("-") || text.starts_with("The Digital Pool"))
      return TextRole::Line;
    return TextRole::BlockStart;  // a team, its players under it
  };
  const char* first[] = {"Ada", "Ben", "Cal", "Dot", "Ed", "Flo"};
  const char* last[] = {"Avery", "Brooks", "Chen", "Diaz", "Ellis", "Ford", "Grant"};
  std::string players;
  // The names are first[i % 6] and last[i / 6]: i = 39 gives "Dot Grant", since 39 % 6 = 3 and 39
  // / 6 = 6. The second value runs from 1 to 30, so players 31 to 40 take 1 to 10 again.
  for (int i = 0; i < 40; ++i)
    players += test::DigitalRecordBytes(std::string(first[i % 6]) + " " + last[i / 6], 1 + i % 30);
  // Writes into the folder that SeasonState made above, replacing its Digital.dat.
  WriteProgramFile("Digital.dat", players);
  for (int week : {13, 21}) {
    state.CurrentWeek = week;
    frmDPool window(state);
    window.OpShow[2]->click();  // Show Both
    ExpectClean(
        "digital pool of 40 players week " + std::to_string(week),
        [&] { PrintThrough(window.cmdPrint); }, digitalRoles);
  }
}

TEST_F(PrintedReports, PoolAnalyst) {
  // There are twice kPoolCategories variants: i % 2 picks the games and i / 2 the category. So i =
  // 5 is category 2 with games 1.
  ExpectEveryWeekClean<frmOddEnd>(
      "pool analyst", 1, 21, 2 * kPoolCategories, Open<frmOddEnd>, [](frmOddEnd& w, int i) {
        w.opWhichGames[static_cast<std::size_t>(i % 2)]->click();
        w.opPick[static_cast<std::size_t>(i / 2)]->click();
        return "category " + std::to_string(i / 2) + " games " + std::to_string(i % 2);
      });
}

TEST_F(PrintedReports, PlayerAnalyst) {
  ExpectEveryWeekClean<frmPAnalyze>("player analyst", 1, 21, 1, Open<frmPAnalyze>,
                                    [](frmPAnalyze&, int) { return std::string(); });
}

TEST_F(PrintedReports, NflAnalyzer) {
  ExpectEveryWeekClean<frmAnalyze>("NFL analyzer", 1, 21, 2, Open<frmAnalyze>,
                                   [](frmAnalyze& w, int i) {
                                     // Variant 1 turns the point spread on.
                                     if ((i == 1) != w.ckPSpread->isChecked()) w.ckPSpread->click();
                                     return std::string(i ? "spread" : "");
                                   });
}

TEST_F(PrintedReports, StatPaksAndExperts) {
  ExpectEveryWeekClean<frmExpert>("pool experts", 1, 21, 1, Open<frmExpert>,
                                  [](frmExpert&, int) { return std::string(); });
  ExpectEveryWeekClean<frmPoolStat>("pool statpak", 1, 21, 1, Open<frmPoolStat>,
                                    [](frmPoolStat&, int) { return std::string(); });
  // Every player's page: One Per Player.
  for (const std::string year : kPrintedSeasons) {
    ProgramState state = SeasonState(year);
    for (int week = 1; week <= 21; ++week) {
      state.CurrentWeek = week;
      frmStats window(state);
      ExpectClean("player statpak " + year + " week " + std::to_string(week),
                  [&] { PrintThrough(window.cmdPrint, true); });
    }
  }
}

TEST_F(PrintedReports, NflResultsAndPoints) {
  mixedSizeLines_ = true;  // the spread credits beside the teams and scores
  ExpectEveryWeekClean<frmNFLResults>("NFL weekly results", 1, 21, 1, Open<frmNFLResults>,
                                      [](frmNFLResults&, int) { return std::string(); });
  // Reset so that the points report's baselines are checked again.
  mixedSizeLines_ = false;
  ExpectEveryWeekClean<frmPFPA>("NFL points", 1, 21, 3, OpenWith<frmPFPA>(openers_),
                                [](frmPFPA& w, int i) {
                                  (i == 0 ? w.OpOverall : i == 1 ? w.OpHome : w.OpRoad)->click();
                                  return std::to_string(i);
                                });
}

TEST_F(PrintedReports, NflStandings) {
  // AFC for variant 0, NFC for variant 1.
  ExpectEveryWeekClean<frmConference>("NFL conference", 1, 21, 2, OpenWith<frmConference>(openers_),
                                      [](frmConference& w, int i) {
                                        (i ? w.OpNFC : w.OpAFC)->click();
                                        return std::string(i ? "NFC" : "AFC");
                                      });
  ExpectEveryWeekClean<frmLeague>("NFL league", 1, 21, 1, OpenWith<frmLeague>(openers_),
                                  [](frmLeague&, int) { return std::string(); });
  ExpectEveryWeekClean<frmFavUnd>("NFL favourites", 1, 21, 2, OpenWith<frmFavUnd>(openers_),
                                  [](frmFavUnd& w, int i) {
                                    (i ? w.OpUnd : w.OpFav)->click();
                                    return std::string(i ? "underdogs" : "favourites");
                                  });
  ExpectEveryWeekClean<frmWhosHot>("NFL who's hot", 1, 21, 1, OpenWith<frmWhosHot>(openers_),
                                   [](frmWhosHot&, int) { return std::string(); });
}

TEST_F(PrintedReports, NflTeamsAndMatchups) {
  // A team's results are its whole season: every team once a season.
  for (const std::string year : kPrintedSeasons) {
    ProgramState state = SeasonState(year);
    // Week 21, so the results cover the whole season.
    state.CurrentWeek = 21;
    frmTResults window(state);
    // Covers each team in the combo box, with and without spread results, and the index is set
    // before the print.
    for (int team = 0; team < window.Combo1->count(); ++team)
      for (bool spread : {false, true}) {
        window.Combo1->setCurrentIndex(team);
        if (spread != window.ckPSResults->isChecked()) window.ckPSResults->click();
        ExpectClean("NFL team results " + year + " " + window.Combo1->currentText().toStdString(),
                    [&] { PrintThrough(window.cmdPrint); });
      }
  }
  // Every game of every week.
  for (const std::string year : kPrintedSeasons) {
    ProgramState state = SeasonState(year);
    for (int week = 1; week <= 21; ++week)
      for (const GameRecord& game : state.SeasonGames[static_cast<std::size_t>(week - 1)]) {
        if (!game.IsGame()) continue;
        state.CurrentWeek = week;
        state.MatchupAway = game.AwayTeam;
        state.MatchupHome = game.HomeTeam;
        state.MatchupStale = true;
        frmMatchup window(WindowContext{state, openers_}, nullptr);
        ExpectClean("NFL matchup " + year + " week " + std::to_string(week) + " " +
                        std::to_string(game.AwayTeam) + " at " + std::to_string(game.HomeTeam),
                    [&] { PrintThrough(window.cmdPrint); });
      }
  }
}

TEST_F(PrintedReports, SidePools) {
  // Covers each of the three show options, indexed 0 to 2. Index 2 is Show Both, as chosen above.
  ExpectEveryWeekClean<frmDPool>("digital pool", 1, 21, 3, Open<frmDPool>, [](frmDPool& w, int i) {
    w.OpShow[static_cast<std::size_t>(i)]->click();
    return std::to_string(i);
  });
  ExpectEveryWeekClean<frmOffBar>("sports box", 1, 21, 1, OpenWith<frmOffBar>(openers_),
                                  [](frmOffBar& w, int) {
                                    // Presses Import, then the equal option, before each print.
                                    w.cmdImport->click();
                                    w.OpEqual->click();
                                    return std::string();
                                  });
  for (const std::string year : kPrintedSeasons) {
    ProgramState state = SeasonState(year);
    for (int week = 1; week <= 21; ++week)
      for (bool digits : {false, true}) {
        state.CurrentWeek = week;
        frmSBPrint window(state);
        // Digits are on for one print and off for the other, and the box is clicked only when it
        // differs.
        if (digits != window.ckDigits->isChecked()) window.ckDigits->click();
        // This window prints through its own cmdPrint, and no destination dialog is answered.
        ExpectClean(
            "selection sheet " + year + " week " + std::to_string(week) + (digits ? " digits" : ""),
            [&] { window.cmdPrint->click(); });
      }
  }
}

}  // namespace
}  // namespace quarvell
