/*
 * Builds one optional caption per game slot of a chosen week by reading that week's row of
 * SeasonGames. For a week outside 1..kWeeks it returns every slot without a caption and reads
 * nothing from the table.
 */
#include "nfl/this_week.h"

namespace quarvell {

std::array<std::optional<std::string>, kSlots> ThisWeekCaptions(const SeasonGames& games,
                                                                const TeamTable& location,
                                                                int week) {
  std::array<std::optional<std::string>, kSlots> captions;
  if (week < 1 || week > kWeeks) return captions;
  auto name = [&](int team) { return IsTeamNumber(team) ? TeamEntry(location, team) : ""; };
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& g = games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(s)];
    if (g.IsGame())
      captions[static_cast<std::size_t>(s)] = name(g.AwayTeam) + " at " + name(g.HomeTeam);
  }
  return captions;
}

}  // namespace quarvell
