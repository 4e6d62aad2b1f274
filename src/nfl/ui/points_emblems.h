#pragma once
// The thirty team emblems of the points window: small drawings of our own, each team's city
// abbreviation on a coloured disc, in the alphabetical order of the default team locations
// (emblem 0 Arizona, emblem 29 Washington). No club artwork.

#include <QPixmap>

namespace quarvell {

inline constexpr int kEmblems = 30;

// The team number of emblem `index` (0..29).
int EmblemTeam(int index);

// Emblem `index` drawn `sizePx` pixels square.
QPixmap TeamEmblem(int index, int sizePx);

}  // namespace quarvell
