#pragma once
// The pool analyst's tallies: every player's record in one NFL category (a conference, a
// division or the whole league) or for one team, over weeks 1 to the current week, counted
// "In Games Involving" or "When Betting On", then the percentages and the pool's order.

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

struct PoolAnalystRow {
  int PlayerIndex = 0;  // the player's index in the pool
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  float Points = 0;
  float Pct = 0;
};

enum class WhichGames { Involving, BettingOn };

inline constexpr int kPoolCategories = 9;
// The captions of the category options, by index.
inline constexpr std::array<const char*, kPoolCategories> kPoolCategoryCaptions = {
    "All Teams", "NFC Teams", "NFC East",    "NFC Central", "NFC West",
    "AFC Teams", "AFC East",  "AFC Central", "AFC West"};
inline constexpr std::array<const char*, 2> kWhichGamesCaptions = {"In Games Involving",
                                                                   "When Betting On"};

// A set of team numbers; bit t is team t.
using TeamSet = std::bitset<kTeams + 1>;
// The teams of category 0..8 ("All Teams" every team 1..30), by the fixed divisions.
TeamSet CategoryTeams(int category);
// One team (none for a number outside 1..30).
TeamSet OneTeam(int team);

// What a tally counts: a set of teams, or one team from the team box, and the way of counting.
struct PoolTally {
  TeamSet Teams;
  bool SingleTeam = false;  // one team: Involving counts its games, BettingOn the picks of it
  int Team = 0;             // that team
  WhichGames Which = WhichGames::Involving;
};
PoolTally CategoryTally(int category, WhichGames which);
PoolTally TeamTally(int team, WhichGames which);

// One row per player, row p for player p, counted over week indexes 0..wkEnd:
// - In Games Involving a set: a credit for each deciding team of the pick (winner and loser of
//   a won or lost pick, home and away of a tied one) in the set, so "All Teams" always two;
// - When Betting On a set: a credit when the team bet on (the winner of a won pick, the loser
//   of a lost one, for a tie the home team when picked, else the away team) is in the set;
// - one team: Involving a credit when the team plays in the game, BettingOn when it is the pick.
// A credit adds a win, a loss or a tie and the pick's points (half for a tie).
std::vector<PoolAnalystRow> TallyPool(const SeasonGames& games,
                                      const std::vector<PlayerRecord>& players, int wkEnd,
                                      GradingMode mode, const PoolTally& tally);

// Adds (sign 1) or takes away (sign -1) the credits of week indexes wkStart..wkEnd to row p
// of player p. A credit's points are whole or half confidence points, so that adding a week
// and taking it away again leaves the sums exactly as they were.
void AddPoolWeeks(std::vector<PoolAnalystRow>& rows, const SeasonGames& games,
                  const std::vector<PlayerRecord>& players, int wkStart, int wkEnd,
                  GradingMode mode, const PoolTally& tally, int sign);

// The percentage pass: Pct of every row with games.
void CalcPoolPercentages(std::vector<PoolAnalystRow>& rows);

// The pool's order: one stable pass, highest first, on Wins ("Wins"), Pct ("WinPct") or
// Points (any other PoolSort). Rows with equal keys keep their order.
void SortPoolRows(std::vector<PoolAnalystRow>& rows, SortChoice sort);

}  // namespace quarvell
