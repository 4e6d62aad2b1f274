#pragma once
// Who's hot, who's not: the conference standings (nfl/conference_standings.h) over a range of
// weeks the window keeps for itself, from its start week to its end week; a start after the
// end counts nothing.

#include <string>

#include "nfl/conference_standings.h"

namespace quarvell {

// The report of the rows last built. The text and the page title it "NFL " & kind &
// " Between Week " & start & " and Week " & end; the printout in two lines, "NFL " & kind and
// "Between Week " & start & " and Week " & end. The weeks as they stand, in plain digits.
NflStandingsReport WhosHotReport(const ConferenceView& view, int startWeek, int endWeek,
                                 bool pointSpread);

inline constexpr const char* kWhosHotTextFileName = "WhosHot.txt";
inline constexpr StandingsBoxes kWhosHotBoxes{
    "NFL Who's Hot Text File", "The Who's Hot, Who's Not Standings are on the clipboard",
    "Who's Hot, Who's Not Standings", "NFL Who's Hot Web Page"};
inline constexpr const char* kWhosHotHelpText =
    "By moving the start week button down\r\nyou will be able to view how teams\r\n"
    "have done in recent weeks.";
inline constexpr const char* kWhosHotHelpTitle = "Who's Hot, Who's Not";

}  // namespace quarvell
