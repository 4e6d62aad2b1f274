#include "editors/confidence_gate.h"

namespace quarvell {

GateAnswer ConfidenceGate::BoxFocused() {
  away_.reset();
  armed_ = false;
  // A box left by a press on a button that never became a click: no action follows, so it
  // is checked once the keyboard has come to rest in this box.
  return left_ ? GateAnswer{GateAnswer::CheckWhenSettled} : GateAnswer{};
}

GateAnswer ConfidenceGate::BoxLeft(int row, bool empty, Leaving leaving) {
  if (!armed_ || empty) return {};
  left_ = row;
  return leaving == Leaving::ToAction ? GateAnswer{} : GateAnswer{GateAnswer::CheckWhenSettled};
}

bool ConfidenceGate::ComesBack(int row) {
  const bool back = away_ == row;
  away_.reset();
  return back;
}

GateAnswer ConfidenceGate::FocusSettled() { return TakeLeftBox(); }

GateAnswer ConfidenceGate::ActionStarts(std::optional<int> focused, bool focusedEmpty) {
  if (left_) return TakeLeftBox();
  // No box was left: the action came while a box kept the keyboard (a week step, an access
  // key, Escape), so that box is the one being left.
  if (!armed_ || !focused || focusedEmpty) return {};
  armed_ = false;
  return {GateAnswer::Check, *focused};
}

void ConfidenceGate::ScreenChanged() {
  armed_ = false;
  left_.reset();
}

GateAnswer ConfidenceGate::TakeLeftBox() {
  if (!left_) return {};
  const int row = *left_;
  left_.reset();
  return {GateAnswer::Check, row};
}

}  // namespace quarvell
