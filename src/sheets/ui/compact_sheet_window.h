#pragma once
// frmCompact: the compact pick sheet, two sheets a landscape page, to the printer only.

#include "sheets/ui/pick_sheet_dialog.h"

namespace quarvell {

class frmCompact : public PickSheetDialog {
  Q_OBJECT

 public:
  explicit frmCompact(ProgramState& state, QWidget* parent = nullptr);

 protected:
  int PagesToPrint() const override;
  void PreparePrinter(Printer& printer) const override;
  PrintCopyFunction PagePrinter() const override;
};

}  // namespace quarvell
