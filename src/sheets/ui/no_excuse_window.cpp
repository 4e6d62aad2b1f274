/*
 * No-excuse pick-sheet window. OK's extra step builds the standings from the season's games, the
 * team locations and the current week. Each printed copy lays out the sheet with those standings
 * on a landscape page.
 */
#include "sheets/ui/no_excuse_window.h"

#include <memory>

#include "sheets/no_excuse_sheet.h"

namespace quarvell {

frmNoExcuse::frmNoExcuse(ProgramState& state, QWidget* parent)
    : PickSheetDialog(PickSheetKind::NoExcuse, state, parent) {}

void frmNoExcuse::ExtraOkStep() {
  // This runs during OK, after the team records, so the standings follow the week and games as
  // they stand when OK is pressed.
  standings_ = BuildNoExcuseStandings(state_.SeasonGames, state_.TeamLocation, state_.CurrentWeek);
}

void frmNoExcuse::PreparePrinter(Printer& printer) const { NoExcuseSheet::SetLandscape(printer); }

PrintCopyFunction frmNoExcuse::PagePrinter() const {
  // The layout takes the standings the last ExtraOkStep built, and each page call prints one copy,
  // numbered by its index.
  auto layout = std::make_shared<NoExcuseSheet>(sheet_, state_, standings_);
  return [layout](Printer& printer, int copy) { layout->PrintCopy(printer, copy); };
}

}  // namespace quarvell
