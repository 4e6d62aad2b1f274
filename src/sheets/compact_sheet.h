#pragma once
// The compact pick sheet: printed only, two half-page sheets side by side on each landscape
// page, with a vertical rule between them.

#include <string>
#include <vector>

#include "data/program_state.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"
#include "sheets/sheet_layout.h"

namespace quarvell {

class CompactSheet : public SheetLayout {
 public:
  // Lists the week's games once; the sheet and the state must outlive this object.
  CompactSheet(const PickSheet& sheet, const ProgramState& state);

  // The pages that `sheets` sheets take: two a page.
  static int PagesFor(int sheets) { return (std::max(sheets, 0) + 1) / 2; }
  // Sets the printer to landscape for this job, before anything reads the page.
  static void SetLandscape(Printer& printer);
  // One page: sheet 2 x page on the left, the rule, and sheet 2 x page + 1 on the right when
  // there is one.
  void PrintPage(Printer& printer, int page) const;

 private:
  struct Columns;
  Columns ColumnsOf(const Printer& printer, bool right) const;
  // `hasMate`: the page holds the other sheet too.
  void PrintSheet(Printer& printer, int sheet, bool right, bool hasMate) const;
  ScheduleColumns ScheduleOf(const Columns& c) const;
  void PrintGame(Printer& printer, const SheetGame& game, const Columns& c) const;
};

}  // namespace quarvell
