#include "analysts/pool_analyst.h"

#include "analysts/analyst_tally.h"
#include "core/game_rules.h"
#include "core/text.h"
#include "platform/number_format.h"

namespace quarvell {

std::string PoolAnalystLine(const std::string& name, const PoolAnalystRow& row, bool showPoints) {
  std::string line;
  line.reserve(48);
  AppendLeftAligned(line, name, kNameLength);
  line += ' ';
  AppendRightAligned(line, row.Wins, 3);
  AppendRightAligned(line, row.Losses, 5);
  AppendRightAligned(line, row.Ties, 4);
  AppendRightAligned(line, FormatNumber(row.Pct, "#0.0"), 7);
  AppendRightAligned(line, showPoints ? FormatNumber(row.Points, "#0.0") : "N/A ", 8);
  return line;
}

PoolAnalyst::PoolAnalyst(ProgramState& state) : state_(state) {
  if (GradingModeFor(state_.PointSpreads) == GradingMode::AgainstSpread)
    ResolveSpreadResults(state_.SeasonGames, kWeeks - 1);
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

void PoolAnalyst::WeekStepped() { Compute(); }

void PoolAnalyst::Compute() {
  const PoolTally tally =
      categoryMode_ ? CategoryTally(category_, which_) : TeamTally(team_, which_);
  rows_ = TallyPool(state_.SeasonGames, state_.PoolPlayers, state_.CurrentWeek - 1,
                    GradingModeFor(state_.PointSpreads), tally);
  CalcPoolPercentages(rows_);
  SortPoolRows(rows_, state_.PoolSort);
  pointsShown_ = ShowsPoints(state_.PoolSort);
  ++computations_;
}

std::string PoolAnalyst::LineAt(int line) const {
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
  if (categoryMode_ && category_ >= 0 && category_ < kPoolCategories)
    line += std::string(" ") + kPoolCategoryCaptions[static_cast<std::size_t>(category_)];
  else if (!categoryMode_)
    line += " " + TeamEntry(state_.TeamLocation, team_) + " " + TeamEntry(state_.TeamNames, team_);
  return CentredIn66(line);
}

}  // namespace quarvell
