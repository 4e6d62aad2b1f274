// Every printout of the program, printed on the shipped seasons for every week it allows, on a
// Letter and on an A4 page, measured in the faces the real printers draw: no text may overprint
// another or leave the printable area.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>

#include "app/printed_pages_fixture.h"
#include "data/program_state.h"
#include "sheets/ez_entry_sheet.h"
#include "sheets/ui/all_picks_window.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/ez_entry_window.h"
#include "sheets/ui/no_excuse_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "sheets/ui/top_ten_window.h"

namespace quarvell {
namespace {

using test::kLongComment;
using test::kPrintedSeasons;
using test::PickSheetPrinter;
using test::PrintedPages;

class PrintedSheets : public PrintedPages {
 protected:
  // Prints the sheet on every season, week, grouping and team-name setting (without the
  // team-name choice the sheet prints city names), with the longest comment. One Per Player
  // puts the players' names on the sheet, a page each: once a week of the played season.
  template <typename Window>
  void ExpectEverySheetClean(const std::string& sheet, int copies, bool teamChoice) {
    for (const std::string year : kPrintedSeasons) {
      ProgramState state = SeasonState(year);
      for (int week = 1; week <= 21; ++week)
        for (const std::string group : {"FavUnd", "HomeAway"})
          for (const std::string team : {"City", "Name"}) {
            if (!teamChoice && team == "Name") continue;
            for (bool namesOn : {false, true}) {
              if (namesOn && (year != "played" || group != "FavUnd" || team != "City")) continue;
              state.CurrentWeek = week;
              state.PicksheetGroupBy = group;
              state.PicksheetTeam = team;
              state.PicksheetComment = kLongComment;
              ExpectClean(sheet + " sheet " + year + " week " + std::to_string(week) + " " + group +
                              " " + team + (namesOn ? " names" : ""),
                          PickSheetPrinter<Window>(state, namesOn, copies));
            }
          }
    }
    EXPECT_GT(printouts_, 300);
  }
};

TEST_F(PrintedSheets, EveryStandardSheetIsClean) {
  ExpectEverySheetClean<frmStandard>("standard", 1, true);
}
TEST_F(PrintedSheets, EveryTearOffSheetIsClean) {
  ExpectEverySheetClean<frmTearoff>("tear-off", 1, true);
}
TEST_F(PrintedSheets, EveryTopTenSheetIsClean) {
  mixedSizeLines_ = true;
  ExpectEverySheetClean<frmTopTen>("top ten", 1, true);
}
TEST_F(PrintedSheets, EveryCompactSheetIsClean) {
  ExpectEverySheetClean<frmCompact>("compact", 2, true);
}
TEST_F(PrintedSheets, EveryNoExcuseSheetIsClean) {
  ExpectEverySheetClean<frmNoExcuse>("no excuse", 2, false);
}

TEST_F(PrintedPages, EveryEzSheetIsClean) {
  for (const std::string year : kPrintedSeasons) {
    ProgramState state = SeasonState(year);
    for (int week = kEzFirstWeekLow; week <= kEzFirstWeekHigh; ++week) {
      state.CurrentWeek = week;
      frmEzEntry window(state);
      ExpectClean("EZ sheet " + year + " weeks " + std::to_string(week),
                  [&] { window.cmdPrint->click(); });
    }
  }
}

TEST_F(PrintedPages, EveryAllPicksReportIsClean) {
  for (const std::string year : kPrintedSeasons) {
    ProgramState state = SeasonState(year);
    for (int week = 1; week <= 21; ++week)
      for (bool nameAbbrs : {false, true}) {
        state.CurrentWeek = week;
        frmMatrix window(state);
        window.OpOutput[1]->click();  // the printer
        window.OpEntire->click();
        if (nameAbbrs) window.OpName->click();
        window.hsbNumCopies->setValue(1);
        ExpectClean("all picks " + year + " week " + std::to_string(week) +
                        (nameAbbrs ? " nicknames" : " cities"),
                    [&] { window.cmdOK->click(); });
      }
  }
}

}  // namespace
}  // namespace quarvell
