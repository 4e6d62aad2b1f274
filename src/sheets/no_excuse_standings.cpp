/*
 * Builds the standings shown on the no-excuse sheet and reads them back by division and by team.
 * BuildNoExcuseStandings tallies the weeks before the current one, sorts the table and formats one
 * row per position. Blocks and RecordText then read Table and Rows, which line up by position.
 */
#include "sheets/no_excuse_standings.h"

namespace quarvell {

NoExcuseStandings BuildNoExcuseStandings(const SeasonGames& games, const TeamTable& location,
                                         int currentWeek) {
  NoExcuseStandings standings;
  BuildStandings(standings.Table, games, 0, currentWeek - 1);
  SortStandings(standings.Table, kTeams);
  standings.Rows = FormatStandingsRows(standings.Table, location, false);
  return standings;
}

std::array<DivisionBlock, kDivisions> NoExcuseStandings::Blocks() const {
  std::array<DivisionBlock, kDivisions> blocks;
  const StandingsLists divisions = PlaceInLists(Table, kBothConferences);
  for (std::size_t d = 0; d < blocks.size(); ++d) {
    blocks[d].Header = kNoExcuseHeaders[d];
    // Rows is indexed by standings position, so each division lists its teams in the order
    // PlaceInLists returns their positions.
    for (int p : divisions[d]) blocks[d].Rows.push_back(Rows[static_cast<std::size_t>(p)]);
  }
  return blocks;
}

std::string NoExcuseStandings::RecordText(int team) const {
  if (!IsTeamNumber(team)) return {};
  // Positions run 1..kTeams, and the search finds the team's position. A team not found in the
  // table gives empty text.
  for (int p = 1; p <= kTeams; ++p) {
    const TeamStandingRecord& r = Table[static_cast<std::size_t>(p)];
    if (r.Team != team) continue;
    return " (" + std::to_string(r.Wins) + "-" + std::to_string(r.Losses) + "-" +
           std::to_string(r.Ties) + ")";
  }
  return {};
}

}  // namespace quarvell
