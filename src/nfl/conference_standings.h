#pragma once
// The conference standings: one conference's three division lists over the season to date or
// the last three weeks, straight up or against the spread, with the division, conference and
// inter-conference records; the report holds both conferences. Who's hot, who's not
// (nfl/whos_hot.h) shows the same lists over a range of weeks of its own.

#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "nfl/standings_outputs.h"
#include "nfl/standings_rows.h"

namespace quarvell {

using ConferenceView = TeamStandingsView<TeamStandingRecord>;

// Builds the table over week indexes WkStart..WkEnd (against the spread with `pointSpread`),
// sorts it, formats the rows of all 30 teams and lists the teams of `conference` (kNFC or
// kAFC; any other value lists none).
ConferenceView BuildConferenceView(const SeasonGames& games, const TeamTable& location, int WkStart,
                                   int WkEnd, bool pointSpread, int conference);

// "vs. Point Spread" or "Regular Standings".
std::string StandingsKind(bool pointSpread);

// The report of the rows last built: "NFL Standings: Week " and the current week, then the
// range ("Last 3 Games" in the text and page, "Last 3 Weeks" on paper, else "Overall"), three
// blanks and the kind.
NflStandingsReport ConferenceReport(const ConferenceView& view, int currentWeek, bool last3,
                                    bool pointSpread);

// "Conf" & the week label's text & ".txt" (a blank before the week after a spin step).
std::string ConferenceTextFileName(const std::string& weekLabel);

inline constexpr StandingsBoxes kConferenceBoxes{
    "NFL Conference Text File", "The NFL Conference Standings are on the clipboard",
    "NFL Conference Standings", "NFL Conference Web Page"};
inline constexpr const char* kTeamHintText =
    "By double-clicking on a team, you will be able to view their season history.";
inline constexpr const char* kTeamHintTitle = "Viewing Team Results";

}  // namespace quarvell
