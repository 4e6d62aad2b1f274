#pragma once
// The Quick Tour's chain of boxes, each followed by the window it talks about.

#include <string_view>

namespace quarvell {

struct TourStep {
  const char* Text;         // the box's text
  std::string_view Window;  // the window opened after OK, by its registered name; empty: none
};

inline constexpr int kTourStepCount = 15;
inline constexpr const char* kTourTitle = "The Quarvell Quick Tour";

// The box shown when the player editor of the tour closes with nobody in the pool.
inline constexpr const char* kEndOfTourTitle = "End Of Tour";
inline constexpr const char* kEndOfTourText =
    "The Tour cannot continue without any players entered into the pool. You need to restart "
    "the tour again.";

// Step 1 .. kTourStepCount.
const TourStep& QuickTourStep(int step);

}  // namespace quarvell
