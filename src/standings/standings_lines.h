#pragma once
// The column headings and the fixed-width lines of the two standings views.

#include <string>

#include "data/setting_choices.h"
#include "standings/standings_row.h"

namespace quarvell {

// Headings of the one-week and the season view, in the confidence-points form ("Pts") when
// the standings rank by "Confidence", in the percentage form otherwise.
std::string WeekHeading(SortChoice sort);
std::string SeasonHeading(SortChoice sort);

// How the lines show their values.
struct LineStyle {
  bool Confidence = false;  // points in place of percentages (StandingsSort "Confidence")
  bool MondayTB = false;    // the Monday difference in place of "N/A" (SecondaryTB "Monday")
};
LineStyle LineStyleFor(SortChoice sort, MondayTiebreak monday);

// One-week line (69 columns): name, W L T, the week's Pct or Pts, T/B, TW TL TT, the range's
// Pct or Pts, the season rank. `name` is the player's stored 18-character name.
std::string FormatWeekLine(const StandingsRow& row, const std::string& name, LineStyle style);
// Season line (69 columns, 70 with "N/A"): rank, name, TW TL TT, the range's value, W L T,
// the week's value, T/B.
std::string FormatSeasonLine(const StandingsRow& row, const std::string& name, LineStyle style);

}  // namespace quarvell
