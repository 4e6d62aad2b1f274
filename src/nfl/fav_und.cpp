/*
 * Tallies each team's record against the spread in played games where it was the favourite or the
 * underdog, limited to all games, home games or road games. BuildFavUndView picks one of six thin
 * wrappers through ChooseFavUndTally. Every wrapper feeds Tally, which uses CountedSide to decide
 * whose row a game lands in and Add to bump its counts. The view's table is then sorted and
 * formatted with SortFavUndRows and FillFavUndLists. FavUndReport only reads a view that has
 * already been built, and Tally adds to the rows it is given, so those rows must start empty.
 */
#include "nfl/fav_und.h"

#include <algorithm>

#include "data/game_rules.h"

namespace quarvell {
namespace {

// The side whose row a game counts for, or None when the member leaves the game out.
Side CountedSide(Side favourite, FavUndRole role, GameSite site) {
  // Tally drops games with no favourite before calling, so favourite is Home or Away here and the
  // underdog is simply the other side.
  const Side underdog = favourite == Side::Home ? Side::Away : Side::Home;
  const Side side = role == FavUndRole::Favorite ? favourite : underdog;
  // Example: away favourite, role Underdog, site Home gives side Home, so the home team's row
  // counts the game; with site Road the same game gives None and is skipped.
  switch (site) {
    case GameSite::Overall:
      return side;
    case GameSite::Home:
      return side == Side::Home ? side : Side::None;
    case GameSite::Road:
      // Road falls through to the return below, which also handles any value outside the three
      // listed cases.
      break;
  }
  return side == Side::Away ? side : Side::None;
}

// Every game adds to the overall counts, and conference and division games also add to their own
// counts. A division game whose conference codes also match raises all three counters. Points are
// never touched, so they stay 0.
void Add(FavUndRow& row, SpreadResult result, bool conference, bool division) {
  switch (result) {
    case SpreadResult::Covered:
      ++row.Wins;
      if (conference) ++row.ConfWins;
      if (division) ++row.DivWins;
      break;
    case SpreadResult::Failed:
      ++row.Losses;
      if (conference) ++row.ConfLosses;
      if (division) ++row.DivLosses;
      break;
    case SpreadResult::Push:
      ++row.Ties;
      if (conference) ++row.ConfTies;
      if (division) ++row.DivTies;
      break;
  }
}

void Tally(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd, FavUndRole role,
           GameSite site) {
  // Rows are indexed by team number, so index 0 is never numbered or counted.
  for (int i = 1; i <= kTeams; ++i) rows[static_cast<std::size_t>(i)].Team = i;
  // The week range is clamped to 0..kWeeks - 1. For example, WkEnd 99 stops at kWeeks - 1, and a
  // start past the end runs no weeks.
  const int last = std::min(WkEnd, kWeeks - 1);
  for (int w = std::max(WkStart, 0); w <= last; ++w) {
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (!g.IsPlayed()) continue;
      const Side favourite = GetFavorite(g);
      // A game without a favourite counts in no row for either role.
      if (favourite == Side::None) continue;
      const Side counted = CountedSide(favourite, role, site);
      if (counted == Side::None) continue;
      const bool home = counted == Side::Home;
      const int team = home ? g.HomeTeam : g.AwayTeam;
      if (!IsTeamNumber(team)) continue;  // a faulty team byte counts in no row
      // The counted side's score and spread go first, so Covered means that team beat the spread.
      const SpreadResult result =
          home ? GetSpreadResult(g.HomeScore, g.HomeSpread, g.AwayScore, g.AwaySpread)
               : GetSpreadResult(g.AwayScore, g.AwaySpread, g.HomeScore, g.HomeSpread);
      // Conference and division membership come only from equal stored codes, not from the team
      // numbers.
      Add(rows[static_cast<std::size_t>(team)], result, g.HomeConf == g.AwayConf,
          g.HomeDiv == g.AwayDiv);
    }
  }
}

}  // namespace

// Separate wrappers let a plain FavUndTally function pointer name each role and site pair.
void TallyFavOverall(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd) {
  Tally(rows, games, WkStart, WkEnd, FavUndRole::Favorite, GameSite::Overall);
}
void TallyUndOverall(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd) {
  Tally(rows, games, WkStart, WkEnd, FavUndRole::Underdog, GameSite::Overall);
}
void TallyFavHome(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd) {
  Tally(rows, games, WkStart, WkEnd, FavUndRole::Favorite, GameSite::Home);
}
void TallyUndHome(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd) {
  Tally(rows, games, WkStart, WkEnd, FavUndRole::Underdog, GameSite::Home);
}
void TallyFavRoad(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd) {
  Tally(rows, games, WkStart, WkEnd, FavUndRole::Favorite, GameSite::Road);
}
void TallyUndRoad(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd) {
  Tally(rows, games, WkStart, WkEnd, FavUndRole::Underdog, GameSite::Road);
}

// Road, and any site value outside the listed cases, returns the road pair.
FavUndTally ChooseFavUndTally(FavUndRole role, GameSite site) {
  const bool favourite = role == FavUndRole::Favorite;
  switch (site) {
    case GameSite::Overall:
      return favourite ? TallyFavOverall : TallyUndOverall;
    case GameSite::Home:
      return favourite ? TallyFavHome : TallyUndHome;
    case GameSite::Road:
      break;
  }
  return favourite ? TallyFavRoad : TallyUndRoad;
}

void SortFavUndRows(FavUndRows& rows, int Count) { SortStandingsByWins(rows, Count); }

FavUndView BuildFavUndView(const SeasonGames& games, const TeamTable& location, int WkStart,
                           int WkEnd, FavUndRole role, GameSite site, int conference) {
  FavUndView view;
  // The default-constructed view gives the tally a fresh table to add into.
  ChooseFavUndTally(role, site)(view.Table, games, WkStart, WkEnd);
  // Sorting comes before formatting, so both Rows and Lists follow the sorted order.
  SortFavUndRows(view.Table, kTeams);
  FillFavUndLists(view, location, conference);
  return view;
}

void FillFavUndLists(FavUndView& view, const TeamTable& location, int conference) {
  view.Rows = FormatStandingsRows(view.Table, location, true);
  // Lists are cleared first, so a conference other than kNFC or kAFC leaves no lists rather than
  // ones from an earlier call.
  view.Lists = {};
  if (conference == kNFC || conference == kAFC) view.Lists = PlaceInLists(view.Table, conference);
}

NflStandingsReport FavUndReport(const FavUndView& view, int currentWeek, FavUndRole role,
                                bool last3, GameSite site) {
  NflStandingsReport report;
  report.Display = StandingsDisplay::FavUnd;
  const char* title = role == FavUndRole::Favorite ? "NFL Favorite Standings: Week "
                                                   : "NFL Underdog Standings: Week ";
  // Example: favourite role, week 5, season, home site gives "NFL Favorite Standings: Week 5",
  // then "Season Standings", three blanks and the site word.
  report.TextTitle = {
      title + std::to_string(currentWeek),
      std::string(last3 ? "Last 3 Games" : "Season Standings") + "   " + GameSiteWord(site)};
  report.PrintTitle = report.TextTitle;
  report.PageTitle = report.TextTitle;
  report.Blocks = view.Blocks();
  return report;
}

std::string FavUndTextFileName(const std::string& weekLabel) {
  return "FavUnd" + weekLabel + ".txt";
}

}  // namespace quarvell
