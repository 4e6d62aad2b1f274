#pragma once
// Tells a new press of a key from the repeats of a key held down, however the system reports
// them: repeats flagged as repeats, presses without a release between them (the X server's
// detectable repeat), and release-and-press pairs at one and the same time (its plain repeat),
// flagged or not: X11 leaves the flag off a repeat that reaches a window other than the one
// the key was pressed in, such as a box the first press opened.

#include <cstdint>
#include <map>

namespace quarvell {

class KeyPresses {
 public:
  enum class Kind { NewPress, Repeat };

  // The longest time between two presses of a held key (the delay before the first repeat);
  // a key still down pressed again later lost its release.
  static constexpr std::uint64_t kLongestRepeatGapMs = 1000;

  // A press of `key` at `time` (the system's milliseconds; 0 when it gave none, and then no
  // release and press are taken for a pair). `flaggedRepeat`: the event said it was a repeat.
  Kind Press(int key, std::uint64_t time, bool flaggedRepeat);
  // A release of `key`; one flagged as a repeat's leaves the key held.
  void Release(int key, std::uint64_t time, bool flaggedRepeat);
  // Whether `key` is down: pressed and not released since.
  bool Held(int key) const;

  // The press of `key` that is held has done its part (it opened a box or a window): its
  // repeats go nowhere until the key is released.
  void Spend(int key);
  bool Spent(int key) const;

  // Forgets every key: their releases will go to another program.
  void Forget() { keys_.clear(); }

 private:
  struct KeyState {
    bool Down = false;
    bool Spent = false;
    std::uint64_t ReleasedAt = 0;  // the last release's time, 0 for none
    std::uint64_t PressedAt = 0;   // the last press's time, 0 for none
  };
  std::map<int, KeyState> keys_;
};

}  // namespace quarvell
