/*
 * Tests that a key-event tracker counts a held key as a single press, however the key's
 * auto-repeats arrive: as flagged release–press pairs, as bare presses, or as unflagged pairs at
 * one time. NewPresses feeds one key's events, in order, to a single KeyPresses. It writes 'N' for
 * each press reported as new and 'r' for each repeat. Other tests check that a spent press stays
 * spent through its repeats until the key is released, and that Forget drops held keys so the next
 * press is new.
 */
#include "widgets/key_presses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvell {
namespace {

using Kind = KeyPresses::Kind;

// One key event: 'P' press, 'R' release; its time and whether it was flagged as a repeat.
struct KeyEvent {
  char Type;
  std::uint64_t Time;
  bool Flagged = false;
};

// Which presses of a sequence of one key's events count as new presses.
std::string NewPresses(const std::vector<KeyEvent>& events) {
  KeyPresses presses;
  std::string out;
  for (const KeyEvent& e : events) {
    if (e.Type == 'R') {
      // Every event goes to key 13, so each case traces one key's state.
      presses.Release(13, e.Time, e.Flagged);
    } else {
      // Only presses add a character; releases change the state but write nothing, so seven events
      // can yield "NrrN".
      out += presses.Press(13, e.Time, e.Flagged) == Kind::NewPress ? 'N' : 'r';
    }
  }
  return out;
}

TEST(KeyPresses, AHeldKeyIsOnePressHoweverItsRepeatsAreReported) {
  struct Case {
    const char* What;
    std::vector<KeyEvent> Events;
    const char* Expected;
  } cases[] = {
      {"press and release, twice", {{'P', 100}, {'R', 180}, {'P', 400}, {'R', 470}}, "NN"},
      {"repeats flagged, in pairs",
       {{'P', 100},
        {'R', 760, true},
        {'P', 760, true},
        {'R', 793, true},
        {'P', 793, true},
        {'R', 900}},
       "Nrr"},
      {"presses without releases (detectable repeat)",
       {{'P', 100}, {'P', 760}, {'P', 793}, {'P', 826}, {'R', 900}, {'P', 1400}},
       "NrrrN"},
      {"pairs at one time, not flagged (the repeat reaching a new window)",
       {{'P', 100}, {'R', 760}, {'P', 760}, {'R', 793}, {'P', 793}, {'R', 900}, {'P', 1400}},
       "NrrN"},
      {"mixed: a flagged pair, then unflagged ones",
       {{'P', 100}, {'R', 760, true}, {'P', 760, true}, {'R', 793}, {'P', 793}, {'P', 826}},
       "Nrrr"},
      {"a release that went elsewhere: the next press a while later is new",
       {{'P', 100}, {'P', 760}, {'P', 793}, {'P', 5000}, {'P', 5033}},
       "NrrNr"},
      {"no times known: only what the flags and the releases say",
       {{'P', 0}, {'R', 0}, {'P', 0}, {'P', 0}, {'P', 0, true}, {'R', 0}, {'P', 0}},
       "NNrrN"},
      {"a release whose press went elsewhere, then its repeats",
       {{'R', 50}, {'P', 50}, {'P', 83}},
       "rr"},
  };
  // The case text is printed on failure, so a mismatch names its sequence.
  for (const Case& c : cases) EXPECT_EQ(NewPresses(c.Events), c.Expected) << c.What;
}

TEST(KeyPresses, ASpentPressStaysSpentUntilTheKeyIsReleased) {
  KeyPresses presses;
  EXPECT_EQ(presses.Press(32, 100, false), Kind::NewPress);
  EXPECT_FALSE(presses.Spent(32));
  presses.Spend(32);
  presses.Release(32, 760, false);  // the first repeat's release, not flagged
  // The unflagged release at 760 and this press at the same time form a repeat, so the earlier
  // Spend still holds.
  EXPECT_EQ(presses.Press(32, 760, false), Kind::Repeat);
  EXPECT_TRUE(presses.Spent(32));
  EXPECT_FALSE(presses.Spent(13));  // other keys are not
  presses.Release(32, 900, false);
  EXPECT_FALSE(presses.Held(32));
  // After the release at 900, the press at 1500 is new and clears the spent mark.
  EXPECT_EQ(presses.Press(32, 1500, false), Kind::NewPress);
  EXPECT_FALSE(presses.Spent(32));
}

TEST(KeyPresses, ForgottenKeysPressAnew) {
  KeyPresses presses;
  presses.Press(13, 100, false);
  presses.Forget();  // released while another program had the keyboard
  EXPECT_FALSE(presses.Held(13));
  EXPECT_EQ(presses.Press(13, 5000, false), Kind::NewPress);
}

}  // namespace
}  // namespace quarvell
