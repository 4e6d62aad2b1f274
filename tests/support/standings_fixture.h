#pragma once
// The program folder of the standings scenario, built from the shipped 1997 schedule: scores
// and spreads for weeks 1-5 (two week-5 games still unplayed), spreads for week 6, and a pool
// of fourteen players whose records tie on every ordering key. The files are committed under
// tests/scenarios/fixtures/standings/; `make_standings_fixture` writes them again.

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"

namespace quarvell::test {

// The season: the schedule of `schedule` (a season file's games) with the fixture's results.
SeasonGames StandingsFixtureSeason(const SeasonGames& schedule);
// The pool in name order, picking against the season's settled spread results.
std::vector<PlayerRecord> StandingsFixturePool(const SeasonGames& season);
// The settings file: spreads in use, confidence points, the Monday tiebreaker, week 5.
std::string StandingsFixtureIni();

// Writes "1997.NFL", "Pool97.dat" and "Vorn97.ini" into `folder`, reading the schedule from
// `scheduleFile`.
void WriteStandingsFixture(const std::filesystem::path& scheduleFile,
                           const std::filesystem::path& folder);

}  // namespace quarvell::test
