#pragma once
// The tear-off pick sheet: the standard sheet in other widths, with a section below a tear
// line that the player takes home: the week's games once more by team abbreviations, and the
// Monday tiebreaker blank.

#include <string>
#include <vector>

#include "data/program_state.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"
#include "sheets/sheet_layout.h"

namespace quarvell {

class TearoffSheet : public SheetLayout {
 public:
  // Lists the week's games once; the sheet and the state must outlive this object.
  TearoffSheet(const PickSheet& sheet, const ProgramState& state);

  // The sheet's text: lines joined by CR LF, no line end after the last.
  std::string BuildSheetText() const;
  // One printed page; copy k carries the name of player k when names are on.
  void PrintCopy(Printer& printer, int copy) const;

 private:
  std::string StripText() const;
  void PrintUpperSheet(Printer& printer, int copy) const;
  void PrintGame(Printer& printer, const SheetGame& game) const;
  void PrintStrip(Printer& printer) const;
  double StripStep(const Printer& printer) const;
  double EntryRight(const Printer& printer, const SheetGame& game) const;
  void PrintStripEntry(Printer& printer, const SheetGame& game, double anchor) const;
};

inline constexpr const char* kTearoffTextFileTitle = "Tear-Off Sheet Text File";

}  // namespace quarvell
