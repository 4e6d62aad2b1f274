/*
 * Defines the About box marquee script as a fixed table of steps, plus a counter that walks
 * through it in a loop.
 */
#include "shell/about_script.h"

#include <array>

namespace quarvell {
namespace {

AboutStep Say(int effect, const char* text) { return {effect, text, false}; }
AboutStep Pause(int effect) { return {effect, std::nullopt, false}; }

const std::array<AboutStep, kAboutStepCount>& Script() {
  // The one step with SetsScroll true is the long feature text with effect 0; every other step
  // comes from Say or Pause.
  static const std::array<AboutStep, kAboutStepCount> script = {
      Say(22, "PRESENTS"),
      Say(3, "THE QUARVELL VERSION 2.2"),
      Pause(15),
      Pause(31),
      Say(24, "THE 1997 QUARVELL V2.2"),
      Pause(33),
      Say(23, "THE MOST POWERFUL ZOVIRA RAZA"),
      Pause(32),
      Say(22, "ON THE MARKET"),
      Pause(30),
      Say(7, "NEW FOR 1997"),
      Pause(15),
      Say(7, "THE FIRST ZOVIRA RAZA"),
      Say(18, "TO CONTAIN THESE FEATURES"),
      AboutStep{0,
                "DAZZLING 256 COLOR 3D GRAPHS.                  EASILY VIEW PLAYER AND NFL "
                "STATISTICS IN A WAY NEVER THOUGHT POSSIBLE.",
                true},
      Pause(29),
      Say(7, "THE POWERFUL PLAYER STATPAK"),
      Pause(28),
      Say(4, "THE POOL ROOM"),
      Pause(10),
      Say(24, "THE POPULAR VUZAZIVUZ"),
      Pause(30),
      Say(2, "THE NFL"),
      Say(21, "AND PLAYER TICKER TAPES"),
      Pause(28),
      Say(18, "OVER 30 PRINTOUTS PROVIDED"),
      Pause(31),
      Say(7, "BRELLMONT ZOVIRA RAZAS"),
      Pause(14),
      Say(22, "PICKING UP"),
      Pause(30),
      Say(24, "WHERE OTHERS LEAVE OFF"),
      Pause(31),
      Say(22, "      "),
  };
  return script;
}

}  // namespace

// Steps are numbered from 1, so step must lie in 1..kAboutStepCount.
const AboutStep& AboutScriptStep(int step) { return Script()[static_cast<std::size_t>(step - 1)]; }

const AboutStep& AboutScriptCounter::Advance() {
  const AboutStep& step = AboutScriptStep(++counter_);
  // Example: counter 33 becomes 34, step 34 is returned and the counter drops to 0, so the next
  // call yields step 1.
  if (counter_ == kAboutStepCount) counter_ = 0;
  return step;
}

}  // namespace quarvell
