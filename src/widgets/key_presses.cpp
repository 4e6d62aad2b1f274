#include "widgets/key_presses.h"

namespace quarvell {

KeyPresses::Kind KeyPresses::Press(int key, std::uint64_t time, bool flaggedRepeat) {
  KeyState& state = keys_[key];
  const bool pairedWithRelease = time != 0 && state.ReleasedAt == time;
  const bool repeat = flaggedRepeat || state.Down || pairedWithRelease;
  state.Down = true;
  state.ReleasedAt = 0;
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
