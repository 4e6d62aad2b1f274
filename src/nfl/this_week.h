#pragma once
// This week's matchups: the games of one week as choices "Away at Home", one per game slot.

#include <array>
#include <optional>
#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

// The caption of each slot 0..14 of `week` (1..21): the away team's location, " at ", the
// home team's; nothing for a slot without a game (either team number 0). A team number
// outside 1..30 shows as a blank name.
std::array<std::optional<std::string>, kSlots> ThisWeekCaptions(const SeasonGames& games,
                                                                const TeamTable& location,
                                                                int week);

}  // namespace quarvell
