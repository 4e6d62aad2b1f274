#pragma once
// One step of a week spin button: the week shown beside it moves by one within its limits.

#include <optional>
#include <string>

namespace quarvell {

// How a week is written back after a step: with a blank where a sign would stand (" 6"), as
// the number formatter of the week labels writes it, or as plain digits ("6").
enum class WeekTextForm { BlankLed, Plain };

// The week a control shows: its text as a whole number, blanks around it allowed; nothing
// when the text is not a whole number.
std::optional<int> WeekOfText(const std::string& text);

// The text of a week in the given form.
std::string WeekText(int week, WeekTextForm form);

struct WeekStep {
  bool Moved = false;  // false: at a limit (or no valid week shown), nothing changes
  int Week = 0;        // the new week when moved
  std::string Text;    // the control's new text when moved
};

// Steps the week shown as `shown` by `delta` (+1 up, -1 down) within low..High. A text that
// is not a whole week within the limits does not step.
WeekStep StepWeek(const std::string& shown, int delta, WeekTextForm form, int low = 1,
                  int high = 21);

}  // namespace quarvell
