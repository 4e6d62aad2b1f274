#pragma once
// The program folder of the statpak scenarios' whole season, built from the shipped 1997
// schedule: every game of the 21 weeks scored (a tie in week 3, the Monday game of week 21
// not yet played), and a pool of twelve players who pick every week, most of them every
// game, graded straight up and ranked by confidence points without the Monday tiebreaker,
// at week 18. The files are committed under tests/scenarios/fixtures/full_season/;
// `make_full_season_fixture` writes them again.

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"

namespace quarvell::test {

// The season: the schedule of `schedule` (a season file's games) with the fixture's results.
SeasonGames FullSeasonFixtureSeason(const SeasonGames& schedule);
// The pool in name order.
std::vector<PlayerRecord> FullSeasonFixturePool(const SeasonGames& season);
// The settings file: straight up, confidence points, no Monday tiebreaker, week 18.
std::string FullSeasonFixtureIni();

// Writes "1997.NFL", "Pool97.dat" and "Vorn97.ini" into `folder`, reading the schedule from
// `scheduleFile`.
void WriteFullSeasonFixture(const std::filesystem::path& scheduleFile,
                            const std::filesystem::path& folder);

}  // namespace quarvell::test
