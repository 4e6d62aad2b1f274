#include "standings/range_grades.h"

#include <algorithm>
#include <array>

namespace quarvell {
namespace {

bool InRange(int week, int wkStart, int endWeek) { return wkStart <= week && week <= endWeek; }

// What a move does with one week of the season.
struct WeekMove {
  bool add = false;    // it enters the range
  bool take = false;   // it leaves the range
  bool end = false;    // it becomes the end week
  bool known = false;  // it is the old end week, whose tallies are at hand
  bool Any() const { return add || take || end; }
};

}  // namespace

int RangeGrades::MoveTo(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                        GradingMode mode, int wkStart, int endWeek) {
  if (!started_ || mode != mode_ || players.size() != range_.size()) {
    started_ = true;
    mode_ = mode;
    wkStart_ = 0;
    endWeek_ = -1;  // an empty range and no end week
    range_.assign(players.size(), Tally{});
    week_.assign(players.size(), Tally{});
  }
  std::array<WeekMove, kWeeks> moves{};
  int first = kWeeks, last = -1, graded = 0, toGradeFirst = kWeeks, toGradeLast = -1;
  for (int w = 0; w < kWeeks; ++w) {
    WeekMove& m = moves[static_cast<std::size_t>(w)];
    const bool before = InRange(w, wkStart_, endWeek_), after = InRange(w, wkStart, endWeek);
    m.add = after && !before;
    m.take = before && !after;
    m.end = w == endWeek && endWeek != endWeek_;
    m.known = w == endWeek_;
    if (!m.Any()) continue;
    first = std::min(first, w), last = std::max(last, w);
    if (m.known) continue;
    toGradeFirst = std::min(toGradeFirst, w), toGradeLast = std::max(toGradeLast, w);
    ++graded;
  }
  const PreparedWeeks prepared(games, mode, toGradeFirst, toGradeLast);
  const bool keepWeek = endWeek == endWeek_;
  for (std::size_t p = 0; p < players.size(); ++p) {
    Tally range = range_[p], week = keepWeek ? week_[p] : Tally{};
    for (int w = first; w <= last; ++w) {
      const WeekMove& m = moves[static_cast<std::size_t>(w)];
      if (!m.Any()) continue;
      const Tally t = m.known ? week_[p] : GradeWeeks(prepared, players[p], w, w);
      if (m.add) range += t;
      if (m.take) range -= t;
      if (m.end) week = t;
    }
    range_[p] = range;
    week_[p] = week;
  }
  wkStart_ = wkStart;
  endWeek_ = endWeek;
  return graded;
}

}  // namespace quarvell
