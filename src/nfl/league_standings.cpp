/*
 * Builds the league standings view. One of six record builders, chosen by the spread flag and the
 * site, fills the table. The table is then sorted, formatted into rows and split into lists for
 * both conferences. LeagueReport only titles a view that is already built.
 */
#include "nfl/league_standings.h"

#include "nfl/conference_standings.h"

namespace quarvell {
namespace {

using LeagueBuilder = void (*)(TeamRecordTable&, const SeasonGames&, int, int);

// Road, and any site value outside the listed cases, falls through to the road builders.
LeagueBuilder BuilderOf(bool pointSpread, GameSite which) {
  switch (which) {
    case GameSite::Overall:
      return pointSpread ? BuildPsOverallRecord : BuildRegOverallRecord;
    case GameSite::Home:
      return pointSpread ? BuildPsHomeRecord : BuildRegHomeRecord;
    case GameSite::Road:
      break;
  }
  return pointSpread ? BuildPsRoadRecord : BuildRegRoadRecord;
}

}  // namespace

LeagueView BuildLeagueView(const SeasonGames& games, const TeamTable& location, int WkStart,
                           int WkEnd, bool pointSpread, GameSite which) {
  LeagueView view;
  BuilderOf(pointSpread, which)(view.Table, games, WkStart, WkEnd);
  SortStandings(view.Table, kTeams);
  view.Rows = FormatLeagueRows(view.Table, location, pointSpread);
  // kBothConferences places all thirty teams, unlike the favourite and underdog view, which lists
  // one conference.
  view.Lists = PlaceInLists(view.Table, kBothConferences);
  return view;
}

std::string LeagueFrameCaption(int division) { return ShortDivisionHeading(division) + ' '; }

NflStandingsReport LeagueReport(const LeagueView& view, int currentWeek, GameSite which, bool last3,
                                bool pointSpread) {
  NflStandingsReport report;
  report.Display = StandingsDisplay::League;
  // Example: week 8, home site, last three weeks gives "NFL Standings: Week 8", then the site
  // word, "Last 3 Weeks" and the standings kind, each separated by three blanks.
  report.TextTitle = {"NFL Standings: Week " + std::to_string(currentWeek),
                      std::string(GameSiteWord(which)) + "   " +
                          (last3 ? "Last 3 Weeks" : "Season Totals") + "   " +
                          StandingsKind(pointSpread)};
  report.PrintTitle = report.TextTitle;
  report.PageTitle = report.TextTitle;
  report.Blocks = view.Blocks();
  return report;
}

std::string LeagueTextFileName(const std::string& weekLabel) {
  return "League" + weekLabel + ".txt";
}

}  // namespace quarvell
