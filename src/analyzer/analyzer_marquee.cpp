/*
 * Holds the marquee's view week as a zero-based index and rebuilds its message whenever that index
 * moves, so the text and the week always match.
 */
#include "analyzer/analyzer_marquee.h"

#include <algorithm>

#include "analyzer/analyzer_views.h"

namespace quarvell {

// The week is clamped before it becomes an index, so a current week of 0 opens on index 0 and one
// past kWeeks opens on the last index.
AnalyzerMarquee::AnalyzerMarquee(const SeasonGames& games, const TeamTable& locations,
                                 int currentWeek, long colorCount)
    : games_(games),
      locations_(locations),
      viewWeekIndex_(std::clamp(currentWeek, 1, kWeeks) - 1),
      marqueeText_(BuildAnalyzerMarqueeText(games, viewWeekIndex_, locations)),
      gridShown_(colorCount <= 256) {}

bool AnalyzerMarquee::StepViewWeek(int delta) {
  const int week = ViewWeek() + delta;
  if (week < 1 || week > kWeeks) return false;
  viewWeekIndex_ = week - 1;
  marqueeText_ = BuildAnalyzerMarqueeText(games_, viewWeekIndex_, locations_);
  return true;
}

}  // namespace quarvell
