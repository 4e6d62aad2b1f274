#pragma once
// The standard pick sheet: the week's games with a blank for each pick, as plain text (the text
// file and the clipboard) or printed one page a copy with the teams' records, the player's
// name when asked, and the maker's footer.

#include <string>
#include <vector>

#include "data/program_state.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"
#include "sheets/sheet_layout.h"

namespace quarvell {

class StandardSheet : public SheetLayout {
 public:
  // Lists the week's games once; the sheet and the state must outlive this object.
  StandardSheet(const PickSheet& sheet, const ProgramState& state);

  // The sheet's text: lines joined by CR LF, no line end after the last.
  std::string BuildSheetText() const;
  // One printed page; copy k carries the name of player k when names are on.
  void PrintCopy(Printer& printer, int copy) const;

 private:
  void PrintHeadings(Printer& printer) const;
  void PrintGame(Printer& printer, const SheetGame& game) const;
  void PrintTail(Printer& printer) const;
};

// The text file's box title.
inline constexpr const char* kStandardTextFileTitle = "Selection Sheet Text File";

}  // namespace quarvell
