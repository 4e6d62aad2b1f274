/*
 * Standard pick-sheet dialog: it builds the sheet text on each call and supplies the per-copy
 * printer callback.
 */
#include "sheets/ui/standard_sheet_window.h"

#include <memory>

#include "sheets/standard_sheet.h"

namespace quarvell {

frmStandard::frmStandard(ProgramState& state, QWidget* parent)
    : PickSheetDialog(PickSheetKind::Standard, state, parent) {}

std::string frmStandard::SheetText() const {
  return StandardSheet(sheet_, state_).BuildSheetText();
}

std::string frmStandard::TextFileTitle() const { return kStandardTextFileTitle; }

PrintCopyFunction frmStandard::PagePrinter() const {
  // The lambda shares ownership, so this one sheet object outlives the call and prints every copy.
  auto layout = std::make_shared<StandardSheet>(sheet_, state_);
  return [layout](Printer& printer, int copy) { layout->PrintCopy(printer, copy); };
}

}  // namespace quarvell
