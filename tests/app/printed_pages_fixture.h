#pragma once
// The fixture of the printed-pages tests: a program folder on a season (a shipped season
// file, or "played": the full-season fixture's scored 1997 with spreads of up to 18 points),
// the full-season pool with a player of the longest name, a recording printer, and the page
// checker run over what a print prints on a Letter and on an A4 page; and how the tests print
// through a window as a user does.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>

#include "data/program_state.h"
#include "platform/qt/message_box.h"
#include "support/page_checker.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"

namespace quarvell::test {

// The longest comment the pick sheets' box takes, in words as a pool runner writes them.
extern const char* const kLongComment;

// The shipped seasons and the played one.
inline constexpr const char* kPrintedSeasons[] = {"1995", "1996", "1997", "played"};

// A display's Print button, its destination dialog answered with the printer: one copy, or one
// page per player (the copies dialog: one copy).
void PrintThrough(QPushButton* print, bool onePerPlayer = false);

// Opens a pick sheet's window on the state's choices and returns how its printout is made:
// with names on, a page for each player; else `copies` sheets.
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

class PrintedPages : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A program folder with the season as the current season (see above), the pool, settings
  // and digital pool players of the fixtures, and a player named "MAXIMILIAN WOLFRAM" (18
  // characters, the longest). Printing goes to the recording printer, one copy.
  ProgramState SeasonState(const std::string& season);

  // Replaces a file of the program folder of the last SeasonState.
  void WriteProgramFile(const std::string& name, const std::string& bytes);

  // Prints through `print` on both papers and adds a failure for every fault found: texts that
  // overprint or leave the page, texts on one line that stand on two baselines (unless
  // mixedSizeLines_), and with `roles` every heading left at a page's foot and every block split
  // though it fits on a page. A window prints on both: its OK or Print button runs again.
  void ExpectClean(const std::string& what, const std::function<void()>& print,
                   const TextRoles& roles = {});

  std::shared_ptr<RecordingPrinterDevice> device_ = std::make_shared<RecordingPrinterDevice>();
  // The printout's layout sets texts of different sizes side by side on a line (the top ten
  // sheet's records, the weekly results' spread credits): their baselines differ by design.
  bool mixedSizeLines_ = false;
  int printouts_ = 0;
  int failures_ = 0;
  static constexpr int kShownFailures = 30;

 private:
  std::unique_ptr<TempFolder> folder_;
  MessageHandler previousHandler_;
};

}  // namespace quarvell::test
