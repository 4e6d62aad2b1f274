/*
 * Compact pick-sheet window: the copies decide the page count, the printer is set to landscape,
 * and one shared layout prints each page.
 */
#include "sheets/ui/compact_sheet_window.h"

#include <memory>

#include "sheets/compact_sheet.h"

namespace quarvell {

frmCompact::frmCompact(ProgramState& state, QWidget* parent)
    : PickSheetDialog(PickSheetKind::Compact, state, parent) {}

int frmCompact::PagesToPrint() const { return CompactSheet::PagesFor(sheet_.Copies); }

void frmCompact::PreparePrinter(Printer& printer) const { CompactSheet::SetLandscape(printer); }

PrintCopyFunction frmCompact::PagePrinter() const {
  // Each call builds the layout from the sheet the last OK prepared; the lambda's shared pointer
  // keeps it alive for every page it prints.
  auto layout = std::make_shared<CompactSheet>(sheet_, state_);
  return [layout](Printer& printer, int page) { layout->PrintPage(printer, page); };
}

}  // namespace quarvell
