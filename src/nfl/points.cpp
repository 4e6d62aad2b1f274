/*
 * Builds the team points lists: each team's points scored and allowed over a range of week
 * numbers, overall and split into home and road games, with averages per game, ordered by one
 * chosen measure and formatted into two columns of lines. BuildPointsLists runs the steps in the
 * order they depend on: AccumulatePoints sums into rows 1..30, ComputeAverages derives the
 * averages, SortPointRows picks the key and sorts, and a fill function reads the sorted positions.
 * The sort stores SortValue and SortGames in each row, which PointsLine then prints.
 */
#include "nfl/points.h"

#include <algorithm>

#include "data/game_rules.h"
#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

// FillTopBottom puts positions 1..15 in the left list and 16..30 in the right.
constexpr int kListLength = 15;

// A team without games averages 0 instead of dividing by zero; 45 points over 2 games gives 22.5.
float Average(int points, int games) {
  return games >= 1 ? static_cast<float>(points) / static_cast<float>(games) : 0.0f;
}

// Counts the decimal digits of the magnitude, with 0 counting as one digit: 105 gives 3, -7 gives
// 1.
int DigitCount(long value) {
  int digits = 1;
  for (value = value < 0 ? -value : value; value >= 10; value /= 10) ++digits;
  return digits;
}

// One member of the family: its key, the games shown beside it, and its direction.
struct SortMember {
  // Key is a captureless lambda converted to a function pointer; Games names the games count
  // printed beside the key.
  float (*Key)(const PointsRow&);
  int PointsRow::*Games;
  bool Descending;
};

// Points allowed sort ascending so the fewest come first, points scored descending; totals read
// the integer sums as float so one key type serves all members. Overall, and any location the
// switch does not return for, uses the whole-season fields.
SortMember MemberOf(PointsLocation location, bool totalPoints, bool pointsAllowed) {
  using R = const PointsRow&;
  switch (location) {
    case PointsLocation::Home:
      if (totalPoints)
        return pointsAllowed ? SortMember{[](R r) { return float(r.HomePointsAgainst); },
                                          &PointsRow::HomeGames, false}
                             : SortMember{[](R r) { return float(r.HomePointsFor); },
                                          &PointsRow::HomeGames, true};
      return pointsAllowed
                 ? SortMember{[](R r) { return r.HomeAvgAgainst; }, &PointsRow::HomeGames, false}
                 : SortMember{[](R r) { return r.HomeAvgFor; }, &PointsRow::HomeGames, true};
    case PointsLocation::Road:
      if (totalPoints)
        return pointsAllowed ? SortMember{[](R r) { return float(r.RoadPointsAgainst); },
                                          &PointsRow::RoadGames, false}
                             : SortMember{[](R r) { return float(r.RoadPointsFor); },
                                          &PointsRow::RoadGames, true};
      return pointsAllowed
                 ? SortMember{[](R r) { return r.RoadAvgAgainst; }, &PointsRow::RoadGames, false}
                 : SortMember{[](R r) { return r.RoadAvgFor; }, &PointsRow::RoadGames, true};
    case PointsLocation::Overall:
      break;
  }
  if (totalPoints)
    return pointsAllowed
               ? SortMember{[](R r) { return float(r.PointsAgainst); }, &PointsRow::Games, false}
               : SortMember{[](R r) { return float(r.PointsFor); }, &PointsRow::Games, true};
  return pointsAllowed ? SortMember{[](R r) { return r.AvgAgainst; }, &PointsRow::Games, false}
                       : SortMember{[](R r) { return r.AvgFor; }, &PointsRow::Games, true};
}

bool IsNfc(int team) { return GetTeamDivision(team).ConferenceCode == kNFC; }

PointsEntry EntryAt(const PointsRows& rows, int position, const TeamTable& location,
                    bool totalPoints) {
  const PointsRow& row = rows[static_cast<std::size_t>(position)];
  return {PointsLine(position, row, location, totalPoints), row.Team};
}

}  // namespace

void AccumulatePoints(PointsRows& rows, const SeasonGames& games, int FirstWeek, int LastWeek) {
  for (int i = 1; i <= kTeams; ++i) rows[static_cast<std::size_t>(i)].Team = i;
  // Unlike the standings builders, these are week numbers 1..21, read at index week - 1; a start
  // after the end counts nothing. Only sums are added to, so rows must start at zero.
  const int first = std::max(FirstWeek, 1);
  const int last = std::min(LastWeek, kWeeks);
  for (int week = first; week <= last; ++week) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const GameRecord& g =
          games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(slot)];
      if (!g.IsPlayed()) continue;
      // Each side is checked on its own, so a game with one invalid team number still counts for
      // the other.
      if (IsTeamNumber(g.HomeTeam)) {
        PointsRow& home = rows[g.HomeTeam];
        ++home.Games;
        ++home.HomeGames;
        home.PointsFor += g.HomeScore;
        home.HomePointsFor += g.HomeScore;
        home.PointsAgainst += g.AwayScore;
        home.HomePointsAgainst += g.AwayScore;
      }
      if (IsTeamNumber(g.AwayTeam)) {
        PointsRow& road = rows[g.AwayTeam];
        ++road.Games;
        ++road.RoadGames;
        road.PointsFor += g.AwayScore;
        road.RoadPointsFor += g.AwayScore;
        road.PointsAgainst += g.HomeScore;
        road.RoadPointsAgainst += g.HomeScore;
      }
    }
  }
}

void ComputeAverages(PointsRows& rows) {
  // Runs over every row, including positions 0 and 31, whose zero games give averages of 0.
  for (PointsRow& r : rows) {
    r.AvgFor = Average(r.PointsFor, r.Games);
    r.AvgAgainst = Average(r.PointsAgainst, r.Games);
    r.HomeAvgFor = Average(r.HomePointsFor, r.HomeGames);
    r.HomeAvgAgainst = Average(r.HomePointsAgainst, r.HomeGames);
    r.RoadAvgFor = Average(r.RoadPointsFor, r.RoadGames);
    r.RoadAvgAgainst = Average(r.RoadPointsAgainst, r.RoadGames);
  }
}

void SortPointRows(PointsRows& rows, PointsLocation location, bool totalPoints, bool pointsAllowed,
                   int Count) {
  const int last = std::clamp(Count, 0, static_cast<int>(rows.size()) - 1);
  const SortMember member = MemberOf(location, totalPoints, pointsAllowed);
  // Position 0 gets SortValue and SortGames too, but stays outside the sorted range.
  for (int i = 0; i <= last; ++i) {
    PointsRow& r = rows[static_cast<std::size_t>(i)];
    r.SortValue = member.Key(r);
    r.SortGames = r.*member.Games;
  }
  // Stable: rows of equal keys keep the order they had (team number after the accumulation).
  std::stable_sort(rows.begin() + 1, rows.begin() + 1 + last,
                   [descending = member.Descending](const PointsRow& a, const PointsRow& b) {
                     return descending ? a.SortValue > b.SortValue : a.SortValue < b.SortValue;
                   });
}

std::string PointsLine(int position, const PointsRow& row, const TeamTable& location,
                       bool totalPoints) {
  std::string line = RightAlign(position, 3) + " ";
  AppendLeftAligned(line, IsTeamNumber(row.Team) ? TeamEntry(location, row.Team) : "", 15);
  if (totalPoints) {
    // Totals are padded to three digits: 87 gets one leading space, 105 none.
    const long total = static_cast<long>(row.SortValue);
    line.append(static_cast<std::size_t>(std::max(0, 3 - DigitCount(total))), ' ');
    line += std::to_string(total) + " ";
  } else {
    // The cast drops the fraction so only the whole part is padded to two digits: 7.5 takes one
    // leading space and lines up with a two-digit average.
    const long whole = static_cast<long>(row.SortValue);  // the fraction cut off
    line.append(static_cast<std::size_t>(std::max(0, 2 - DigitCount(whole))), ' ');
    AppendNumber(line, row.SortValue, "#0.0");
  }
  AppendRightAligned(line, row.SortGames, 6);
  return line;
}

PointsLists FillTopBottom(const PointsRows& rows, const TeamTable& location, bool totalPoints) {
  PointsLists lists;
  for (int p = 1; p <= kTeams; ++p)
    (p <= kListLength ? lists.Left : lists.Right)
        .push_back(EntryAt(rows, p, location, totalPoints));
  return lists;
}

PointsLists FillByConference(const PointsRows& rows, const TeamTable& location, bool totalPoints) {
  PointsLists lists;
  for (int p = 1; p <= kTeams; ++p) {
    const int team = rows[static_cast<std::size_t>(p)].Team;
    (IsNfc(team) ? lists.Left : lists.Right).push_back(EntryAt(rows, p, location, totalPoints));
  }
  return lists;
}

PointsLists BuildPointsLists(const SeasonGames& games, const TeamTable& location, int startWeek,
                             int endWeek, const PointsChoice& choice) {
  // A zeroed table meets AccumulatePoints' need to start from zero; averages come before the sort
  // because average keys read them, and the sort comes before filling because the lists read
  // positions in order.
  PointsRows rows{};
  AccumulatePoints(rows, games, startWeek, endWeek);
  ComputeAverages(rows);
  SortPointRows(rows, choice.Location, choice.TotalPoints, choice.PointsAllowed, kTeams);
  return choice.ByConference ? FillByConference(rows, location, choice.TotalPoints)
                             : FillTopBottom(rows, location, choice.TotalPoints);
}

}  // namespace quarvell
