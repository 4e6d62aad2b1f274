#pragma once
// The quick-pick buttons of picks entry: a team for every game of the shown week in one
// stroke, on the screen only (the next commit takes the picks into the working copy).

#include <array>

#include "data/game_record.h"
#include "editors/picks_entry.h"

namespace quarvell {

enum class QuickPick { Random, Clear, Home, Away, Favorites, Underdogs };

// Switches on one option in every game row of `screen` for the week's games. Returns
// whether the button itself raises PicksChanged (Random and Clear; the others leave it to
// the commit's comparison).
bool ApplyQuickPick(QuickPick button, PicksScreen& screen, const std::array<GameRecord, 16>& week);

}  // namespace quarvell
