#pragma once
// The nineteen comparison lines of the matchup window: the away team's records on the left,
// the home team's on the right, straight up ("Regular Stats") and against the spread ("Pt
// Spread Stats"), each for the season, at home, on the road, the last three weeks, in and
// outside the conference and in the division; then the two team names.

#include <array>
#include <string>

#include "data/matchup_table.h"
#include "data/team_tables.h"

namespace quarvell {

inline constexpr int kMatchupLines = 19;
using MatchupLines = std::array<std::string, kMatchupLines>;

// The heading of the list's frame over the 62-character record lines.
inline constexpr const char* kMatchupHeader =
    "Category            W  L  T   PF   PA        W  L  T   PF   PA";

// Whether entry `i` is a record line (1..7 and 10..16), the lines that carry a notes field
// in the printed outputs.
constexpr bool IsMatchupRecordLine(int i) { return (i >= 1 && i <= 7) || (i >= 10 && i <= 16); }

// Entry 0 "Regular Stats"; 1..7 the straight-up records; 8 empty; 9 "Pt Spread Stats";
// 10..16 the spread records with "**" for the points; 17 empty; 18 the two locations, the
// away one from position 20 and the home one from position 45. A record line is the caption
// right-aligned in 16, two blanks, the away team's W, L, T in 3 each and PF, PA in 5 each,
// seven blanks, the home team's W in 2, L and T in 3 and PF and PA in 5 (62 characters).
// "Non Conference" is the season less the conference. A team number outside 1..30 shows as a
// blank name with zeros.
MatchupLines BuildMatchupLines(const MatchupStats& stats, int MatchupAway, int MatchupHome,
                               const TeamTable& location);

}  // namespace quarvell
