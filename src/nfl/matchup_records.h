#pragma once
// The builders of the matchup table (data/matchup_table.h): every team's records over a range
// of week indexes (week n is index n - 1, both ends included; nothing when WkEnd is below 0),
// counting the played games (either score non-zero) of slots 0..14. Straight-up results come
// from the game's stored Winner and Loser (a tie when Winner is 0) and the points from
// WinScore and LoseScore (HomeScore and AwayScore on a tie); a result against the spread
// compares a side's score plus its credit with the other side's in single precision (greater
// covered, smaller failed, equal a push). A game is a conference game when its stored
// HomeConf equals AwayConf, a division game when HomeDiv equals AwayDiv. A team number outside
// 1..30 counts in no record. Each builder adds to what it finds.
//
// The matchup window's load, when MatchupStale is set:
//   RebuildMatchupStats(state.MatchupStats, state.SeasonGames, state.CurrentWeek,
//                       state.MatchupStale);

#include "data/game_record.h"
#include "data/matchup_table.h"

namespace quarvell {

// The season, conference and division groups straight up, both teams; then MatchupStale
// false, unless WkEnd is below 0 (nothing counted, the flag kept).
void BuildRegRecords(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd,
                     bool& MatchupStale);
// The season, conference and division groups against the spread, both teams.
void BuildPsRecords(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);
// The home team's home record, straight up with points.
void BuildRegHome(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);
// The away team's road record, straight up with points.
void BuildRegRoad(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);
// The home team's home record against the spread.
void BuildPsHome(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);
// The away team's road record against the spread.
void BuildPsRoad(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);
// The last-three-weeks group straight up with points, both teams.
void BuildRegLast3(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);
// The last-three-weeks group against the spread, both teams.
void BuildPsLast3(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd);

// Where the last-three-weeks range starts: CurrentWeek - 4, or 0 while CurrentWeek is below 4.
int Last3Start(int CurrentWeek);

// The table emptied and built again for the weeks before `CurrentWeek`: the season groups over
// indexes 0..CurrentWeek - 2 and the last three weeks from Last3Start. Clears MatchupStale
// (kept in week 1, when nothing is counted).
void RebuildMatchupStats(MatchupStats& stats, const SeasonGames& games, int CurrentWeek,
                         bool& MatchupStale);

}  // namespace quarvell
