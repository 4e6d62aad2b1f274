#pragma once
// frmNoExcuse: the no-excuse pick sheet, the NFL standings beside the week's games on a
// landscape page, to the printer only.

#include "sheets/no_excuse_standings.h"
#include "sheets/ui/pick_sheet_dialog.h"

namespace quarvell {

class frmNoExcuse : public PickSheetDialog {
  Q_OBJECT

 public:
  explicit frmNoExcuse(ProgramState& state, QWidget* parent = nullptr);

  // The standings the last OK built.
  const NoExcuseStandings& Standings() const { return standings_; }

 protected:
  void ExtraOkStep() override;
  void PreparePrinter(Printer& printer) const override;
  PrintCopyFunction PagePrinter() const override;

 private:
  NoExcuseStandings standings_;
};

}  // namespace quarvell
