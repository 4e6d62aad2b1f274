#pragma once
// The saves of the program's data files as its windows make them. Each refuses, with the
// reason, a file that existed but could not be read in this run (ProgramState::Protected):
// the program holds empty data in its place, and a save would replace what the file holds.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/files_save.h"
#include "data/game_record.h"
#include "data/player_record.h"
#include "data/settings.h"
#include "platform/safe_file.h"

namespace quarvell {

struct ProgramState;

// The current season's file "1997.NFL" (SaveSeasonFile).
FileResult SaveCurrentSeason(const ProgramState& state, const SeasonGames& games);

// The pool file "Pool97.dat": its first records (SavePoolFile) or the whole file
// (RewritePoolFile).
FileResult SavePool(const ProgramState& state, const std::vector<PlayerRecord>& players);
FileResult SavePool(const ProgramState& state, std::size_t count, const PlayerAt& player);
FileResult RewritePool(const ProgramState& state, const std::vector<PlayerRecord>& players);
FileResult RewritePool(const ProgramState& state, std::size_t count, const PlayerAt& player);

// One value of the settings file "Vorn97.ini" (WriteSetting).
FileResult SaveSetting(const ProgramState& state, const std::string& section,
                       const std::string& key, const std::string& value);
FileResult SaveSetting(const ProgramState& state, const std::string& section,
                       const std::string& key, long value);
// Several values, or the deletion of whole sections, in one rewrite of "Vorn97.ini"
// (WriteSettings, DeleteSettingsSections).
FileResult SaveSettings(const ProgramState& state, const std::vector<SettingEntry>& entries);
FileResult DeleteSettingSections(const ProgramState& state,
                                 const std::vector<std::string>& sections);

// One file of a save of several files: its name as a box names it, its path, and its write.
struct FileWrite {
  std::string Name;
  std::filesystem::path Path;
  std::function<FileResult()> Write;
  // When this run will not write the file: false, no file of the save is written; true, the
  // files before it are written and it is left out (FilesSave::LeftOut), for a value that the
  // program finds again without it (the counter of identifiers issued).
  bool LeftOutWhenRefused = false;
};

// Writes the files one after another (FilesSave). A file this run will not write is never
// written: unless it may be left out, the save writes no file at all and fails with its
// refusal.
FilesSave SaveFiles(const ProgramState& state, const std::vector<FileWrite>& files);

}  // namespace quarvell
