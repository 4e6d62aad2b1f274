/*
 * Applies the game rules to a game record: which side is favoured, whether one side covers,
 * settling spread winners over a range of weeks, the fixed team-to-division table, and entering a
 * final score. `ResolveSpreadResults` judges each played game from the home side through
 * `GetSpreadResult`.
 */
#include "data/game_rules.h"

namespace quarvell {

Side GetFavorite(const GameRecord& game) {
  // The side credited more points is the underdog: away credit 3.5 against home credit -3.5 gives
  // `Home`.
  if (game.AwaySpread > game.HomeSpread) return Side::Home;
  if (game.HomeSpread > game.AwaySpread) return Side::Away;
  return Side::None;
}

SpreadResult GetSpreadResult(int ownScore, float ownCredit, int otherScore, float otherCredit) {
  // volatile keeps each sum rounded to single precision whatever the compiler's choice.
  const volatile float own = static_cast<float>(ownScore) + ownCredit;
  const volatile float other = static_cast<float>(otherScore) + otherCredit;
  // Example: home 20 with credit -3.5 makes 16.5, away 17 with credit 3.5 makes 20.5, so the home
  // side `Failed`.
  if (own > other) return SpreadResult::Covered;
  if (own < other) return SpreadResult::Failed;
  return SpreadResult::Push;
}

void ResolveSpreadResults(SeasonGames& games, int lastWeekIndex) {
  // Clamped only from above, so row 21 is never touched; a negative index settles no week.
  if (lastWeekIndex > kWeeks - 1) lastWeekIndex = kWeeks - 1;
  for (int w = 0; w <= lastWeekIndex; ++w) {
    // `kSlots` is 15, so only indexes 0..14 are settled and slot 15 stays as it is.
    for (int s = 0; s < kSlots; ++s) {
      GameRecord& g = games[w][s];
      // An empty slot has both scores 0, so it lands here too and gets 55, 55.
      if (!g.IsPlayed()) {
        g.SpreadWinner = kNotPlayed;
        g.SpreadLoser = kNotPlayed;
        continue;
      }
      switch (GetSpreadResult(g.HomeScore, g.HomeSpread, g.AwayScore, g.AwaySpread)) {
        case SpreadResult::Covered:
          g.SpreadWinner = g.HomeTeam;
          g.SpreadLoser = g.AwayTeam;
          break;
        case SpreadResult::Failed:
          g.SpreadWinner = g.AwayTeam;
          g.SpreadLoser = g.HomeTeam;
          break;
        case SpreadResult::Push:
          // A push is 0, 0, kept apart from the 55 of an unplayed game.
          g.SpreadWinner = 0;
          g.SpreadLoser = 0;
          break;
      }
    }
  }
}

// The listed cases hold 25 teams. The default arm holds teams 1, 8, 20, 23 and 30, as well as any
// number outside 1..30.
TeamDivision GetTeamDivision(int team) {
  switch (team) {
    case 2:
    case 5:
    case 19:
    case 26:
    case 28:
      return {3, kNFC};
    case 3:
    case 7:
    case 12:
    case 14:
    case 24:
      return {5, kAFC};
    case 4:
    case 13:
    case 16:
    case 18:
    case 21:
      return {4, kAFC};
    case 6:
    case 10:
    case 11:
    case 17:
    case 29:
      return {2, kNFC};
    case 9:
    case 15:
    case 22:
    case 25:
    case 27:
      return {6, kAFC};
    default:
      return {1, kNFC};
  }
}

void EnterScore(GameRecord& game, int homeScore, int awayScore) {
  game.HomeScore = static_cast<std::uint8_t>(homeScore);
  game.AwayScore = static_cast<std::uint8_t>(awayScore);
  // The winner is chosen on the `int` arguments, not on the stored byte scores.
  if (homeScore > awayScore) {
    game.Winner = game.HomeTeam;
    game.Loser = game.AwayTeam;
    game.WinScore = game.HomeScore;
    game.LoseScore = game.AwayScore;
  } else if (awayScore > homeScore) {
    game.Winner = game.AwayTeam;
    game.Loser = game.HomeTeam;
    game.WinScore = game.AwayScore;
    game.LoseScore = game.HomeScore;
  } else {
    game.Winner = 0;
    game.Loser = 0;
    // On a tie the pair keeps home-then-away order, not a winner/loser order.
    game.WinScore = game.HomeScore;
    game.LoseScore = game.AwayScore;
  }
}

}  // namespace quarvell
