#include "core/program_state.h"

#include "core/season_file.h"

namespace quarvell {

void LoadProgramFiles(ProgramState& state, const std::filesystem::path& programFolder,
                      long colorCount) {
  state.ProgramFolder = programFolder;
  state.PoolPlayers = LoadPoolFile(programFolder);
  state.SeasonGames = LoadSeasonFile(programFolder / kCurrentSeasonFile);
  state.CurrentSeasonOpen = true;
  state.IniFile = MakeIniFile(programFolder);
  state.SeasonYear = "1997";
  static_cast<SettingsValues&>(state) = ReadStartupSettings(state.IniFile, colorCount);
  LoadTeamTables(state.IniFile, state);
}

}  // namespace quarvell
