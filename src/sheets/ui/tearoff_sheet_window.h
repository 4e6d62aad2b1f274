#pragma once
// frmTearoff: the tear-off pick sheet to a text file, the clipboard or the printer.

#include "sheets/ui/pick_sheet_dialog.h"

namespace quarvell {

class frmTearoff : public PickSheetDialog {
  Q_OBJECT

 public:
  explicit frmTearoff(ProgramState& state, QWidget* parent = nullptr);

 protected:
  std::string SheetText() const override;
  std::string TextFileTitle() const override;
  PrintCopyFunction PagePrinter() const override;
};

}  // namespace quarvell
