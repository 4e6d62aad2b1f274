#pragma once
// The standings graded afresh over one range and end week, as the standings window grades
// them when it opens: one move of a new RangeGrades, the rows composed from its tallies.

#include <string>
#include <vector>

#include "standings/grading.h"
#include "standings/range_grades.h"

namespace quarvell::test {

inline StandingsGrading GradeStandings(const SeasonGames& games,
                                       const std::vector<PlayerRecord>& players, int wkStart,
                                       int endWeek, GradingMode mode,
                                       const std::string& mondayPts) {
  RangeGrades grades;
  grades.MoveTo(games, players, mode, wkStart, endWeek);
  StandingsGrading grading;
  ComposeStandings(grades, games, players, MondayMeasureOf(mondayPts), grading);
  return grading;
}

}  // namespace quarvell::test
