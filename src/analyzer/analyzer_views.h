#pragma once
// The NFL analyzer's two views of a run, as the lines of its list (55 characters each, or
// empty): the summary (the NFC and its divisions, an empty line, the AFC and its divisions)
// and the expanded view (each division followed by its teams in ranking order).

#include <string>
#include <vector>

#include "analyzer/analyzer_records.h"
#include "analyzer/analyzer_totals.h"
#include "data/team_tables.h"

namespace quarvell {

// The column header, the caption of the list's frame.
inline constexpr const char* kAnalyzerHeader =
    "Team             W   L T  Pct.    PF   PA    RS    %Chg.";

// One run's tables: the ranked teams, the category totals and the regular-season benchmark.
struct AnalyzerResults {
  AnalyzerTeams Teams{};
  AnalyzerTotals Totals;
  RegularSeasonBenchmark Regular;
};

// Nine lines: NFC, its East, Central and West, an empty line, AFC and its three divisions.
std::vector<std::string> BuildSummaryView(const AnalyzerResults& results);
// 45 lines: NFC; for each NFC division an empty line, its line and its teams in the order of
// the ranked table; an empty line, AFC, and the same for the AFC divisions.
std::vector<std::string> BuildExpandedView(const AnalyzerResults& results,
                                           const TeamTable& locations);

// The marquee's message for week index `weekIndex`: two blanks, then each game of slots
// 0..14 followed by " ** " (a played game with the higher score first, the home team first
// on equal scores, as "Location score Location score"; one not played as "Away at Home"), or
// "NO GAMES SCHEDULED FOR THIS WEEK" and 14 blanks when the week has none.
inline constexpr const char* kNoGamesMarquee =
    "NO GAMES SCHEDULED FOR THIS WEEK"
    "              ";  // 14 blanks
std::string BuildAnalyzerMarqueeText(const SeasonGames& games, int weekIndex,
                                     const TeamTable& locations);

}  // namespace quarvell
