#pragma once
// The top-ten pick sheet: the standard sheet's games, tiebreaker blank and comment, followed by
// last week's leaders and the head of the season standings side by side; as plain text (the
// text file and the clipboard) or printed one page a copy.

#include <string>

#include "data/program_state.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"
#include "sheets/sheet_layout.h"
#include "sheets/top_ten_leaders.h"

namespace quarvell {

class TopTenSheet : public SheetLayout {
 public:
  // The sheet, the state and the leaders must outlive this object.
  TopTenSheet(const PickSheet& sheet, const ProgramState& state, const TopTenLeaders& leaders);

  // The standard sheet's text, then the leader block; every line ends with CR LF.
  std::string BuildSheetText() const;
  // One printed page; copy k carries the name of player k when names are on.
  void PrintCopy(Printer& printer, int copy) const;

 private:
  void PrintHeadings(Printer& printer) const;
  void PrintGame(Printer& printer, const SheetGame& game) const;
  void PrintTail(Printer& printer) const;
  void PrintLeaders(Printer& printer) const;

  const TopTenLeaders& leaders_;
};

// The leader block of the text: an empty line, the title with LeaderCount, an empty line, the
// column heads ("Pts." with PoolSort "Confidence", else "Pct."), an empty line and one line per
// leader; each line ends with CR LF.
std::string LeaderBlockText(const TopTenLeaders& leaders, const ProgramState& state);

// The text file's box title.
inline constexpr const char* kTopTenTextFileTitle = "Selection Sheet Text File";

}  // namespace quarvell
