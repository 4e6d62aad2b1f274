#pragma once
// Each NFL team's straight-up won, lost and tied record for the pick sheets, shown beside the
// team's name on the printed sheets. The counts come from the NFL standings engine's overall
// straight-up builder: the sheets keep no counting rules of their own.

#include <array>
#include <string>

#include "data/game_record.h"

namespace quarvell {

// One team's record on the sheets. Not the league standings' TeamRecord: this one has no
// points and names its team TeamNo.
struct SheetTeamRecord {
  int TeamNo = 0;  // 1..30; 0 in element 0
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;

  friend bool operator==(const SheetTeamRecord&, const SheetTeamRecord&) = default;
};

// Indexed by team number 0..30; element 0 stands for no team and is never shown.
using SheetTeamRecords = std::array<SheetTeamRecord, 31>;

// Numbers the teams 1..30 and adds the played games of week indexes WkStart..WkEnd (both
// included): a decided game gives its Winner a win and its Loser a loss, a tie both teams a
// tie; a 0-0 game is not played. `records` must be all zero before the call.
void TallyTeamRecords(SheetTeamRecords& records, const SeasonGames& games, int WkStart, int WkEnd);

// The record's counts as "w-l-t" ("3-1-0"); empty for a number outside 1..30.
std::string RecordCounts(const SheetTeamRecords& records, int team);

}  // namespace quarvell
