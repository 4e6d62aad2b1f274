#pragma once
// The settings' texts as typed choices, and what the models do with them at their start.

#include <string>

namespace quarvell {

struct ProgramState;

enum class GradingMode { StraightUp, AgainstSpread };

// Exactly "Yes" grades against the spread; any other value (also "yes") straight up.
GradingMode GradingModeFor(const std::string& pointSpreads);

// Settles the spread results of the whole season when the pool grades against the spread;
// straight up it leaves the games alone.
void SettleSpreadResults(ProgramState& state);

}  // namespace quarvell
