/*
 * Holds what the season editors share: clamped indexes, copying an editor's own fields back into a
 * season, saving an edited season and re-reading the current season file.
 */
#include "core/season_editor.h"

#include <algorithm>

#include "core/program_state.h"
#include "core/season_file.h"

namespace quarvell {

CloseQuestion MakeCloseQuestion(std::string title, const std::string& sentence) {
  return {std::move(title), sentence + "\r\nWould you like to save these changes?"};
}

std::size_t SeasonEditor::WeekIndex(int week) {
  // Weeks are 1-based and clamped, so 0 gives index 0 and kWeeks + 5 gives kWeeks - 1.
  return static_cast<std::size_t>(std::clamp(week, 1, kWeeks) - 1);
}

std::size_t SeasonEditor::SlotIndex(int slot) {
  return static_cast<std::size_t>(std::clamp(slot, 0, kSlots - 1));
}

void SeasonEditor::CopyBack(SeasonGames& games) const {
  for (std::size_t w = 0; w < kWeeks; ++w)
    for (std::size_t s = 0; s < kSlots; ++s) ownFields_(work_[w][s], games[w][s]);
}

FileResult SaveEditedSeason(ProgramState& state, SeasonEditor& editor) {
  SeasonGames games = state.SeasonGames;
  editor.CopyBack(games);
  // With no current season open, an edit changes memory only. A failed save leaves both the state
  // and the editor untouched.
  if (state.CurrentSeasonOpen) {
    const FileResult saved = SaveSeasonFile(state.ProgramFolder, games);
    if (!saved) return saved;
  }
  state.SeasonGames = games;
  editor.Saved();
  return FileResult::Success();
}

std::optional<std::string> ReadCurrentSeasonAgain(ProgramState& state) {
  const auto file = state.PathOf(kCurrentSeasonFile);
  EnsureFileExists(file);
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return "Cannot read \"" + file.filename().string() + "\"";
  state.SeasonGames = DecodeSeason(*bytes);
  return std::nullopt;
}

}  // namespace quarvell
