/*
 * Drives a ConfidenceGate through scripted event sequences and checks the answer it gives at each
 * step. An Event pairs a display name with a callable that reports one thing to the gate, plus the
 * answer that report must return; the helper factories below build these, and Quiet events expect
 * no answer at all. The table test runs every sequence on a fresh gate and compares Step and Row
 * only for events that carry an expected answer. The second test reads Armed directly after edits,
 * focus changes, window switches, Cancel and a screen change.
 */
#include "editors/confidence_gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvell {
namespace {

// One event reported to the gate and what it must answer (events without an answer expect
// none).
struct Event {
  // Printed in failure messages beside the sequence name and step index, so it only needs to tell
  // events apart.
  std::string Name;
  // Returns std::nullopt for Quiet events; an event whose Expected is set but whose Report returns
  // nothing fails the ASSERT_TRUE in the loop.
  std::function<std::optional<GateAnswer>(ConfidenceGate&)> Report;
  // When empty, the loop ignores whatever Report returned, so the event is played only for its
  // effect on the gate's state.
  std::optional<GateAnswer> Expected;
};

// The loop compares Row as well as Step, so these three also expect whatever Row a GateAnswer
// built from its step alone holds.
const GateAnswer kGoOn{GateAnswer::GoOn};
const GateAnswer kStop{GateAnswer::Stop};
const GateAnswer kSettle{GateAnswer::CheckWhenSettled};
// The answer that asks for box `row` to be checked, e.g. Check(2) after typing in box 2 and
// leaving it.
GateAnswer Check(int row) { return {GateAnswer::Check, row}; }

// An event that answers nothing.
Event Quiet(std::string name, std::function<void(ConfidenceGate&)> report) {
  return {std::move(name),
          [report](ConfidenceGate& g) -> std::optional<GateAnswer> {
            // The report runs for its side effect and its result, if any, is dropped.
            report(g);
            return std::nullopt;
          },
          std::nullopt};
}

// Defaults to kGoOn; sequences pass kSettle when a box left earlier is still waiting for the
// keyboard to rest.
Event Focus(GateAnswer expected = kGoOn) {
  return {"focus", [](ConfidenceGate& g) { return g.BoxFocused(); }, expected};
}
Event Edit() {
  return Quiet("edit", [](ConfidenceGate& g) { g.BoxEdited(); });
}
// The " empty" suffix only tells the failure messages apart; `empty` itself is handed to BoxLeft.
Event Leave(int row, Leaving leaving, GateAnswer expected, bool empty = false) {
  return {"leave " + std::to_string(row) + (empty ? " empty" : ""),
          [=](ConfidenceGate& g) { return g.BoxLeft(row, empty, leaving); }, expected};
}
Event Tab(int row, GateAnswer expected) { return Leave(row, Leaving::Elsewhere, expected); }
// Leaving toward an action answers kGoOn here; in the sequences the check is asked for later by
// ActionStarts or FocusSettled.
Event PressButton(int row) { return Leave(row, Leaving::ToAction, kGoOn); }
Event Settled(GateAnswer expected) {
  return {"settled", [](ConfidenceGate& g) { return g.FocusSettled(); }, expected};
}
// An action starting with box `focused` holding the keyboard (-1: none).
Event Action(int focused, GateAnswer expected, bool empty = false) {
  return {"action with " + std::to_string(focused),
          [=](ConfidenceGate& g) {
            // A negative `focused` becomes std::nullopt, meaning no box holds the keyboard when
            // the action starts.
            return g.ActionStarts(focused < 0 ? std::nullopt : std::optional<int>(focused), empty);
          },
          expected};
}
Event Answered(bool asked, GateAnswer expected) {
  return {asked ? "asked" : "nothing asked",
          [=](ConfidenceGate& g) { return g.BoxAnswered(asked); }, expected};
}
Event NewScreen() {
  return Quiet("new screen", [](ConfidenceGate& g) { g.ScreenChanged(); });
}
Event Away(int row) {
  return Quiet("away " + std::to_string(row),
               [=](ConfidenceGate& g) { g.BoxLeftForAnotherWindow(row); });
}
// The keyboard comes back from another window to box `row`: taken back as it was, or a new
// focus (reported as BoxFocused, as the window does).
Event Back(int row, bool takenBack, GateAnswer expected = kGoOn) {
  return {"back " + std::to_string(row),
          [=](ConfidenceGate& g) -> std::optional<GateAnswer> {
            // The return of ComesBack is checked inside the event itself, since the loop only
            // looks at the optional answer.
            EXPECT_EQ(g.ComesBack(row), takenBack) << "back " << row;
            // Taken back as it was: BoxFocused is not called, so the box keeps its armed state,
            // and kGoOn is returned for the loop to compare.
            if (takenBack) return kGoOn;
            return g.BoxFocused();
          },
          expected};
}
Event PressCancel() {
  return Quiet("press Cancel", [](ConfidenceGate& g) { g.CancelPressed(); });
}
Event PointerOnCancel() {
  return Quiet("pointer on Cancel", [](ConfidenceGate& g) { g.PointerOnCancel(); });
}

struct Sequence {
  const char* Name;
  std::vector<Event> Events;
};

TEST(ConfidenceGate, AnswersEventSequences) {
  const Sequence cases[] = {
      {"typed, then Tab: checked once the keyboard rests in the next box",
       {Focus(), Edit(), Tab(2, kSettle), Focus(kSettle), Settled(Check(2)), Answered(true, kStop),
        Settled(kGoOn)}},
      {"Tab without typing asks nothing", {Focus(), Tab(2, kGoOn), Focus(), Settled(kGoOn)}},
      {"an empty box asks nothing",
       {Focus(), Edit(), Leave(2, Leaving::Elsewhere, kGoOn, true), Focus(), Action(3, kGoOn)}},
      {"typed, then a button by pointer: its action checks first",
       {Focus(), Edit(), PressButton(2), Action(-1, Check(2)), Answered(true, kStop),
        // The value kept: the next press goes on.
        Action(-1, kGoOn)}},
      {"a check that asks nothing lets the action go on",
       {Focus(), Edit(), PressButton(2), Action(-1, Check(2)), Answered(false, kGoOn)}},
      {"an action while the typed box keeps the keyboard (spinner, access key, Escape)",
       {Focus(), Edit(), Action(4, Check(4)), Answered(true, kStop), Action(4, kGoOn)}},
      {"an action with an untyped or empty box focused asks nothing",
       {Focus(), Action(4, kGoOn), Edit(), Action(4, kGoOn, true), Action(-1, kGoOn)}},
      {"a press that never became a click: checked when the next box has the keyboard",
       {Focus(), Edit(), PressButton(2), Focus(kSettle), Settled(Check(2))}},
      {"a box left is checked once, by the action or by the rest, whichever comes first",
       {Focus(), Edit(), Tab(2, kSettle), Action(-1, Check(2)), Answered(false, kGoOn),
        Settled(kGoOn)}},
      {"another week or player: nothing of the screen left is asked about",
       {Focus(), Edit(), Tab(13, kSettle), NewScreen(), Settled(kGoOn), Focus(), Edit(),
        NewScreen(), Action(2, kGoOn)}},
      {"a pointer press on Cancel leaves the box unchecked",
       {Focus(), Edit(), PressCancel(), PressButton(2), PointerOnCancel(), Action(-1, kGoOn)}},
      {"the pointer over Cancel arms the box that has the keyboard",
       {Focus(), PointerOnCancel(), Tab(2, kSettle), Settled(Check(2))}},
      {"the pointer over Cancel, then a press on it",
       {Focus(), PointerOnCancel(), PressCancel(), PressButton(2), Action(-1, kGoOn)}},
      {"another window and back: the box keeps its edit",
       {Focus(), Edit(), Away(2), Back(2, true), Tab(2, kSettle), Settled(Check(2))}},
      {"back to another box than the one that went away: a new focus",
       {Focus(), Edit(), Away(2), Back(3, false), Tab(3, kGoOn)}},
      {"the window's first focus is a new focus", {Back(0, false), Edit(), Tab(0, kSettle)}},
      {"a box left for another window is no box left",
       {Focus(), Edit(), Away(2), Settled(kGoOn), Action(-1, kGoOn)}},
  };
  // Each sequence gets its own gate, so no state carries over from one case to the next.
  for (const Sequence& c : cases) {
    ConfidenceGate gate;
    int step = 0;
    for (const Event& e : c.Events) {
      const std::optional<GateAnswer> answer = e.Report(gate);
      if (e.Expected) {
        // ASSERT_TRUE returns from the whole test function, so a missing answer also skips every
        // sequence after this one.
        ASSERT_TRUE(answer) << c.Name << ", step " << step << " (" << e.Name << ")";
        EXPECT_EQ(answer->Step, e.Expected->Step)
            << c.Name << ", step " << step << " (" << e.Name << ")";
        EXPECT_EQ(answer->Row, e.Expected->Row)
            << c.Name << ", step " << step << " (" << e.Name << ")";
      }
      // Counts every event, answered or not, so the step in a message is the event's index within
      // the sequence.
      ++step;
    }
  }
}

TEST(ConfidenceGate, ArmedFollowsEditsFocusAndCancel) {
  ConfidenceGate gate;
  EXPECT_FALSE(gate.Armed());
  gate.BoxEdited();
  EXPECT_TRUE(gate.Armed());
  // The same row goes away and comes back, so ComesBack reports it as taken back.
  gate.BoxLeftForAnotherWindow(1);
  EXPECT_TRUE(gate.ComesBack(1));
  EXPECT_TRUE(gate.Armed());  // the key rule goes on where it was
  // A focus reported through BoxFocused disarms even the box that was just taken back armed.
  gate.BoxFocused();
  EXPECT_FALSE(gate.Armed());  // a new focus: the first key replaces the selected text
  // The pointer over Cancel arms the box without any edit, as the table's sequence with
  // PointerOnCancel then Tab shows.
  gate.PointerOnCancel();
  EXPECT_TRUE(gate.Armed());
  gate.CancelPressed();
  EXPECT_FALSE(gate.Armed());
  // An edit immediately followed by a screen change still leaves the gate disarmed.
  gate.BoxEdited();
  gate.ScreenChanged();
  EXPECT_FALSE(gate.Armed());
}

}  // namespace
}  // namespace quarvell
