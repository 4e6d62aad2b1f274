/*
 * Builds one team's season results week by week. For each of kWeeks weeks it scans every slot for
 * the team's games and appends the opponent. For a played game it also appends the score and the
 * running record, with the spread result added on the PS variant. Along the way it counts the
 * home, road and spread records and the points, then turns the totals into texts and averages.
 */
#include "nfl/team_results.h"

#include "data/game_rules.h"
#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

struct Count {
  int won = 0;
  int lost = 0;
  int tied = 0;
};

// Written with spaced dashes, e.g. "3 - 1 - 0".
std::string RecordText(const Count& c) {
  return std::to_string(c.won) + " - " + std::to_string(c.lost) + " - " + std::to_string(c.tied);
}

std::string Average(int points, int games) {
  // With no played games this returns "0.0" instead of dividing by zero.
  if (games == 0) return "0.0";
  const float average = static_cast<float>(points) / static_cast<float>(games);
  return FormatNumber(average, "#0.0");
}

// Push, and any value outside the enum, reads "TIED".
const char* SpreadWord(SpreadResult result) {
  switch (result) {
    case SpreadResult::Covered:
      return "WON";
    case SpreadResult::Failed:
      return "LOST";
    case SpreadResult::Push:
      break;
  }
  return "TIED";
}

}  // namespace

TeamResults BuildTeamResults(const SeasonGames& games, const TeamTable& location, int team) {
  TeamResults r;
  Count season, home, road, spread;
  int pointsFor = 0;
  int pointsAgainst = 0;
  int played = 0;

  for (int w = 1; w <= kWeeks; ++w) {
    std::string line = "Week " + RightAlign(w, 2);
    // Both lines share the week prefix and the opponent and score parts; only the PS line gets the
    // spread word.
    std::string linePS = line;
    bool hasGame = false;
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = games[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(s)];
      // An invalid team stops the scan at once, so it finds no games and its regular weeks all
      // read OFF DATE.
      if (!IsTeamNumber(team)) break;
      const bool atHome = g.HomeTeam == team;
      if (!atHome && g.AwayTeam != team) continue;
      hasGame = true;
      const int opponent = atHome ? g.AwayTeam : g.HomeTeam;
      // An opponent number outside the valid range shows as 14 blanks.
      const std::string name = IsTeamNumber(opponent) ? TeamEntry(location, opponent) : "";
      const std::string opponentPart = (atHome ? "    " : "  @ ") + LeftAlign(name, 14);
      line += opponentPart;
      linePS += opponentPart;
      // An unplayed game shows its opponent but adds nothing to the points, records or averages.
      if (!g.IsPlayed()) continue;

      const int own = atHome ? g.HomeScore : g.AwayScore;
      const int other = atHome ? g.AwayScore : g.HomeScore;
      const float ownCredit = atHome ? g.HomeSpread : g.AwaySpread;
      const float otherCredit = atHome ? g.AwaySpread : g.HomeSpread;
      pointsFor += own;
      pointsAgainst += other;
      ++played;
      Count& place = atHome ? home : road;
      // Winner 0 is a tie. A played game naming the team as neither Winner nor Loser adds to the
      // points and games but to no record.
      if (g.Winner == 0) {
        ++season.tied;
        ++place.tied;
      } else if (g.Winner == team) {
        ++season.won;
        ++place.won;
      } else if (g.Loser == team) {
        ++season.lost;
        ++place.lost;
      }
      // The spread record counts every played game, whatever the outright result.
      const SpreadResult result = GetSpreadResult(own, ownCredit, other, otherCredit);
      switch (result) {
        case SpreadResult::Covered:
          ++spread.won;
          break;
        case SpreadResult::Failed:
          ++spread.lost;
          break;
        case SpreadResult::Push:
          ++spread.tied;
          break;
      }
      // For example 24-17 after a 3-1-0 record reads "  24-17    3  1  0". Two games in one week
      // both append to the same line.
      const std::string scorePart = RightAlign(own, 4) + "-" + RightAlign(other, 2) +
                                    RightAlign(season.won, 5) + RightAlign(season.lost, 3) +
                                    RightAlign(season.tied, 3);
      line += scorePart;
      linePS += scorePart + "    " + SpreadWord(result);
    }
    // Only regular-season weeks show OFF DATE; a later week without a game stays "Week nn".
    if (!hasGame && w <= kRegularWeeks) {
      line += "    OFF DATE";
      linePS += "    OFF DATE";
    }
    r.WeekLines[static_cast<std::size_t>(w - 1)] = line;
    r.WeekLinesPS[static_cast<std::size_t>(w - 1)] = linePS;
    // The list shows the PS lines, with a 56-dash rule after the last regular week.
    r.ListLines.push_back(linePS);
    if (w == kRegularWeeks) r.ListLines.emplace_back(56, '-');
  }

  r.Home = RecordText(home);
  r.Away = RecordText(road);
  r.PS = RecordText(spread);
  r.PointsFor = std::to_string(pointsFor);
  r.PointsAgainst = std::to_string(pointsAgainst);
  r.AvgPF = Average(pointsFor, played);
  r.AvgPA = Average(pointsAgainst, played);
  return r;
}

}  // namespace quarvell
