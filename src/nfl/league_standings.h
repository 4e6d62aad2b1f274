#pragma once
// The league standings: all six divisions at once, each team's won, lost and tied record with
// its points for and against, over all games, home games or road games, straight up or
// against the spread, over the season to date or the last three weeks.

#include <array>
#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "nfl/standings_outputs.h"
#include "nfl/standings_rows.h"

namespace quarvell {

using LeagueView = TeamStandingsView<TeamRecord>;

// Builds the table with the builder of the games and the spread choice (BuildRegOverallRecord
// ... BuildPsRoadRecord) over week indexes WkStart..WkEnd, sorts it, formats the 37-column
// rows and lists every team in the list of its division (0 NFC East .. 5 AFC West).
LeagueView BuildLeagueView(const SeasonGames& games, const TeamTable& location, int WkStart,
                           int WkEnd, bool pointSpread, GameSite which);

// The frame captions over the lists: the short headings with one blank more (34 characters).
std::string LeagueFrameCaption(int division);

// The report of the rows last built: "NFL Standings: Week " and the current week; then
// "Overall", "At Home" or "On Road", three blanks, "Last 3 Weeks" or "Season Totals", three
// blanks and the kind. The same titles in the text, on paper and on the page.
NflStandingsReport LeagueReport(const LeagueView& view, int currentWeek, GameSite which, bool last3,
                                bool pointSpread);

// "League" & the week label's text & ".txt".
std::string LeagueTextFileName(const std::string& weekLabel);

inline constexpr StandingsBoxes kLeagueBoxes{"NFL League Text File",
                                             "The NFL League Standings are on the clipboard",
                                             "NFL League Standings", "NFL League Web Page"};

}  // namespace quarvell
