/*
 * Supports the printed-pages fixture. It reads fixture files from the source tree and builds a
 * season folder and state whose printer is the shared recording device. When a Print button opens
 * a destination dialog, a timer answers it. Each printout is then run through the page, baseline
 * and break checkers on Letter and on A4. SetUp makes any message box a test failure and TearDown
 * restores the earlier handler. WriteProgramFile writes into the folder that the last SeasonState
 * call made, so SeasonState must come first.
 */
#include "app/printed_pages_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <vector>

#include "output/ui/analyst_destination_window.h"
#include "output/ui/copies_window.h"
#include "output/ui/output_destination_window.h"
#include "platform/paper.h"
#include "support/page_checker.h"
#include "support/program_files.h"

namespace quarvell::test {
namespace {

std::string FixtureFile(const std::string& fixture, const std::string& name) {
  std::ifstream in(
      std::string(QUARVELL_SOURCE_DIR) + "/tests/scenarios/fixtures/" + fixture + "/" + name,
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

// Answers the destination dialog open on top: the printer, one copy or one page per player
// (or the copies dialog: one copy). A dialog that stays open (it refused) is cancelled.
void ChooseThePrinter(bool onePerPlayer) {
  // Runs from the timer inside the dialog's own event loop, so the active modal widget is the
  // dialog that the click opened.
  QDialog* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (auto* dialog = qobject_cast<frmPNFLResults*>(modal)) {
    dialog->OpOutput[1]->click();
    // A click toggles the box, so it is pressed only when the box differs from the wanted state.
    if (onePerPlayer != dialog->CkNum->isChecked()) dialog->CkNum->click();
    if (!onePerPlayer) dialog->hsbNumCopies->setValue(1);
    dialog->cmdOK->click();
  } else if (auto* analyst = qobject_cast<frmAPrint*>(modal)) {
    analyst->OpOutput[1]->click();
    analyst->cmdOK->click();
  } else if (auto* copies = qobject_cast<frmCopies*>(modal)) {
    copies->hsbNumCopies->setValue(1);
    copies->cmdOK->click();
  } else {
    ADD_FAILURE() << "no destination dialog open";
    return;
  }
  // A dialog still shown after OK has refused the answer. Rejecting it ends its loop so that the
  // Print click returns.
  if (modal->isVisible()) modal->reject();
}

const char* PaperName(Paper paper) { return paper == Paper::A4 ? "A4" : "Letter"; }

}  // namespace

void PrintThrough(QPushButton* print, bool onePerPlayer) {
  // The zero-delay timer is queued before the click, because the click blocks in the dialog's
  // loop, and that loop then fires the timer.
  QTimer::singleShot(0, [onePerPlayer] { ChooseThePrinter(onePerPlayer); });
  print->click();
}

const char* const kLongComment =
    "Picks are due by noon on Friday. Late sheets go to the pool runner's desk before the "
    "Sunday kickoff or they count as no picks for the week. Thank you all!";

void PrintedPages::SetUp() {
  // Any message box fails the test and is answered OK so the code goes on; the old handler is kept
  // for TearDown.
  previousHandler_ = SetMessageHandler([](const MessageRequest& box) {
    ADD_FAILURE() << "box \"" << box.Title.toStdString() << "\": " << box.Text.toStdString();
    return MsgResult::OK;
  });
}

void PrintedPages::TearDown() { SetMessageHandler(previousHandler_); }

ProgramState PrintedPages::SeasonState(const std::string& season) {
  // Each call replaces the folder of the previous call, and every season is written under the name
  // 1997.NFL.
  folder_ = std::make_unique<TempFolder>();
  const bool played = season == "played";
  folder_->Write("1997.NFL",
                 played ? FixtureFile("full_season", "1997.NFL") : ShippedFile(season + ".NFL"));
  for (const char* name : {"Pool97.dat", "Vorn97.ini"})
    folder_->Write(name, FixtureFile("full_season", name));
  folder_->Write("Digital.dat", FixtureFile("digital_season", "Digital.dat"));
  ProgramState state;
  LoadProgramFiles(state, folder_->path(), 16777216);
  // Only the played season gets spreads added.
  if (played) AddSpreads(state.SeasonGames);
  state.PoolPlayers.at(0).Name = "MAXIMILIAN WOLFRAM";
  state.SecondaryTB = "Monday";  // the tiebreaker blank prints too
  state.OnePerPlayer = false;
  state.NumCopies = 1;
  state.Printer.SetDevice(device_);
  return state;
}

void PrintedPages::WriteProgramFile(const std::string& name, const std::string& bytes) {
  folder_->Write(name, bytes);
}

void PrintedPages::ExpectClean(const std::string& what, const std::function<void()>& print,
                               const TextRoles& roles) {
  for (Paper paper : {Paper::Letter, Paper::A4}) {
    // Once kShownFailures printouts have failed, nothing more is printed or checked.
    if (failures_ >= kShownFailures) return;
    device_->Clear();
    device_->SetPaper(paper);
    print();
    // This ASSERT returns from this function only, and the calling test continues.
    ASSERT_GT(device_->Lines().size(), 0u) << what << ": nothing printed";
    std::vector<std::string> faults = PageFaults(device_->Lines());
    if (!mixedSizeLines_) {
      const std::vector<std::string> baselines = BaselineFaults(device_->Lines());
      faults.insert(faults.end(), baselines.begin(), baselines.end());
    }
    if (roles) {
      const std::vector<std::string> breaks = BreakFaults(device_->Lines(), roles);
      faults.insert(faults.end(), breaks.begin(), breaks.end());
    }
    // Counts every printout that was checked, faulty or not, and callers compare the count with a
    // minimum.
    ++printouts_;
    if (faults.empty()) continue;
    std::string list;
    // Lists at most six faults, and the count gives the rest.
    for (std::size_t i = 0; i < faults.size() && i < 6; ++i) list += "\n  " + faults[i];
    ADD_FAILURE() << what << " on " << PaperName(paper) << ": " << faults.size() << " faults"
                  << list;
    if (++failures_ == kShownFailures)
      ADD_FAILURE() << "printouts with faults after these left out";
  }
}

}  // namespace quarvell::test
