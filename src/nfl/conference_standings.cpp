/*
 * Turns a season's games into conference standings and their report titles. The table is built
 * straight up or against the spread over a range of week indexes, then sorted across all teams. It
 * is then formatted into rows and split into division lists for one conference. The report takes
 * its blocks from the view, so it needs a view that has been built.
 */
#include "nfl/conference_standings.h"

namespace quarvell {

ConferenceView BuildConferenceView(const SeasonGames& games, const TeamTable& location, int WkStart,
                                   int WkEnd, bool pointSpread, int conference) {
  ConferenceView view;
  if (pointSpread)
    BuildPsStandings(view.Table, games, WkStart, WkEnd);
  else
    BuildStandings(view.Table, games, WkStart, WkEnd);
  SortStandings(view.Table, kTeams);
  view.Rows = FormatStandingsRows(view.Table, location, pointSpread);
  if (conference == kNFC || conference == kAFC) view.Lists = PlaceInLists(view.Table, conference);
  return view;
}

std::string StandingsKind(bool pointSpread) {
  return pointSpread ? "vs. Point Spread" : "Regular Standings";
}

NflStandingsReport ConferenceReport(const ConferenceView& view, int currentWeek, bool last3,
                                    bool pointSpread) {
  NflStandingsReport report;
  report.Display = StandingsDisplay::Conference;
  const std::string week = "NFL Standings: Week " + std::to_string(currentWeek);
  const std::string kind = "   " + StandingsKind(pointSpread);
  // With last3 false and pointSpread true, the second title line reads "Overall   vs. Point
  // Spread". The printed title differs only in saying Weeks where the text says Games.
  report.TextTitle = {week, (last3 ? "Last 3 Games" : "Overall") + kind};
  report.PrintTitle = {week, (last3 ? "Last 3 Weeks" : "Overall") + kind};
  report.PageTitle = report.TextTitle;
  report.Blocks = view.Blocks();
  return report;
}

std::string ConferenceTextFileName(const std::string& weekLabel) {
  // A week label of "5" gives "Conf5.txt".
  return "Conf" + weekLabel + ".txt";
}

}  // namespace quarvell
