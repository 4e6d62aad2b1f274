/*
 * Counts each team's record from the played games of a range of week indexes into a 32-entry
 * table, either straight up or against the spread. It builds either the full standings record with
 * conference and division splits, or the short league record for overall, home or road games.
 * Every builder first writes the team numbers into positions 1..30. It then walks the games once
 * through ForEachPlayedGame and adds to the records through member-pointer tallies, so one
 * counting routine serves both record types and all three splits.
 */
#include "nfl/nfl_standings.h"

namespace quarvell {
namespace {

// Calls `count` for each played game of week indexes WkStart..WkEnd (within 0..20),
// slots 0..14.
template <class Count>
void ForEachPlayedGame(const SeasonGames& games, int WkStart, int WkEnd, Count count) {
  // Clamping keeps the reads within indexes 0..20; with WkStart 5 and WkEnd 2 the loop body never
  // runs, so nothing is counted.
  const int first = std::max(WkStart, 0);
  const int last = std::min(WkEnd, kWeeks - 1);
  for (int w = first; w <= last; ++w)
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& game = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (game.IsPlayed()) count(game);
    }
}

// The record of a team number while a builder runs (index = team), or none for a number
// outside 1..30.
template <class Record>
Record* RecordOf(std::array<Record, 32>& table, int team) {
  // A team number outside the valid range yields null, so Add and CountPoints skip that side while
  // the game's other side still counts.
  return IsTeamNumber(team) ? &table[static_cast<std::size_t>(team)] : nullptr;
}

template <class Record>
void NumberTeams(std::array<Record, 32>& table) {
  // Only the Team field is written and every count keeps what the table already held, so the
  // builders only add and expect a zeroed table.
  for (int i = 1; i <= kTeams; ++i) table[static_cast<std::size_t>(i)].Team = i;
}

// Which won, lost and tied counts of a record one tally adds to.
template <class Record>
struct Tally {
  // Pointers to members let one counting routine add to Wins/Losses/Ties,
  // ConfWins/ConfLosses/ConfTies or DivWins/DivLosses/DivTies.
  int Record::*won;
  int Record::*lost;
  int Record::*tied;
};

// A variable template because both TeamRecord and TeamStandingRecord have Wins, Losses and Ties;
// the conference and division tallies exist only for TeamStandingRecord.
template <class Record>
constexpr Tally<Record> kOverall{&Record::Wins, &Record::Losses, &Record::Ties};
constexpr Tally<TeamStandingRecord> kConference{
    &TeamStandingRecord::ConfWins, &TeamStandingRecord::ConfLosses, &TeamStandingRecord::ConfTies};
constexpr Tally<TeamStandingRecord> kDivision{
    &TeamStandingRecord::DivWins, &TeamStandingRecord::DivLosses, &TeamStandingRecord::DivTies};

// Adds one to `field` of the team's record when the team number is valid.
template <class Record>
void Add(std::array<Record, 32>& table, int team, int Record::*field) {
  if (Record* r = RecordOf(table, team)) ++(r->*field);
}

// Straight up: Winner and Loser as stored, a tie for both sides when Winner is 0.
template <class Record>
void CountStraightUp(std::array<Record, 32>& table, const GameRecord& g, const Tally<Record>& t) {
  // Winner and Loser are taken as stored and are not compared with HomeTeam or AwayTeam.
  if (g.Winner != 0) {
    Add(table, g.Winner, t.won);
    Add(table, g.Loser, t.lost);
  } else {
    Add(table, g.HomeTeam, t.tied);
    Add(table, g.AwayTeam, t.tied);
  }
}

// The home side's result against the spread.
SpreadResult HomeSpreadResult(const GameRecord& g) {
  return GetSpreadResult(g.HomeScore, g.HomeSpread, g.AwayScore, g.AwaySpread);
}

template <class Record>
void CountAgainstSpread(std::array<Record, 32>& table, const GameRecord& g,
                        const Tally<Record>& t) {
  // One home-side result decides both teams, so they always get opposite counts, except on a push,
  // where each gets a tie.
  switch (HomeSpreadResult(g)) {
    case SpreadResult::Covered:
      Add(table, g.HomeTeam, t.won);
      Add(table, g.AwayTeam, t.lost);
      break;
    case SpreadResult::Failed:
      Add(table, g.AwayTeam, t.won);
      Add(table, g.HomeTeam, t.lost);
      break;
    case SpreadResult::Push:
      Add(table, g.HomeTeam, t.tied);
      Add(table, g.AwayTeam, t.tied);
      break;
  }
}

template <class Record>
void CountPoints(std::array<Record, 32>& table, int team, int pointsFor, int pointsAgainst) {
  if (Record* r = RecordOf(table, team)) {
    r->PointsFor += pointsFor;
    r->PointsAgainst += pointsAgainst;
  }
}

// Both tests compare the codes stored in the game and are made independently, so a game whose
// conference and division codes both match counts in both splits.
bool IsConferenceGame(const GameRecord& g) { return g.HomeConf == g.AwayConf; }
bool IsDivisionGame(const GameRecord& g) { return g.HomeDiv == g.AwayDiv; }

// One side's result in a game; None when the stored Winner names neither side.
enum class Outcome { Won, Lost, Tied, None };

// Unlike CountStraightUp, the loss is found from the other side's number instead of the stored
// Loser. With HomeTeam 4, AwayTeam 9 and Winner 12, team 4 gets None and its record is left alone;
// a Winner of 0 is a tie for either side.
Outcome StraightUpOutcome(const GameRecord& g, int team) {
  if (g.Winner == 0) return Outcome::Tied;
  if (g.Winner == team) return Outcome::Won;
  if (g.Winner == (team == g.HomeTeam ? g.AwayTeam : g.HomeTeam)) return Outcome::Lost;
  return Outcome::None;
}

Outcome SpreadOutcome(SpreadResult result) {
  switch (result) {
    case SpreadResult::Covered:
      return Outcome::Won;
    case SpreadResult::Failed:
      return Outcome::Lost;
    case SpreadResult::Push:
      break;
  }
  return Outcome::Tied;
}

void CountOutcome(TeamRecordTable& table, int team, Outcome outcome) {
  switch (outcome) {
    case Outcome::Won:
      Add(table, team, &TeamRecord::Wins);
      break;
    case Outcome::Lost:
      Add(table, team, &TeamRecord::Losses);
      break;
    case Outcome::Tied:
      Add(table, team, &TeamRecord::Ties);
      break;
    case Outcome::None:
      break;
  }
}

}  // namespace

void BuildStandings(StandingsTable& table, const SeasonGames& games, int WkStart, int WkEnd) {
  NumberTeams(table);
  // Points are added only in the straight-up builders; the spread builders leave PointsFor and
  // PointsAgainst at whatever the table held.
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountPoints(table, g.HomeTeam, g.HomeScore, g.AwayScore);
    CountPoints(table, g.AwayTeam, g.AwayScore, g.HomeScore);
    CountStraightUp(table, g, kOverall<TeamStandingRecord>);
    if (IsConferenceGame(g)) CountStraightUp(table, g, kConference);
    if (IsDivisionGame(g)) CountStraightUp(table, g, kDivision);
  });
}

void BuildPsStandings(StandingsTable& table, const SeasonGames& games, int WkStart, int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountAgainstSpread(table, g, kOverall<TeamStandingRecord>);
    if (IsConferenceGame(g)) CountAgainstSpread(table, g, kConference);
    if (IsDivisionGame(g)) CountAgainstSpread(table, g, kDivision);
  });
}

void BuildRegOverallRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart,
                           int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountPoints(table, g.HomeTeam, g.HomeScore, g.AwayScore);
    CountPoints(table, g.AwayTeam, g.AwayScore, g.HomeScore);
    CountStraightUp(table, g, kOverall<TeamRecord>);
  });
}

void BuildRegHomeRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountPoints(table, g.HomeTeam, g.HomeScore, g.AwayScore);
    CountOutcome(table, g.HomeTeam, StraightUpOutcome(g, g.HomeTeam));
  });
}

void BuildRegRoadRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountPoints(table, g.AwayTeam, g.AwayScore, g.HomeScore);
    CountOutcome(table, g.AwayTeam, StraightUpOutcome(g, g.AwayTeam));
  });
}

void BuildPsOverallRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart,
                          int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountAgainstSpread(table, g, kOverall<TeamRecord>);
  });
}

void BuildPsHomeRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    CountOutcome(table, g.HomeTeam, SpreadOutcome(HomeSpreadResult(g)));
  });
}

void BuildPsRoadRecord(TeamRecordTable& table, const SeasonGames& games, int WkStart, int WkEnd) {
  NumberTeams(table);
  ForEachPlayedGame(games, WkStart, WkEnd, [&table](const GameRecord& g) {
    // The away score and credit go in the first pair of arguments, the order HomeSpreadResult uses
    // for the home side, so Covered here means the away team covered.
    CountOutcome(
        table, g.AwayTeam,
        SpreadOutcome(GetSpreadResult(g.AwayScore, g.AwaySpread, g.HomeScore, g.HomeSpread)));
  });
}

}  // namespace quarvell
