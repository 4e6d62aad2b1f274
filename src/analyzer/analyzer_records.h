#pragma once
// The NFL analyzer's per-team records in one handicapping category: which games count (all,
// non-division, non-conference), which side of a game (both, the home team, the away team),
// which role (any, the favourite, the underdog), graded straight up or against the spread.
// One builder serves every combination of the four choices.

#include <array>
#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

// League scope: the `OpDC` options.
enum class GamesFilter { AllGames, NonDivision, NonConference };
// Side: the `OpHA` options.
enum class SideFilter { AllGames, AtHome, OnRoad };
// Role: the `OpFu` options.
enum class RoleFilter { AllGames, Favorites, Underdogs };

struct AnalyzerCategory {
  GamesFilter Games = GamesFilter::AllGames;
  SideFilter Side = SideFilter::AllGames;
  RoleFilter Role = RoleFilter::AllGames;
  bool AgainstSpread = false;  // "vs. Point Spread"
};

// A record of the analyzer: a team's, a division's or a conference's, in the category or over
// every played game (the regular-season benchmark). Counters are whole ints: a faulty season
// may hold a team more than once a week.
struct AnalyzerRecord {
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;  // ties straight up, pushes against the spread
  int PointsFor = 0;
  int PointsAgainst = 0;
  float Pct = 0;
  float PctChange = 0;  // against the chosen benchmark; 0 in the benchmark itself
};

// One team's record in the category, with its team number: the ranking reorders the entries.
struct AnalyzerTeamRecord : AnalyzerRecord {
  int Team = 0;
};

// Entries 1..30; entry t is team t's until the ranking reorders them (0 and 31 unused).
using AnalyzerTeams = std::array<AnalyzerTeamRecord, 32>;

// Fills `teams` (cleared first) with the category's records over week indexes
// wkStart..wkEnd (none when wkStart > wkEnd), slots 0..14. A game counts when played (either
// score non-zero) and passes the games filter on the division or conference codes it holds;
// each side considered that passes the role filter (its own credit fewer points than the
// opponent's for a favourite, more for an underdog; equal credits neither) is credited its
// score, the opponent's, and one result: straight up over all roles from Winner and Loser,
// straight up as favourite or underdog from the scores, against the spread from score plus
// credit on each side in single precision. A side whose team number is outside 1..30 is
// credited nothing.
void BuildCategoryRecords(const SeasonGames& games, int wkStart, int wkEnd,
                          const AnalyzerCategory& category, AnalyzerTeams& teams);

// The ranking: most wins first; on equal wins fewer losses; then the lower team number.
void RankAnalyzerTeams(AnalyzerTeams& teams);

// A team's list line (55 characters): two blanks and its location cut or padded to 13, then
// W (3), L (4), T (2), Pct "#0.0" (6), PF (6), PA (5), the team's own regular-season
// percentage "#0.0" (7) and the change (7), "+#0.0" above 0.
std::string FormatAnalyzerTeamRow(const AnalyzerTeamRecord& record, float regularSeasonPct,
                                  const TeamTable& locations);

// "+#0.0" when above 0, "#0.0" otherwise; a change that rounds to zero keeps its sign ("+0.0",
// "-0.0"), and only 0 itself reads "0.0".
std::string FormatChange(float change);

}  // namespace quarvell
