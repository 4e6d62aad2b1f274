#include "widgets/key_presses.h"

namespace quarvell {

KeyPresses::Kind KeyPresses::Press(int key, std::uint64_t time, bool flaggedRepeat) {
  KeyState& state = keys_[key];
  const bool pairedWithRelease = time != 0 && state.ReleasedAt == time;
  // A held key repeats well within a second; a press that long after the last one of a key
  // still down follows a release that went elsewhere (to no window, while one closed).
  const bool releaseLost = time != 0 && state.PressedAt != 0 && time > state.PressedAt &&
                           time - state.PressedAt > kLongestRepeatGapMs;
  const bool repeat = flaggedRepeat || (state.Down && !releaseLost) || pairedWithRelease;
  state.Down = true;
  state.ReleasedAt = 0;
  state.PressedAt = time;
  if (repeat) return Kind::Repeat;
  state.Spent = false;
  return Kind::NewPress;
}

void KeyPresses::Release(int key, std::uint64_t time, bool flaggedRepeat) {
  if (flaggedRepeat) return;
  KeyState& state = keys_[key];
  state.Down = false;
  state.ReleasedAt = time;
}

bool KeyPresses::Held(int key) const {
  const auto it = keys_.find(key);
  return it != keys_.end() && it->second.Down;
}

void KeyPresses::Spend(int key) {
  const auto it = keys_.find(key);
  if (it != keys_.end()) it->second.Spent = true;
}

bool KeyPresses::Spent(int key) const {
  const auto it = keys_.find(key);
  return it != keys_.end() && it->second.Spent;
}

}  // namespace quarvell
