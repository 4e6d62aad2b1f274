// Every printout of the program, printed on the shipped seasons for every week it allows, on a
// Letter and on an A4 page, measured in the faces the real printers draw: no text may overprint
// another or leave the printable area.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/paper.h"
#include "platform/qt/message_box.h"
#include "sheets/ez_entry_sheet.h"
#include "sheets/ui/all_picks_window.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/ez_entry_window.h"
#include "sheets/ui/no_excuse_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "sheets/ui/top_ten_window.h"
#include "support/page_checker.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// The longest comment the box takes, in words as a pool runner writes them.
const std::string kLongComment =
    "Picks are due by noon on Friday. Late sheets go to the pool runner's desk before the "
    "Sunday kickoff or they count as no picks for the week. Thank you all!";

std::string FixtureFile(const std::string& name) {
  std::ifstream in(
      std::string(QUARVELL_SOURCE_DIR) + "/tests/scenarios/fixtures/full_season/" + name,
      std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Half-point spreads from 0.5 to 18, for the home team or the visitor.
void AddSpreads(SeasonGames& season) {
  for (std::size_t week = 0; week < season.size(); ++week)
    for (std::size_t slot = 0; slot < season[week].size(); ++slot) {
      GameRecord& game = season[week][slot];
      if (!game.IsGame()) continue;
      const float spread = 0.5f * static_cast<float>((week * 7 + slot * 11) % 36) + 0.5f;
      ((week + slot) % 2 ? game.AwaySpread : game.HomeSpread) = spread;
    }
}

const char* PaperName(Paper paper) { return paper == Paper::A4 ? "A4" : "Letter"; }

class PrintedPages : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHandler_ = SetMessageHandler([](const MessageRequest& box) {
      ADD_FAILURE() << "box \"" << box.Title.toStdString() << "\": " << box.Text.toStdString();
      return MsgResult::OK;
    });
  }
  void TearDown() override { SetMessageHandler(previousHandler_); }

  // A program folder with the season as the current season (a shipped season file, or
  // "played": the full-season fixture's scored season with spreads of up to 18 points, so that
  // two-digit records stand beside two-digit spreads), the pool and settings of the
  // full-season fixture, and a player of the longest name.
  ProgramState SeasonState(const std::string& season) {
    folder_ = std::make_unique<test::TempFolder>();
    const bool played = season == "played";
    folder_->Write("1997.NFL",
                   played ? FixtureFile("1997.NFL") : test::ShippedFile(season + ".NFL"));
    for (const char* name : {"Pool97.dat", "Vorn97.ini"}) folder_->Write(name, FixtureFile(name));
    ProgramState state;
    LoadDataFiles(state, folder_->path());
    LoadStartupValues(state, 16777216);
    if (played) AddSpreads(state.SeasonGames);
    state.PoolPlayers.at(0).Name = "MAXIMILIAN WOLFRAM";
    state.SecondaryTB = "Monday";  // the tiebreaker blank prints too
    state.Printer.SetDevice(device_);
    return state;
  }

  // Prints through `print` on both papers and adds a failure for every fault found. A window
  // prints on both: its OK or Print button runs again after it closed.
  void ExpectClean(const std::string& what, const std::function<void()>& print) {
    for (Paper paper : {Paper::Letter, Paper::A4}) {
      if (failures_ >= kShownFailures) return;
      device_->Clear();
      device_->SetPaper(paper);
      print();
      ASSERT_GT(device_->Lines().size(), 0u) << what << ": nothing printed";
      const std::vector<std::string> faults = test::PageFaults(device_->Lines());
      ++printouts_;
      if (faults.empty()) continue;
      std::string list;
      for (std::size_t i = 0; i < faults.size() && i < 6; ++i) list += "\n  " + faults[i];
      ADD_FAILURE() << what << " on " << PaperName(paper) << ": " << faults.size() << " faults"
                    << list;
      if (++failures_ == kShownFailures)
        ADD_FAILURE() << "printouts with faults after these left out";
    }
  }

  std::shared_ptr<RecordingPrinterDevice> device_ = std::make_shared<RecordingPrinterDevice>();
  int printouts_ = 0;
  int failures_ = 0;
  static constexpr int kShownFailures = 30;

 private:
  std::unique_ptr<test::TempFolder> folder_;
  MessageHandler previousHandler_;
};

// Opens the sheet's window on the state's choices and returns how its printout is made.
template <typename Window>
std::function<void()> PickSheetPrinter(ProgramState& state, bool namesOn, int copies) {
  auto window = std::make_shared<Window>(state);
  if (namesOn) {
    window->OpName[0]->click();  // also chooses the printer and One Per Player
  } else {
    if (window->OpOutput[1]) window->OpOutput[1]->click();
    window->hsbNumCopies->setValue(copies);
  }
  return [window] { window->cmdOK->click(); };
}

TEST_F(PrintedPages, EveryPickSheetIsClean) {
  struct Sheet {
    const char* name;
    std::function<std::function<void()>(ProgramState&, bool)> open;
    bool teamChoice;
  };
  const Sheet sheets[] = {
      {"standard", [](ProgramState& s, bool n) { return PickSheetPrinter<frmStandard>(s, n, 1); },
       true},
      {"tear-off", [](ProgramState& s, bool n) { return PickSheetPrinter<frmTearoff>(s, n, 1); },
       true},
      {"top ten", [](ProgramState& s, bool n) { return PickSheetPrinter<frmTopTen>(s, n, 1); },
       true},
      {"compact", [](ProgramState& s, bool n) { return PickSheetPrinter<frmCompact>(s, n, 2); },
       true},
      {"no excuse", [](ProgramState& s, bool n) { return PickSheetPrinter<frmNoExcuse>(s, n, 2); },
       false},
  };
  for (const std::string year : {"1995", "1996", "1997", "played"}) {
    ProgramState state = SeasonState(year);
    for (const Sheet& sheet : sheets)
      for (int week = 1; week <= 21; ++week)
        for (const char* group : {"FavUnd", "HomeAway"})
          for (const char* team : {"City", "Name"}) {
            if (!sheet.teamChoice && std::string(team) == "Name") continue;
            // One Per Player puts the players' names on the sheet, a page each: once a week of
            // the played season is enough.
            for (bool namesOn : {false, true}) {
              if (namesOn && (year != "played" || std::string(group) != "FavUnd" ||
                              std::string(team) != "City"))
                continue;
              state.CurrentWeek = week;
              state.PicksheetGroupBy = group;
              state.PicksheetTeam = team;
              state.PicksheetComment = kLongComment;
              ExpectClean(std::string(sheet.name) + " sheet " + year + " week " +
                              std::to_string(week) + " " + group + " " + team +
                              (namesOn ? " names" : ""),
                          sheet.open(state, namesOn));
            }
          }
  }
  EXPECT_GT(printouts_, 1000);
}

TEST_F(PrintedPages, TheEzSheetAndTheAllPicksReportAreClean) {
  for (const std::string year : {"1995", "1996", "1997", "played"}) {
    ProgramState state = SeasonState(year);
    for (int week = kEzFirstWeekLow; week <= kEzFirstWeekHigh; ++week) {
      state.CurrentWeek = week;
      frmEzEntry window(state);
      ExpectClean("EZ sheet " + year + " weeks " + std::to_string(week),
                  [&] { window.cmdPrint->click(); });
    }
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
