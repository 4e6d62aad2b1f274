#pragma once
// When picks entry asks a confidence box's questions (CheckConfidenceBox): a box edited since
// it got the keyboard is checked when it is left, before the action that took the keyboard
// away goes on (a button, a week step, a player change, Escape, closing the window), and
// that action goes on only when the check asked nothing. The window reports what happens as
// the events below and does what the gate answers; the gate knows nothing of widgets.
//
// The arming follows the window's one flag: a new focus disarms, an edit arms; the pointer
// pressed on Cancel disarms (Cancel closes without the check of the box it leaves), the
// pointer moving over Cancel or released on it arms again.

#include <optional>

namespace quarvell {

// What the window does next.
struct GateAnswer {
  enum Kind {
    GoOn,              // nothing to check: the action goes on
    Check,             // ask the questions of box Row now, then report BoxAnswered
    CheckWhenSettled,  // the keyboard is moving: report FocusSettled once it has come to rest
    Stop,              // a question was asked: the action that was starting does not go on
  };
  Kind Step = GoOn;
  int Row = -1;  // Check: the box's game row
  bool operator==(const GateAnswer&) const = default;
};

// Where the keyboard went when it left a box within the window.
enum class Leaving {
  ToAction,   // a button or the player list took it with the pointer: the action that
              // follows asks for the check
  Elsewhere,  // Tab, a click into another box or option: nothing follows the move
};

class ConfidenceGate {
 public:
  // An edit typed now continues the box's edit (the two-digit key rule reads it).
  bool Armed() const { return armed_; }

  // A box gets the keyboard from another control, or at the window's first focus.
  GateAnswer BoxFocused();
  // The user changed the text of the box that has the keyboard (a key, a paste, a cut).
  void BoxEdited() { armed_ = true; }
  // The keyboard leaves box `row` within the window; `empty`: the box holds no text.
  GateAnswer BoxLeft(int row, bool empty, Leaving leaving);
  // The keyboard leaves box `row` for another window (a message box, another program, a
  // drop-down list) or comes back from one to box `row`. A box that takes back the keyboard
  // it lost there is not newly focused (true); otherwise the window reports BoxFocused.
  void BoxLeftForAnotherWindow(int row) { away_ = row; }
  bool ComesBack(int row);
  // The keyboard has come to rest after a move that CheckWhenSettled was answered to.
  GateAnswer FocusSettled();
  // An action starts; `focused` is the box that has the keyboard (none: nullopt) and
  // `focusedEmpty` whether it holds no text.
  GateAnswer ActionStarts(std::optional<int> focused, bool focusedEmpty);
  // The questions of the box Check named were asked (`asked`) or there was none.
  GateAnswer BoxAnswered(bool asked) const { return {asked ? GateAnswer::Stop : GateAnswer::GoOn}; }
  // Another week or player is shown: no box of the screen left is checked any more.
  void ScreenChanged();
  // The Cancel guard's pointer events.
  void CancelPressed() { armed_ = false; }
  void PointerOnCancel() { armed_ = true; }

 private:
  // Takes the box left and not checked yet.
  GateAnswer TakeLeftBox();

  bool armed_ = false;
  std::optional<int> left_;  // the box left armed, whose check waits for an action or a rest
  std::optional<int> away_;  // the box whose keyboard went to another window
};

}  // namespace quarvell
