#pragma once
// The program folder of a generated test fixture: a schedule read from a season file, and the
// season, the pool and the settings written as the program keeps them.

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"

namespace quarvell::test {

// The games of the season file `scheduleFile`; throws when it cannot be read.
SeasonGames ReadScheduleFile(const std::filesystem::path& scheduleFile);

// Writes "1997.NFL", "Pool97.dat" (the players in the order given) and "Vorn97.ini" into
// `folder`; throws when a file cannot be written.
void WriteFixtureFolder(const std::filesystem::path& folder, const SeasonGames& season,
                        const std::vector<PlayerRecord>& pool, const std::string& ini);

}  // namespace quarvell::test
