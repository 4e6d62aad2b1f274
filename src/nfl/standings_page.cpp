/*
 * Chooses the page kind of a standings display and fills the page with the report's page titles
 * and its six division blocks.
 */
#include "nfl/standings_page.h"

namespace quarvell {

WebPageKind StandingsPageKind(StandingsDisplay display) {
  switch (display) {
    case StandingsDisplay::Conference:
      return WebPageKind::Conference;
    case StandingsDisplay::WhosHot:
      return WebPageKind::WhosHot;
    case StandingsDisplay::League:
      return WebPageKind::League;
    case StandingsDisplay::FavUnd:
      // FavUnd, and any value outside the enum, falls through to the favourite and underdog page.
      break;
  }
  return WebPageKind::FavUnd;
}

WebPage NflStandingsWebPage(const NflStandingsReport& report) {
  WebPage page(StandingsPageKind(report.Display));
  page.AddLines(report.PageTitle);
  for (int d = 0; d < kDivisions; ++d) {
    // The empty line also comes before the first division, which separates it from the titles.
    page.Add({});
    page.AddHeading(StandingsHeading(report.Display, d, StandingsOutput::Page));
    page.AddLines(report.Blocks[static_cast<std::size_t>(d)]);
  }
  return page;
}

}  // namespace quarvell
