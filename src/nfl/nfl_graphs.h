#pragma once
// The NFL graphs' data: for each of the 21 weeks a pair of counts, wins and losses, over the
// played games (either score non-zero) of that week, by one of four methods (straight up,
// against the spread, favourites, underdogs) for one of three locations (home, road, all).
//
// Straight up reads the game's Winner; the other methods the cover test (home score plus its
// credit against away score plus its credit, single precision: greater the home side covers,
// smaller the away side, equal a push, which counts nowhere). The favourite is the side
// credited with fewer points; a game with equal credits counts in no favourite or underdog
// series. A tie counts in no straight-up series.

#include <array>

#include "data/game_record.h"

namespace quarvell {

struct WeekCounts {
  int Wins = 0;    // series 1
  int Losses = 0;  // series 2

  friend bool operator==(const WeekCounts&, const WeekCounts&) = default;
};

// Entry w - 1 holds week w (1..21); entry 21 stays 0.
using WeekSeries = std::array<WeekCounts, 22>;

// The options of the window, by their indexes.
enum class GraphMethod { Favorites = 0, Underdogs = 1, VsSpread = 2, NoSpreads = 3 };
enum class GraphLocation { AtHome = 0, OnRoad = 1, All = 2 };

// The twelve builders; each adds to `series` what its method and location count.
// "NFL - No Spreads": wins and losses of the home team, of the away team, or one each for
// every decided game.
void GetRegHome(WeekSeries& series, const SeasonGames& games);
void GetRegRoad(WeekSeries& series, const SeasonGames& games);
void GetRegOverall(WeekSeries& series, const SeasonGames& games);
// "NFL vs. Spread": the home side's covers and fails, the away side's, or one each for every
// game that is not a push.
void GetPsHome(WeekSeries& series, const SeasonGames& games);
void GetPsRoad(WeekSeries& series, const SeasonGames& games);
void GetPsOverall(WeekSeries& series, const SeasonGames& games);
// "Favorites": covers and fails of a home favourite, of a road favourite, of every favourite.
void GetFavHome(WeekSeries& series, const SeasonGames& games);
void GetFavRoad(WeekSeries& series, const SeasonGames& games);
void GetFavOverall(WeekSeries& series, const SeasonGames& games);
// "Underdogs": the same for the underdog.
void GetUndHome(WeekSeries& series, const SeasonGames& games);
void GetUndRoad(WeekSeries& series, const SeasonGames& games);
void GetUndOverall(WeekSeries& series, const SeasonGames& games);

// The builder of a method and a location, run on `series`.
void BuildWeekSeries(WeekSeries& series, const SeasonGames& games, GraphMethod method,
                     GraphLocation location);

struct SeriesTotals {
  int TotalWins = 0;
  int TotalLosses = 0;
};
// The sums over weeks 1..21.
SeriesTotals TotalsOf(const WeekSeries& series);

}  // namespace quarvell
