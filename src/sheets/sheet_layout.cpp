#include "sheets/sheet_layout.h"

namespace quarvell {

SheetLayout::SheetLayout(const PickSheet& sheet, const ProgramState& state)
    : sheet_(sheet),
      state_(state),
      games_(ListSheetGames(state.SeasonGames, sheet.Week, sheet.FavUnd)),
      comment_(SheetCommentLines(sheet, state.PicksheetComment)) {}

std::string SheetLayout::NameLine(int copy, int underscores) const {
  // A copy beyond the pool has no player: at() stops the printout with its failure.
  if (sheet_.NamesOn)
    return "Player Sheet For " + state_.PoolPlayers.at(static_cast<std::size_t>(copy)).Name;
  return "Player Sheet For " + std::string(static_cast<std::size_t>(underscores), '_');
}

std::string SheetLayout::TextHead(int nameIndent, int titleIndent, std::string_view heading) const {
  const std::string crLf = "\r\n";
  const std::string title(static_cast<std::size_t>(titleIndent), ' ');
  return crLf + std::string(static_cast<std::size_t>(nameIndent), ' ') +
         "Player Name ___________________________" + crLf + crLf + title + "NFL  Schedule" + crLf +
         title + "     Week  " + std::to_string(sheet_.Week) + crLf + crLf + std::string(heading) +
         crLf;
}

std::string SheetLayout::RecordText(int team, const char* lead) const {
  const std::string counts = RecordCounts(sheet_.Records, team);
  return counts.empty() ? counts : lead + ("(" + counts + ")");
}

}  // namespace quarvell
