#pragma once
// Every player's graded range of weeks and end week, kept while the standings move their
// range: a move grades only the weeks that enter or leave the range, so a week step grades
// one week, and the rows are composed from the tallies without grading anything.

#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"
#include "standings/week_grades.h"

namespace quarvell {

class RangeGrades {
 public:
  // Makes the tallies those of weeks wkStart..endWeek (clamped to the season; none when
  // wkStart is after endWeek) and of week endWeek. Returns how many weeks it graded. The
  // first move, a move in another mode or for a pool of another size grades the whole range;
  // a caller whose season or pool changed starts a new RangeGrades.
  int MoveTo(const SeasonGames& games, const std::vector<PlayerRecord>& players, GradingMode mode,
             int wkStart, int endWeek);

  int StartWeek() const { return wkStart_; }
  int EndWeek() const { return endWeek_; }
  // A player's tally of the range and of the end week (nothing when it is outside the season).
  Tally Range(std::size_t player) const { return range_[player]; }
  Tally Week(std::size_t player) const { return week_[player]; }

 private:
  bool started_ = false;
  GradingMode mode_ = GradingMode::StraightUp;
  int wkStart_ = 0;
  int endWeek_ = -1;
  std::vector<Tally> range_;
  std::vector<Tally> week_;
};

}  // namespace quarvell
