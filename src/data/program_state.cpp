/*
 * Fills the shared ProgramState at start-up in two steps, and reloads seasons. LoadDataFiles must
 * run first, since it sets the program folder and the settings path that LoadSeason and
 * LoadStartupValues rely on. Each load's result is passed to state.Protected, which keeps only the
 * unreadable ones.
 */
#include "data/program_state.h"

#include "data/season_file.h"

namespace quarvell {

std::vector<LoadResult> LoadDataFiles(ProgramState& state,
                                      const std::filesystem::path& programFolder) {
  state.ProgramFolder = programFolder;
  RemoveStaleTempFiles(programFolder, {kTempFile});
  for (const char* folder : {kTextFilesFolder, kWebpagesFolder})
    RemoveStaleTempFiles(programFolder / folder);
  PoolLoad pool = LoadPoolFile(programFolder);
  state.PoolPlayers = std::move(pool.Players);
  state.Protected.Note(pool.Result);
  const LoadResult season = LoadSeason(state, kCurrentSeasonFile);
  // The current season counts as open after this load, whatever the load found.
  state.CurrentSeasonOpen = true;
  state.IniFile = MakeIniFile(programFolder);
  return {pool.Result, season};
}

LoadResult LoadStartupValues(ProgramState& state, long colorCount) {
  state.StatPakFromStandings = false;
  state.SelectedPlayer = 0;
  state.SeasonYear = "1997";
  state.SelectedTeam = 0;
  // The settings are read key by key; an unreadable file gives each key its default.
  const LoadResult settings = LoadFileBytes(state.IniFile, false).Result;
  state.Protected.Note(settings);
  // Only the SettingsValues base of the state is assigned. The folder, pool, season and hand-over
  // values stay as they are.
  static_cast<SettingsValues&>(state) = ReadStartupSettings(state.IniFile, colorCount);
  LoadTeamTables(state.IniFile, state);
  return settings;
}

LoadResult LoadSeason(ProgramState& state, const std::string& fileName) {
  SeasonLoad season = LoadSeasonFile(state.PathOf(fileName));
  state.SeasonGames = season.Games;
  state.Protected.Note(season.Result);
  return season.Result;
}

std::vector<FolderFailure> CreateOutputFolders(const std::filesystem::path& programFolder) {
  std::vector<FolderFailure> failures;
  for (const char* name : {kWebpagesFolder, kTextFilesFolder}) {
    const std::filesystem::path folder = programFolder / name;
    std::error_code ec;
    // A folder already present is left alone. A non-folder of the same name is reported rather
    // than created over.
    if (std::filesystem::is_directory(folder, ec)) continue;
    if (std::filesystem::exists(folder, ec)) {
      failures.push_back({name, "a file of that name is in the way"});
      continue;
    }
    std::filesystem::create_directory(folder, ec);
    // A failed creation is reported with its message, and the loop still goes on to the next
    // folder.
    if (ec) failures.push_back({name, ec.message()});
  }
  return failures;
}

}  // namespace quarvell
