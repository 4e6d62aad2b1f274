/*
 * Builds the who's hot report from a conference view: a single title line for the text and the
 * page, a two-line title for the printout, and the view's blocks as the body.
 */
#include "nfl/whos_hot.h"

namespace quarvell {

NflStandingsReport WhosHotReport(const ConferenceView& view, int startWeek, int endWeek,
                                 bool pointSpread) {
  NflStandingsReport report;
  report.Display = StandingsDisplay::WhosHot;
  const std::string kind = "NFL " + StandingsKind(pointSpread);
  const std::string range =
      "Between Week " + std::to_string(startWeek) + " and Week " + std::to_string(endWeek);
  report.TextTitle = {kind + " " + range};
  report.PrintTitle = {kind, range};
  report.PageTitle = report.TextTitle;
  report.Blocks = view.Blocks();
  return report;
}

}  // namespace quarvell
