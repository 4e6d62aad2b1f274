/*
 * Fills the shared state at start-up and creates the output folders. Data files are loaded first
 * because the settings and team tables read the ini path that LoadDataFiles sets.
 */
#include "core/program_state.h"

#include "core/season_file.h"

namespace quarvell {

void LoadProgramFiles(ProgramState& state, const std::filesystem::path& programFolder,
                      long colorCount) {
  LoadDataFiles(state, programFolder);
  LoadStartupValues(state, colorCount);
}

void LoadDataFiles(ProgramState& state, const std::filesystem::path& programFolder) {
  state.ProgramFolder = programFolder;
  state.PoolPlayers = LoadPoolFile(programFolder);
  state.SeasonGames = LoadSeasonFile(programFolder / kCurrentSeasonFile);
  state.CurrentSeasonOpen = true;
  state.IniFile = MakeIniFile(programFolder);
}

void LoadStartupValues(ProgramState& state, long colorCount) {
  state.StatPakFromStandings = false;
  state.SelectedPlayer = 0;
  state.SeasonYear = "1997";
  state.SelectedTeam = 0;
  // Assigns only the SettingsValues base, which replaces every setting and leaves the other
  // members alone.
  static_cast<SettingsValues&>(state) = ReadStartupSettings(state.IniFile, colorCount);
  LoadTeamTables(state.IniFile, state);
}

std::vector<FolderFailure> CreateOutputFolders(const std::filesystem::path& programFolder) {
  std::vector<FolderFailure> failures;
  for (const char* name : {kWebpagesFolder, kTextFilesFolder}) {
    const std::filesystem::path folder = programFolder / name;
    std::error_code ec;
    // A folder that already exists counts as success. A file in the way, or a failed create, is
    // reported by folder name, and the other folder is still tried.
    if (std::filesystem::is_directory(folder, ec)) continue;
    if (std::filesystem::exists(folder, ec)) {
      failures.push_back({name, "a file of that name is in the way"});
      continue;
    }
    std::filesystem::create_directory(folder, ec);
    if (ec) failures.push_back({name, ec.message()});
  }
  return failures;
}

}  // namespace quarvell
