#pragma once
// The saves of the program's data files as its windows make them. Each refuses, with the
// reason, a file that existed but could not be read in this run (ProgramState::Protected):
// the program holds empty data in its place, and a save would replace what the file holds.

#include <string>
#include <vector>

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

}  // namespace quarvell
