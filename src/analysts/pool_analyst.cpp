/*
 * Keeps the pool analyst's selection (category or team, and which games) and recomputes every
 * player's record on each change. It formats the sorted rows as fixed-width lines. Compute keeps
 * raw per-player counts in tallied_ so that a week step can adjust them instead of recounting. The
 * percentaged, sorted rows_ are derived from a copy of those counts.
 */
#include "analysts/pool_analyst.h"

#include "analysts/analyst_tally.h"
#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {

std::string PoolAnalystLine(const std::string& name, const PoolAnalystRow& row, bool showPoints) {
  std::string line;
  line.reserve(48);
  // The widths 18 + 1 + 3 + 5 + 4 + 7 + 8 add up to the 46 columns of kPoolAnalystHeader.
  AppendLeftAligned(line, name, kNameLength);
  line += ' ';
  AppendRightAligned(line, row.Wins, 3);
  AppendRightAligned(line, row.Losses, 5);
  AppendRightAligned(line, row.Ties, 4);
  AppendRightAligned(line, FormatNumber(row.Pct, "#0.0"), 7);
  AppendRightAligned(line, showPoints ? FormatNumber(row.Points, "#0.0") : "N/A ", 8);
  return line;
}

PoolAnalyst::PoolAnalyst(ProgramState& state) : state_(state) { SettleSpreadResults(state_); }

void PoolAnalyst::Open(int team) {
  // Order matters. While loading, the team box only stores the team and the which-games choice
  // only ends loading, so PickCategory(0) runs the one computation, in category mode.
  ChooseTeamBox(team);
  ChooseWhichGames(WhichGames::Involving);
  PickCategory(0);
}

void PoolAnalyst::PickCategory(int category) {
  categoryMode_ = true;
  category_ = category;
  Compute();
}

void PoolAnalyst::ChooseWhichGames(WhichGames which) {
  which_ = which;
  if (loading_) {
    loading_ = false;
    return;
  }
  Compute();
}

void PoolAnalyst::ChooseTeamBox(int team) {
  if (loading_) {
    team_ = team;
    return;
  }
  UseTeam(team);
}

void PoolAnalyst::UseTeam(int team) {
  categoryMode_ = false;
  team_ = team;
  Compute();
}

void PoolAnalyst::WeekStepped() { Compute(true); }

void PoolAnalyst::Compute(bool weekStep) {
  const PoolTally tally =
      categoryMode_ ? CategoryTally(category_, which_) : TeamTally(team_, which_);
  const GradingMode mode = GradingModeFor(state_.PointSpreads);
  // wkEnd is the last week index counted: CurrentWeek 9 counts indexes through 8.
  const int wkEnd = state_.CurrentWeek - 1;
  // A week step adds or takes away only the weeks between: the sums come out as a fresh
  // count gives them. Anything else counts anew.
  const bool same = weekStep && tallied_.size() == state_.PoolPlayers.size() &&
                    talliedMode_ == mode && talliedTally_.Teams == tally.Teams &&
                    talliedTally_.SingleTeam == tally.SingleTeam &&
                    talliedTally_.Team == tally.Team && talliedTally_.Which == tally.Which;
  if (!same) {
    tallied_ = TallyPool(state_.SeasonGames, state_.PoolPlayers, wkEnd, mode, tally);
  } else if (wkEnd > talliedThrough_) {
    AddPoolWeeks(tallied_, state_.SeasonGames, state_.PoolPlayers, talliedThrough_ + 1, wkEnd, mode,
                 tally, 1);
  } else if (wkEnd < talliedThrough_) {
    AddPoolWeeks(tallied_, state_.SeasonGames, state_.PoolPlayers, wkEnd + 1, talliedThrough_, mode,
                 tally, -1);
  }
  talliedThrough_ = wkEnd;
  talliedMode_ = mode;
  talliedTally_ = tally;
  // Percentages and sorting work on a copy, so tallied_ stays in player order for the next week
  // step.
  rows_ = tallied_;
  CalcPoolPercentages(rows_);
  const SortChoice sort = SortChoiceOf(state_.PoolSort);  // read at each computation
  SortPoolRows(rows_, sort);
  pointsShown_ = sort == SortChoice::Confidence;
  ++computations_;
}

std::string PoolAnalyst::LineAt(int line) const {
  // An out-of-range line gives an empty string, and a row whose player index is outside the pool
  // gets an empty name.
  if (line < 0 || line >= LineCount()) return {};
  const PoolAnalystRow& row = rows_[static_cast<std::size_t>(line)];
  const auto p = static_cast<std::size_t>(row.PlayerIndex);
  const std::string& name =
      p < state_.PoolPlayers.size() ? state_.PoolPlayers[p].Name : std::string();
  return PoolAnalystLine(name, row, pointsShown_);
}

std::vector<std::string> PoolAnalyst::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (int i = 0; i < LineCount(); ++i) lines.push_back(LineAt(i));
  return lines;
}

std::string PoolAnalyst::CategoryLine() const {
  std::string line = "Category: ";
  line += kWhichGamesCaptions[which_ == WhichGames::Involving ? 0 : 1];
  // In category mode an index outside the caption table adds nothing; team mode adds the team's
  // location and name entries.
  if (categoryMode_ && category_ >= 0 && category_ < kPoolCategories)
    line += std::string(" ") + kPoolCategoryCaptions[static_cast<std::size_t>(category_)];
  else if (!categoryMode_)
    line += " " + TeamEntry(state_.TeamLocation, team_) + " " + TeamEntry(state_.TeamNames, team_);
  return CentredIn66(line);
}

}  // namespace quarvell
