#pragma once
// The rules every display applies to a game record.

#include "data/game_record.h"

namespace quarvell {

enum class Side { None, Home, Away };

// The favourite is the side credited with fewer points; equal credits: no favourite.
Side GetFavorite(const GameRecord& game);

enum class SpreadResult { Covered, Failed, Push };

// One game from one side: own score plus own credit against the opponent's, in single
// precision.
SpreadResult GetSpreadResult(int ownScore, float ownCredit, int otherScore, float otherCredit);

// Settles SpreadWinner and SpreadLoser of slots 0..14 of week indexes 0..lastWeekIndex.
// An unplayed slot (both scores 0, also an empty one) gets 55, 55; a push 0, 0.
void ResolveSpreadResults(SeasonGames& games, int lastWeekIndex);

// Enters a final score into the game: its two scores, the winner and loser, and their
// scores. On a tie, and on a game not played (0 to 0), there is no winner or loser, and
// WinScore and LoseScore are the home and the away score.
void EnterScore(GameRecord& game, int homeScore, int awayScore);

constexpr int kAFC = 1;
constexpr int kNFC = 2;

struct TeamDivision {
  int DivisionCode;    // 1 NFC East .. 6 AFC West
  int ConferenceCode;  // 1 AFC, 2 NFC
};

// Any number outside the table (0, 31, ...) falls in the NFC East.
TeamDivision GetTeamDivision(int team);

}  // namespace quarvell
