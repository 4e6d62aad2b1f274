/*
 * Maps the point-spreads text to a grading mode. Against the spread, it settles spread results
 * with kWeeks - 1 as the week argument.
 */
#include "core/setting_choices.h"

#include "core/game_rules.h"
#include "core/program_state.h"

namespace quarvell {

GradingMode GradingModeFor(const std::string& pointSpreads) {
  return pointSpreads == "Yes" ? GradingMode::AgainstSpread : GradingMode::StraightUp;
}

void SettleSpreadResults(ProgramState& state) {
  if (GradingModeFor(state.PointSpreads) == GradingMode::AgainstSpread)
    ResolveSpreadResults(state.SeasonGames, kWeeks - 1);
}

}  // namespace quarvell
