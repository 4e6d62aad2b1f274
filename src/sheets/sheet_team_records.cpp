/*
 * Fills the sheets' win-loss-tie table from the standings engine's overall record and formats one
 * team's counts for printing.
 */
#include "sheets/sheet_team_records.h"

#include "nfl/nfl_standings.h"

namespace quarvell {

void TallyTeamRecords(SheetTeamRecords& records, const SeasonGames& games, int WkStart, int WkEnd) {
  TeamRecordTable table{};
  BuildRegOverallRecord(table, games, WkStart, WkEnd);
  for (int t = 1; t <= kTeams; ++t) {
    const TeamRecord& counted = table[static_cast<std::size_t>(t)];
    SheetTeamRecord& record = records[static_cast<std::size_t>(t)];
    record.TeamNo = t;
    // The counts are added rather than assigned, so a table that is not cleared first keeps its
    // old counts in the sum.
    record.Wins += counted.Wins;
    record.Losses += counted.Losses;
    record.Ties += counted.Ties;
  }
}

std::string RecordCounts(const SheetTeamRecords& records, int team) {
  if (!IsTeamNumber(team)) return {};
  const SheetTeamRecord& r = records[static_cast<std::size_t>(team)];
  return std::to_string(r.Wins) + "-" + std::to_string(r.Losses) + "-" + std::to_string(r.Ties);
}

}  // namespace quarvell
