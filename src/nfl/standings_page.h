#pragma once
// The web page of a standings display ("nflconf.htm", "whoshot.htm", "league.htm",
// "favund.htm") in the common page frame: the page's title lines, then for each division an
// empty line, its heading in the line colour and its rows, written as they stand.

#include "nfl/standings_outputs.h"
#include "output/web_frame.h"

namespace quarvell {

WebPageKind StandingsPageKind(StandingsDisplay display);
WebPage NflStandingsWebPage(const NflStandingsReport& report);

}  // namespace quarvell
