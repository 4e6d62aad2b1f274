/*
 * Implements the shared editor base: clamped week and slot lookup into the working copy, the copy
 * back through the editor's field function, and the save and reread of the season.
 */
#include "editors/season_editor.h"

#include <algorithm>

#include "data/data_saves.h"
#include "data/program_state.h"
#include "data/season_file.h"

namespace quarvell {

std::size_t SeasonEditor::WeekIndex(int week) {
  // Out-of-range input is clamped, not rejected: week 0 reads week 1, and slot 20 reads the last
  // slot.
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
  const FileResult saved =
      state.CurrentSeasonOpen ? SaveCurrentSeason(state, games) : FileResult::Success();
  // Returning here leaves the state and the editor's flags untouched.
  if (!saved) return saved;
  state.SeasonGames = games;
  editor.Saved();
  return saved;
}

LoadResult ReadCurrentSeasonAgain(ProgramState& state) {
  SeasonLoad season = LoadSeasonFile(state.PathOf(kCurrentSeasonFile));
  if (state.Protected.Note(season.Result)) return season.Result;
  state.SeasonGames = season.Games;
  return season.Result;
}

}  // namespace quarvell
