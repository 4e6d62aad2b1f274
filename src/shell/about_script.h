#pragma once
// The About box's marquee script: 34 steps of slogans and pauses that loop while the box is
// open.

#include <optional>
#include <string>

namespace quarvell {

struct AboutStep {
  int Effect = 0;
  std::optional<std::string> Text;  // none: the effect runs alone, a pause
  // The scroll rate and option are set before the step (1, then 3 and 125).
  bool SetsScroll = false;
};

inline constexpr int kAboutStepCount = 34;

// Step 1 .. kAboutStepCount of the script.
const AboutStep& AboutScriptStep(int step);

// The script's step counter: 0 before the first step. Advance() moves it on and returns the
// step to perform; after the last step the counter is 0 again, so the script starts over.
class AboutScriptCounter {
 public:
  const AboutStep& Advance();
  int Value() const { return counter_; }

 private:
  int counter_ = 0;
};

}  // namespace quarvell
