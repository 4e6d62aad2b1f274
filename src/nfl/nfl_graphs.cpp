#include "nfl/nfl_graphs.h"

#include "data/game_rules.h"

namespace quarvell {
namespace {

enum class Count { None, Win, Loss };

Side Other(Side side) { return side == Side::Home ? Side::Away : Side::Home; }

// The side that covers, or None on a push.
Side Coverer(const GameRecord& g) {
  switch (GetSpreadResult(g.HomeScore, g.HomeSpread, g.AwayScore, g.AwaySpread)) {
    case SpreadResult::Covered:
      return Side::Home;
    case SpreadResult::Failed:
      return Side::Away;
    case SpreadResult::Push:
      break;
  }
  return Side::None;
}

// Straight up, for the home or the away side.
Count StraightUp(const GameRecord& g, Side side) {
  if (g.Winner == 0) return Count::None;
  const int own = side == Side::Home ? g.HomeTeam : g.AwayTeam;
  const int other = side == Side::Home ? g.AwayTeam : g.HomeTeam;
  if (g.Winner == own) return Count::Win;
  if (g.Winner == other) return Count::Loss;
  return Count::None;
}

// Against the spread, for one side: a win when it covers, a loss when the other side does.
Count Covers(const GameRecord& g, Side side) {
  const Side coverer = Coverer(g);
  if (coverer == Side::None || side == Side::None) return Count::None;
  return coverer == side ? Count::Win : Count::Loss;
}

// The favourite's or the underdog's side of the game; None on equal credits.
Side FavouriteSide(const GameRecord& g) { return GetFavorite(g); }
Side UnderdogSide(const GameRecord& g) {
  const Side favourite = GetFavorite(g);
  return favourite == Side::None ? Side::None : Other(favourite);
}

// Counts the side `pick` chooses when it is `only` (or any side when `only` is None).
template <class Pick>
Count SideOf(const GameRecord& g, Pick pick, Side only) {
  const Side side = pick(g);
  if (side == Side::None || (only != Side::None && side != only)) return Count::None;
  return Covers(g, side);
}

template <class Rule>
void Walk(WeekSeries& series, const SeasonGames& games, Rule rule) {
  for (int w = 0; w < kWeeks; ++w)
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (!g.IsPlayed()) continue;
      WeekCounts& week = series[static_cast<std::size_t>(w)];
      switch (rule(g)) {
        case Count::Win:
          ++week.Wins;
          break;
        case Count::Loss:
          ++week.Losses;
          break;
        case Count::None:
          break;
      }
    }
}

// Both series for every game the rule counts (the "All" rows of the two plain methods).
template <class Counts>
void WalkBoth(WeekSeries& series, const SeasonGames& games, Counts counts) {
  for (int w = 0; w < kWeeks; ++w)
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (!g.IsPlayed() || !counts(g)) continue;
      ++series[static_cast<std::size_t>(w)].Wins;
      ++series[static_cast<std::size_t>(w)].Losses;
    }
}

}  // namespace

void GetRegHome(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return StraightUp(g, Side::Home); });
}
void GetRegRoad(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return StraightUp(g, Side::Away); });
}
void GetRegOverall(WeekSeries& series, const SeasonGames& games) {
  WalkBoth(series, games, [](const GameRecord& g) { return g.Winner != 0; });
}

void GetPsHome(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return Covers(g, Side::Home); });
}
void GetPsRoad(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return Covers(g, Side::Away); });
}
void GetPsOverall(WeekSeries& series, const SeasonGames& games) {
  WalkBoth(series, games, [](const GameRecord& g) { return Coverer(g) != Side::None; });
}

void GetFavHome(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return SideOf(g, FavouriteSide, Side::Home); });
}
void GetFavRoad(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return SideOf(g, FavouriteSide, Side::Away); });
}
void GetFavOverall(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return SideOf(g, FavouriteSide, Side::None); });
}

void GetUndHome(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return SideOf(g, UnderdogSide, Side::Home); });
}
void GetUndRoad(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return SideOf(g, UnderdogSide, Side::Away); });
}
void GetUndOverall(WeekSeries& series, const SeasonGames& games) {
  Walk(series, games, [](const GameRecord& g) { return SideOf(g, UnderdogSide, Side::None); });
}

void BuildWeekSeries(WeekSeries& series, const SeasonGames& games, GraphMethod method,
                     GraphLocation location) {
  using Builder = void (*)(WeekSeries&, const SeasonGames&);
  // [method][location]: At Home, On Road, All.
  static constexpr Builder kBuilders[4][3] = {
      {GetFavHome, GetFavRoad, GetFavOverall},
      {GetUndHome, GetUndRoad, GetUndOverall},
      {GetPsHome, GetPsRoad, GetPsOverall},
      {GetRegHome, GetRegRoad, GetRegOverall},
  };
  const int m = static_cast<int>(method);
  const int l = static_cast<int>(location);
  // A location other than home or road means "All", a method outside the first three
  // "NFL - No Spreads".
  kBuilders[m >= 0 && m <= 2 ? m : 3][l == 0 || l == 1 ? l : 2](series, games);
}

SeriesTotals TotalsOf(const WeekSeries& series) {
  SeriesTotals totals;
  for (int w = 0; w < kWeeks; ++w) {
    totals.TotalWins += series[static_cast<std::size_t>(w)].Wins;
    totals.TotalLosses += series[static_cast<std::size_t>(w)].Losses;
  }
  return totals;
}

}  // namespace quarvell
