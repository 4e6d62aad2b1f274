/*
 * Each save first asks `state.Protected` whether its file's path is refused in this run, and
 * returns that refusal without writing anything. Only when nothing is refused does it call the
 * file's writer. The season and pool saves check the full path of their file name but hand the
 * writer only `ProgramFolder`. The settings saves check and write `IniFile` itself. `SaveFiles`
 * checks every file before it writes any.
 */
#include "data/data_saves.h"

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/settings.h"

namespace quarvell {

FileResult SaveCurrentSeason(const ProgramState& state, const SeasonGames& games) {
  // The check uses the path of `kCurrentSeasonFile`, while `SaveSeasonFile` receives only the
  // folder.
  if (auto refused = state.Protected.Refusal(state.PathOf(kCurrentSeasonFile))) return *refused;
  return SaveSeasonFile(state.ProgramFolder, games);
}

FileResult SavePool(const ProgramState& state, const std::vector<PlayerRecord>& players) {
  if (auto refused = state.Protected.Refusal(state.PathOf(kPoolFile))) return *refused;
  return SavePoolFile(state.ProgramFolder, players);
}

FileResult SavePool(const ProgramState& state, std::size_t count, const PlayerAt& player) {
  // Same guard as the vector overload: the pool is checked by its path under the program folder.
  if (auto refused = state.Protected.Refusal(state.PathOf(kPoolFile))) return *refused;
  return SavePoolFile(state.ProgramFolder, count, player);
}

FileResult RewritePool(const ProgramState& state, const std::vector<PlayerRecord>& players) {
  if (auto refused = state.Protected.Refusal(state.PathOf(kPoolFile))) return *refused;
  return RewritePoolFile(state.ProgramFolder, players);
}

FileResult RewritePool(const ProgramState& state, std::size_t count, const PlayerAt& player) {
  if (auto refused = state.Protected.Refusal(state.PathOf(kPoolFile))) return *refused;
  return RewritePoolFile(state.ProgramFolder, count, player);
}

FileResult SaveSetting(const ProgramState& state, const std::string& section,
                       const std::string& key, const std::string& value) {
  // The settings file is checked by the exact path that is then written.
  if (auto refused = state.Protected.Refusal(state.IniFile)) return *refused;
  return WriteSetting(state.IniFile, section, key, value);
}

FileResult SaveSetting(const ProgramState& state, const std::string& section,
                       const std::string& key, long value) {
  if (auto refused = state.Protected.Refusal(state.IniFile)) return *refused;
  return WriteSetting(state.IniFile, section, key, value);
}

FileResult SaveSettings(const ProgramState& state, const std::vector<SettingEntry>& entries) {
  if (auto refused = state.Protected.Refusal(state.IniFile)) return *refused;
  return WriteSettings(state.IniFile, entries);
}

FileResult DeleteSettingSections(const ProgramState& state,
                                 const std::vector<std::string>& sections) {
  if (auto refused = state.Protected.Refusal(state.IniFile)) return *refused;
  return DeleteSettingsSections(state.IniFile, sections);
}

FilesSave SaveFiles(const ProgramState& state, const std::vector<FileWrite>& files) {
  FilesSave save;
  // First pass: a refused file that may not be left out ends the save before any write. The
  // returned save names that file and carries its refusal.
  for (const FileWrite& file : files)
    if (!file.LeftOutWhenRefused)
      if (auto refused = state.Protected.Refusal(file.Path))
        return save.Then(file.Name, [&] { return *refused; });
  // Second pass: every refused file still reaching here may be left out. `LeftOut` ends the save
  // there, so files before it are written and files after it are not.
  for (const FileWrite& file : files) {
    if (auto refused = state.Protected.Refusal(file.Path))
      save.LeftOut(file.Name, *refused);
    else
      save.Then(file.Name, file.Write);
  }
  return save;
}

}  // namespace quarvell
