/*
 * Top-ten pick-sheet dialog. The week index is tracked from construction and on each week step; OK
 * turns it into the leader tables that feed both the text and the printed sheet.
 */
#include "sheets/ui/top_ten_window.h"

#include <memory>

#include "sheets/top_ten_sheet.h"

namespace quarvell {

frmTopTen::frmTopTen(ProgramState& state, QWidget* parent)
    : PickSheetDialog(PickSheetKind::TopTen, state, parent),
      lastWeekIndex_(LastWeekIndexFor(state.CurrentWeek)) {}

// Only OK refreshes leaders_, so a week step alone leaves the sheet built from the previous
// tables.
void frmTopTen::ExtraOkStep() { leaders_ = ComputeLeaders(state_, lastWeekIndex_); }

void frmTopTen::WeekStepped() { lastWeekIndex_ = LastWeekIndexFor(state_.CurrentWeek); }

std::string frmTopTen::SheetText() const {
  return TopTenSheet(sheet_, state_, leaders_).BuildSheetText();
}

std::string frmTopTen::TextFileTitle() const { return kTopTenTextFileTitle; }

PrintCopyFunction frmTopTen::PagePrinter() const {
  auto layout = std::make_shared<TopTenSheet>(sheet_, state_, leaders_);
  return [layout](Printer& printer, int copy) { layout->PrintCopy(printer, copy); };
}

}  // namespace quarvell
