/*
 * Tear-off pick-sheet dialog; each override builds a TearoffSheet from the current sheet_ and
 * state_.
 */
#include "sheets/ui/tearoff_sheet_window.h"

#include <memory>

#include "sheets/tearoff_sheet.h"

namespace quarvell {

frmTearoff::frmTearoff(ProgramState& state, QWidget* parent)
    : PickSheetDialog(PickSheetKind::Tearoff, state, parent) {}

std::string frmTearoff::SheetText() const { return TearoffSheet(sheet_, state_).BuildSheetText(); }

std::string frmTearoff::TextFileTitle() const { return kTearoffTextFileTitle; }

PrintCopyFunction frmTearoff::PagePrinter() const {
  // The captured shared_ptr keeps one sheet alive after this returns, and it prints each copy
  // number it is given.
  auto layout = std::make_shared<TearoffSheet>(sheet_, state_);
  return [layout](Printer& printer, int copy) { layout->PrintCopy(printer, copy); };
}

}  // namespace quarvell
