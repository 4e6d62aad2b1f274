#pragma once
// What every pick-sheet layout reads and prints alike: the prepared sheet, the program state,
// the week's listed games, the comment lines, the name line and the records beside the names.

#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "sheets/pick_sheet.h"
#include "sheets/sheet_games.h"

namespace quarvell {

class SheetLayout {
 public:
  const std::vector<SheetGame>& Games() const { return games_; }

 protected:
  // Lists the week's games once; the sheet and the state must outlive the layout.
  SheetLayout(const PickSheet& sheet, const ProgramState& state);

  // "Player Sheet For " and the name of player `copy` as stored when names are on, else a
  // blank of `underscores` underscores to write it in.
  std::string NameLine(int copy, int underscores) const;
  // The head of the sheet's text, each line ended by CR LF: an empty line, the name blank
  // indented by `nameIndent`, an empty line, "NFL  Schedule" indented by `titleIndent` and the
  // week number under it, an empty line, and the column heading.
  std::string TextHead(int nameIndent, int titleIndent, std::string_view heading) const;
  // A team's record beside its name: `lead` and "(w-l-t)"; empty for a number outside 1..30.
  std::string RecordText(int team, const char* lead) const;

  const PickSheet& sheet_;
  const ProgramState& state_;
  std::vector<SheetGame> games_;
  std::vector<std::string> comment_;
};

}  // namespace quarvell
