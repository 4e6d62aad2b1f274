/*
 * Grades every played game of a week range for one analyzer category and adds each result to
 * per-team records. Each game is seen twice, once from each side, through a mirrored SideOfGame.
 * The games, side and role filters decide which sides count, and ResultOf picks how each side is
 * graded. The ranking then reorders the filled entries, and the formatters turn one entry or one
 * change into list text.
 */
#include "analyzer/analyzer_records.h"

#include <algorithm>

#include "data/game_rules.h"
#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

enum class Result { Win, Loss, Tie };

// One game from one team's point of view; the away side is the home side with the two halves
// swapped.
struct SideOfGame {
  int Team;
  int Score;
  float Credit;
  int OtherTeam;
  int OtherScore;
  float OtherCredit;
};

bool PassesGamesFilter(const GameRecord& game, GamesFilter filter) {
  switch (filter) {
    case GamesFilter::AllGames:
      return true;
    case GamesFilter::NonDivision:
      return game.HomeDiv != game.AwayDiv;
    case GamesFilter::NonConference:
      return game.HomeConf != game.AwayConf;
  }
  return false;
}

// A lower credit marks the favourite. So when a role filter is set, a game with equal credits is
// skipped for both sides.
bool PassesRoleFilter(const SideOfGame& side, RoleFilter role) {
  switch (role) {
    case RoleFilter::AllGames:
      return true;
    case RoleFilter::Favorites:
      return side.Credit < side.OtherCredit;
    case RoleFilter::Underdogs:
      return side.Credit > side.OtherCredit;
  }
  return false;
}

Result Compare(float own, float other) {
  if (own > other) return Result::Win;
  if (own < other) return Result::Loss;
  return Result::Tie;
}

// Spread grading takes precedence over everything else. A role filter grades from the scores, e.g.
// 24-17 is a win for the side that scored 24. Only the unfiltered straight-up case reads the
// game's Winner and Loser fields.
Result ResultOf(const GameRecord& game, const SideOfGame& side, const AnalyzerCategory& category) {
  if (category.AgainstSpread) {
    switch (GetSpreadResult(side.Score, side.Credit, side.OtherScore, side.OtherCredit)) {
      case SpreadResult::Covered:
        return Result::Win;
      case SpreadResult::Failed:
        return Result::Loss;
      case SpreadResult::Push:
        return Result::Tie;
    }
  }
  if (category.Role != RoleFilter::AllGames)
    return Compare(static_cast<float>(side.Score), static_cast<float>(side.OtherScore));
  // Straight up over every role: the game's own winner.
  if (game.Winner == 0) return Result::Tie;
  if (game.Winner == side.Team) return Result::Win;
  if (game.Winner == side.OtherTeam) return Result::Loss;
  // A winner naming neither team: the loser field decides for the side it names.
  return game.Loser == side.Team ? Result::Loss : Result::Win;
}

// Points are added whatever the result. A team number outside 1..30 returns before the array is
// indexed.
void Credit(AnalyzerTeams& teams, const SideOfGame& side, Result result) {
  if (!IsTeamNumber(side.Team)) return;
  AnalyzerTeamRecord& record = teams[static_cast<std::size_t>(side.Team)];
  record.PointsFor += side.Score;
  record.PointsAgainst += side.OtherScore;
  switch (result) {
    case Result::Win:
      ++record.Wins;
      break;
    case Result::Loss:
      ++record.Losses;
      break;
    case Result::Tie:
      ++record.Ties;
      break;
  }
}

}  // namespace

void BuildCategoryRecords(const SeasonGames& games, int wkStart, int wkEnd,
                          const AnalyzerCategory& category, AnalyzerTeams& teams) {
  // Clearing the entries and stamping the team numbers again matters because an earlier ranking
  // may have left them reordered.
  teams = AnalyzerTeams{};
  for (int t = 1; t <= kTeams; ++t) teams[static_cast<std::size_t>(t)].Team = t;
  // Week indexes are clipped to 0..kWeeks-1, so an oversized range never reads past the season.
  const int first = std::max(wkStart, 0);
  const int last = std::min(wkEnd, kWeeks - 1);
  for (int w = first; w <= last; ++w) {
    for (int s = 0; s < 15; ++s) {
      const GameRecord& game = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (!game.IsPlayed() || !PassesGamesFilter(game, category.Games)) continue;
      const SideOfGame home{game.HomeTeam, game.HomeScore, game.HomeSpread,
                            game.AwayTeam, game.AwayScore, game.AwaySpread};
      const SideOfGame away{game.AwayTeam, game.AwayScore, game.AwaySpread,
                            game.HomeTeam, game.HomeScore, game.HomeSpread};
      // OnRoad skips the home side and AtHome skips the away side; AllGames credits both, so one
      // game adds a result to each of its teams.
      if (category.Side != SideFilter::OnRoad && PassesRoleFilter(home, category.Role))
        Credit(teams, home, ResultOf(game, home, category));
      if (category.Side != SideFilter::AtHome && PassesRoleFilter(away, category.Role))
        Credit(teams, away, ResultOf(game, away, category));
    }
  }
}

// Only entries 1..30 are sorted; entries 0 and 31 stay put. E.g. 10-5 ranks above 10-6, and two
// 10-5 teams go by team number.
void RankAnalyzerTeams(AnalyzerTeams& teams) {
  std::stable_sort(teams.begin() + 1, teams.begin() + 1 + kTeams,
                   [](const AnalyzerTeamRecord& a, const AnalyzerTeamRecord& b) {
                     if (a.Wins != b.Wins) return a.Wins > b.Wins;
                     if (a.Losses != b.Losses) return a.Losses < b.Losses;
                     return a.Team < b.Team;
                   });
}

std::string FormatChange(float change) {
  std::string text = FormatNumber(change, "#0.0");
  if (change > 0) return "+" + text;
  // A negative change that rounds to zero keeps its sign, as a positive one does.
  if (change < 0 && text.front() != '-') return "-" + text;
  return text;
}

// The widths add up to 55: 2 blanks, 13 for the location, then 3+4+2+6+6+5+7+7; the reserve leaves
// one spare character.
std::string FormatAnalyzerTeamRow(const AnalyzerTeamRecord& record, float regularSeasonPct,
                                  const TeamTable& locations) {
  std::string line = "  ";
  line.reserve(56);
  AppendLeftAligned(line, TeamEntry(locations, record.Team), 13);
  AppendRightAligned(line, record.Wins, 3);
  AppendRightAligned(line, record.Losses, 4);
  AppendRightAligned(line, record.Ties, 2);
  AppendRightAligned(line, FormatNumber(record.Pct, "#0.0"), 6);
  AppendRightAligned(line, record.PointsFor, 6);
  AppendRightAligned(line, record.PointsAgainst, 5);
  AppendRightAligned(line, FormatNumber(regularSeasonPct, "#0.0"), 7);
  AppendRightAligned(line, FormatChange(record.PctChange), 7);
  return line;
}

}  // namespace quarvell
