#pragma once
// Points scored and allowed by every team over a range of weeks, in all, home or road games,
// as totals or per-game averages, ordered best first (most scored, or fewest allowed), and
// listed as the top and bottom fifteen or as the NFC's and the AFC's teams.
//
// A rebuild, as the points window runs it on every change:
//   PointsRows rows{};
//   AccumulatePoints(rows, games, startWeek, endWeek);
//   ComputeAverages(rows);
//   SortPointRows(rows, choice.Location, choice.TotalPoints, choice.PointsAllowed, 30);
//   PointsLists lists = choice.ByConference ? FillByConference(rows, location, choice.TotalPoints)
//                                           : FillTopBottom(rows, location, choice.TotalPoints);
// (BuildPointsLists does all of it.)

#include <array>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

struct PointsRow {
  int Team = 0;  // team number 1..30
  int PointsFor = 0;
  int PointsAgainst = 0;
  int HomePointsFor = 0;
  int RoadPointsFor = 0;
  int HomePointsAgainst = 0;
  int RoadPointsAgainst = 0;
  float AvgFor = 0;  // per game, 0 without games
  float AvgAgainst = 0;
  float HomeAvgFor = 0;
  float RoadAvgFor = 0;
  float HomeAvgAgainst = 0;
  float RoadAvgAgainst = 0;
  float SortValue = 0;  // the value ordered and shown in the "Pts" column
  int Games = 0;
  int HomeGames = 0;
  int RoadGames = 0;
  int SortGames = 0;  // the games shown in the "Gms" column

  friend bool operator==(const PointsRow&, const PointsRow&) = default;
};

// Rows 1..30: team i after the accumulation, the display order after the sort; 0 and 31 stay
// empty.
using PointsRows = std::array<PointsRow, 32>;

enum class PointsLocation { Overall, Home, Road };

// The window's choices.
struct PointsChoice {
  PointsLocation Location = PointsLocation::Overall;
  bool ByConference = false;   // "Sort By Conference"
  bool TotalPoints = false;    // "Use Total Points"
  bool PointsAllowed = false;  // "Use Points Allowed"
};

// Counts the played games (either score non-zero) of weeks FirstWeek..LastWeek (week numbers,
// both included; none when FirstWeek is after LastWeek) into rows 1..30, each team's row by
// its number. A team number outside 1..30 counts in no row; the other side still counts.
void AccumulatePoints(PointsRows& rows, const SeasonGames& games, int FirstWeek, int LastWeek);

// The six averages of every row, in single precision; 0 without games.
void ComputeAverages(PointsRows& rows);

// One of the twelve orders, chosen by the location and the two check boxes: its key into
// SortValue and its location's games into SortGames, then rows 1..Count ordered by the key,
// points scored most first, points allowed fewest first; equal keys keep their order.
void SortPointRows(PointsRows& rows, PointsLocation location, bool totalPoints, bool pointsAllowed,
                   int Count);

// The list line of the row at `position` (1..30): the position in 3, a blank, the location
// left-aligned in 15 (cut when longer), the value, and the games right-aligned in 6. A total
// is led by 3 less its digits blanks and followed by a blank; an average in "#0.0" is led by
// 2 less the digits of its whole part blanks, so 9.96 shows as " 10.0" and widens the line.
std::string PointsLine(int position, const PointsRow& row, const TeamTable& location,
                       bool totalPoints);

// A list entry: the line and the team it shows.
struct PointsEntry {
  std::string Line;
  int Team = 0;
};

struct PointsLists {
  std::vector<PointsEntry> Left;   // positions 1..15, or the NFC
  std::vector<PointsEntry> Right;  // positions 16..30, or the AFC
};

// Positions 1..15 to the left list, 16..30 to the right one.
PointsLists FillTopBottom(const PointsRows& rows, const TeamTable& location, bool totalPoints);
// Positions 1..30 in order, the NFC's teams to the left list and the AFC's to the right one,
// each line with its league position.
PointsLists FillByConference(const PointsRows& rows, const TeamTable& location, bool totalPoints);

// The whole rebuild over weeks startWeek..endWeek.
PointsLists BuildPointsLists(const SeasonGames& games, const TeamTable& location, int startWeek,
                             int endWeek, const PointsChoice& choice);

}  // namespace quarvell
