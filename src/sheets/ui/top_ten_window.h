#pragma once
// frmTopTen: the top-ten pick sheet, with last week's leaders and the head of the season
// standings under the games, to a text file, the clipboard or the printer.

#include "sheets/top_ten_leaders.h"
#include "sheets/ui/pick_sheet_dialog.h"

namespace quarvell {

class frmTopTen : public PickSheetDialog {
  Q_OBJECT

 public:
  explicit frmTopTen(ProgramState& state, QWidget* parent = nullptr);

  // The week index whose leaders the sheet shows as last week's.
  int LastWeekIndex() const { return lastWeekIndex_; }
  // The tables the last OK computed.
  const TopTenLeaders& Leaders() const { return leaders_; }

 protected:
  void ExtraOkStep() override;
  void WeekStepped() override;
  std::string SheetText() const override;
  std::string TextFileTitle() const override;
  PrintCopyFunction PagePrinter() const override;

 private:
  int lastWeekIndex_ = 0;
  TopTenLeaders leaders_;
};

}  // namespace quarvell
