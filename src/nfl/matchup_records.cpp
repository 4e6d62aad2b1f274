/*
 * Fills the matchup table from the season's games. Group functions return a Tally of references
 * into one stats group, and Count adds one result there, plus points when the group has point
 * fields. ForPlayedGames walks the clamped week range. Straight-up counts use the stored Winner
 * and Loser, while spread counts take the home side's cover test and its reverse for the away
 * team. RebuildMatchupStats zeroes the table, because every builder adds, then runs the season
 * builders and the last-three builders.
 */
#include "nfl/matchup_records.h"

#include <algorithm>
#include <optional>

#include "data/game_rules.h"

namespace quarvell {
namespace {

// One group of a team's record: won, lost, tied and, straight up, points for and against.
struct Tally {
  // These references bind into one team's entry, so a Tally must not outlive that entry. Null
  // point pointers mark a group without points.
  int& Won;
  int& Lost;
  int& Tied;
  int* PointsFor = nullptr;
  int* PointsAgainst = nullptr;
};

using Group = Tally (*)(MatchupTeamStats&);

Tally Season(MatchupTeamStats& s) {
  return {s.SeasonWins, s.SeasonLosses, s.SeasonTies, &s.SeasonPointsFor, &s.SeasonPointsAgainst};
}
Tally Home(MatchupTeamStats& s) {
  return {s.HomeWins, s.HomeLosses, s.HomeTies, &s.HomePointsFor, &s.HomePointsAgainst};
}
Tally Road(MatchupTeamStats& s) {
  return {s.RoadWins, s.RoadLosses, s.RoadTies, &s.RoadPointsFor, &s.RoadPointsAgainst};
}
Tally Last3(MatchupTeamStats& s) {
  return {s.Last3Wins, s.Last3Losses, s.Last3Ties, &s.Last3PointsFor, &s.Last3PointsAgainst};
}
Tally Division(MatchupTeamStats& s) {
  return {s.DivWins, s.DivLosses, s.DivTies, &s.DivPointsFor, &s.DivPointsAgainst};
}
Tally Conference(MatchupTeamStats& s) {
  return {s.ConfWins, s.ConfLosses, s.ConfTies, &s.ConfPointsFor, &s.ConfPointsAgainst};
}
// Spread groups leave both point pointers null, so Count skips the points for them.
Tally SeasonPs(MatchupTeamStats& s) { return {s.SeasonPsWins, s.SeasonPsLosses, s.SeasonPsTies}; }
Tally HomePs(MatchupTeamStats& s) { return {s.HomePsWins, s.HomePsLosses, s.HomePsTies}; }
Tally RoadPs(MatchupTeamStats& s) { return {s.RoadPsWins, s.RoadPsLosses, s.RoadPsTies}; }
Tally Last3Ps(MatchupTeamStats& s) { return {s.Last3PsWins, s.Last3PsLosses, s.Last3PsTies}; }
Tally DivisionPs(MatchupTeamStats& s) { return {s.DivPsWins, s.DivPsLosses, s.DivPsTies}; }
Tally ConferencePs(MatchupTeamStats& s) { return {s.ConfPsWins, s.ConfPsLosses, s.ConfPsTies}; }

enum class Outcome { Won, Lost, Tied };

// Adds one game to a team's group; `own` and `other` are the points scored and allowed.
void Count(MatchupStats& stats, int team, Group group, Outcome outcome, int own, int other) {
  // An invalid team number, including a zero Winner or Loser, counts nowhere.
  if (!IsTeamNumber(team)) return;
  const Tally t = group(stats[static_cast<std::size_t>(team)]);
  switch (outcome) {
    case Outcome::Won:
      ++t.Won;
      break;
    case Outcome::Lost:
      ++t.Lost;
      break;
    case Outcome::Tied:
      ++t.Tied;
      break;
  }
  if (t.PointsFor) *t.PointsFor += own;
  if (t.PointsAgainst) *t.PointsAgainst += other;
}

// Calls `count` for every played game of the range.
template <class Count>
void ForPlayedGames(const SeasonGames& games, int WkStart, int WkEnd, Count count) {
  // Both ends are clamped to valid indexes; a WkStart past the last index loops over nothing.
  const int first = std::max(WkStart, 0);
  const int last = std::min(WkEnd, kWeeks - 1);
  for (int w = first; w <= last; ++w)
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (g.IsPlayed()) count(g);
    }
}

// Both teams straight up: the winner and loser from the game, or a tie.
void CountStraightUp(MatchupStats& stats, const GameRecord& g, Group group) {
  // Example: Winner 3, WinScore 24, LoseScore 17 gives team 3 a win with 24 for and 17 against,
  // and the Loser a loss with 17 for and 24 against.
  if (g.Winner != 0) {
    Count(stats, g.Winner, group, Outcome::Won, g.WinScore, g.LoseScore);
    Count(stats, g.Loser, group, Outcome::Lost, g.LoseScore, g.WinScore);
  } else {
    // On a tie, each side's own score is its points for.
    Count(stats, g.HomeTeam, group, Outcome::Tied, g.HomeScore, g.AwayScore);
    Count(stats, g.AwayTeam, group, Outcome::Tied, g.AwayScore, g.HomeScore);
  }
}

// One side straight up: won when it is the game's Winner, lost when the other side is, tied
// when there is none (nothing when Winner names a third team).
std::optional<Outcome> SideOutcome(const GameRecord& g, int team, int other) {
  // A Winner naming neither side yields nullopt, and the home and road builders then skip the
  // game.
  if (g.Winner == 0) return Outcome::Tied;
  if (g.Winner == team) return Outcome::Won;
  if (g.Winner == other) return Outcome::Lost;
  return std::nullopt;
}

// A push, or any unlisted result, ends as Tied.
Outcome HomeCover(const GameRecord& g) {
  switch (GetSpreadResult(g.HomeScore, g.HomeSpread, g.AwayScore, g.AwaySpread)) {
    case SpreadResult::Covered:
      return Outcome::Won;
    case SpreadResult::Failed:
      return Outcome::Lost;
    case SpreadResult::Push:
      break;
  }
  return Outcome::Tied;
}

// The away team's spread result mirrors the home team's: a home cover is an away failure.
Outcome Reverse(Outcome o) {
  if (o == Outcome::Won) return Outcome::Lost;
  if (o == Outcome::Lost) return Outcome::Won;
  return Outcome::Tied;
}

// Both teams against the spread, by the home side's cover test.
void CountAgainstSpread(MatchupStats& stats, const GameRecord& g, Group group) {
  const Outcome home = HomeCover(g);
  // Zero points are passed because spread groups carry no point fields.
  Count(stats, g.HomeTeam, group, home, 0, 0);
  Count(stats, g.AwayTeam, group, Reverse(home), 0, 0);
}

}  // namespace

void BuildRegRecords(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd,
                     bool& MatchupStale) {
  // Returning early keeps MatchupStale set when nothing can be counted.
  if (WkEnd < 0) return;
  ForPlayedGames(games, WkStart, WkEnd, [&](const GameRecord& g) {
    CountStraightUp(stats, g, Season);
    if (g.HomeConf == g.AwayConf) CountStraightUp(stats, g, Conference);
    if (g.HomeDiv == g.AwayDiv) CountStraightUp(stats, g, Division);
  });
  // This is the only place that clears the flag.
  MatchupStale = false;
}

void BuildPsRecords(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd, [&](const GameRecord& g) {
    CountAgainstSpread(stats, g, SeasonPs);
    if (g.HomeConf == g.AwayConf) CountAgainstSpread(stats, g, ConferencePs);
    if (g.HomeDiv == g.AwayDiv) CountAgainstSpread(stats, g, DivisionPs);
  });
}

void BuildRegHome(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd, [&](const GameRecord& g) {
    // Only the home team is counted here, with its own score as points for.
    if (const auto o = SideOutcome(g, g.HomeTeam, g.AwayTeam))
      Count(stats, g.HomeTeam, Home, *o, g.HomeScore, g.AwayScore);
  });
}

void BuildRegRoad(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd, [&](const GameRecord& g) {
    if (const auto o = SideOutcome(g, g.AwayTeam, g.HomeTeam))
      Count(stats, g.AwayTeam, Road, *o, g.AwayScore, g.HomeScore);
  });
}

void BuildPsHome(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd, [&](const GameRecord& g) {
    Count(stats, g.HomeTeam, HomePs, HomeCover(g), 0, 0);
  });
}

void BuildPsRoad(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd, [&](const GameRecord& g) {
    // The away team's road result is the reverse of the home team's cover.
    Count(stats, g.AwayTeam, RoadPs, Reverse(HomeCover(g)), 0, 0);
  });
}

void BuildRegLast3(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd,
                 [&](const GameRecord& g) { CountStraightUp(stats, g, Last3); });
}

void BuildPsLast3(MatchupStats& stats, const SeasonGames& games, int WkStart, int WkEnd) {
  ForPlayedGames(games, WkStart, WkEnd,
                 [&](const GameRecord& g) { CountAgainstSpread(stats, g, Last3Ps); });
}

// Example: CurrentWeek 10 gives start 6 and end 8 in RebuildMatchupStats, covering weeks 7, 8 and
// 9; CurrentWeek 3 gives indexes 0..1.
int Last3Start(int CurrentWeek) { return CurrentWeek < 4 ? 0 : CurrentWeek - 4; }

void RebuildMatchupStats(MatchupStats& stats, const SeasonGames& games, int CurrentWeek,
                         bool& MatchupStale) {
  // The table is reset first because every builder adds to what it finds.
  stats = MatchupStats{};
  // The end is the index of the week before CurrentWeek. In week 1 it is -1, so nothing is counted
  // and the flag stays set.
  const int end = CurrentWeek - 2;
  BuildRegRecords(stats, games, 0, end, MatchupStale);
  BuildPsRecords(stats, games, 0, end);
  BuildRegHome(stats, games, 0, end);
  BuildRegRoad(stats, games, 0, end);
  BuildPsHome(stats, games, 0, end);
  BuildPsRoad(stats, games, 0, end);
  const int last3 = Last3Start(CurrentWeek);
  BuildRegLast3(stats, games, last3, end);
  BuildPsLast3(stats, games, last3, end);
}

}  // namespace quarvell
