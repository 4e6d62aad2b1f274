// The experts' records grade a pick as the pool grades it: every pick byte, on games of every
// kind, straight up and against the spread, adds to the records of the game's teams the win,
// loss or tie that GradePick gives it, and nothing for no pick or an undecided game.

#include "poolstats/expert_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;
using test::PlayedGame;
using test::ScheduledGame;

struct Case {
  const char* what;
  GameRecord game;
  GradingMode mode;
};

TEST(ExpertRecords, EveryPickByteCountsAsThePoolGradesIt) {
  const Case cases[] = {
      {"the home team wins", PlayedGame(kTeams, 1, 20, 10), GradingMode::StraightUp},
      {"the away team wins", PlayedGame(5, 6, 3, 10), GradingMode::StraightUp},
      {"a drawn game", PlayedGame(7, 8, 7, 7), GradingMode::StraightUp},
      {"a team on both sides", PlayedGame(9, 9, 20, 10), GradingMode::StraightUp},
      {"a home team out of range", PlayedGame(kTeams + 1, 12, 10, 20), GradingMode::StraightUp},
      {"an unplayed game", ScheduledGame(13, 14), GradingMode::StraightUp},
      {"the underdog covers", PlayedGame(1, 2, 21, 20, 0, 7), GradingMode::AgainstSpread},
      {"a push", PlayedGame(3, 4, 24, 17, 0, 7), GradingMode::AgainstSpread},
      {"no spread result yet", ScheduledGame(15, 16, 0, 3), GradingMode::AgainstSpread},
  };
  std::vector<PlayerRecord> players;
  for (int byte = 0; byte <= 255; ++byte) {
    players.push_back(NamedPlayer("P" + std::to_string(byte)));
    Pick(players.back(), 0, 0, byte);
  }
  for (const Case& c : cases) {
    SeasonGames games{};
    games[0][0] = c.game;
    ResolveSpreadResults(games, 0);
    ExpertRecords records;
    records.MoveTo(games, players, 0, c.mode);
    const GameRecord& game = games[0][0];
    for (int byte = 0; byte <= 255; ++byte) {
      const PickGrade grade = GradePick(game, static_cast<std::uint8_t>(byte), c.mode);
      const int w = grade == PickGrade::Win, l = grade == PickGrade::Loss,
                t = grade == PickGrade::Tie;
      for (int team = 0; team <= 255; ++team) {
        const bool plays = IsTeamNumber(team) && (team == game.HomeTeam || team == game.AwayTeam);
        const ExpertTeamRecord r = records.Of(static_cast<std::size_t>(byte), team);
        ASSERT_EQ((std::vector<int>{r.Wins(), r.Losses(), r.Ties()}),
                  (plays ? std::vector<int>{w, l, t} : std::vector<int>{0, 0, 0}))
            << c.what << ": pick " << byte << ", team " << team;
      }
    }
  }
}

}  // namespace
}  // namespace quarvell
