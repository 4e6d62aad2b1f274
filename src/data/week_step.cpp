/*
 * Reads the week a spin button shows, writes a week back as text, and steps it within limits.
 * StepWeek joins the two: a text it cannot read, or a step past a limit, returns the WeekStep with
 * Moved false.
 */
#include "data/week_step.h"

#include <cctype>

namespace quarvell {

std::optional<int> WeekOfText(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  // Six digits at most keep value * 10 within int. " 12 " gives 12; "" and "1234567" give nothing.
  if (i == end || end - i > 6) return std::nullopt;
  int value = 0;
  for (std::size_t k = i; k < end; ++k) {
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    value = value * 10 + (text[k] - '0');
  }
  return value;
}

std::string WeekText(int week, WeekTextForm form) {
  const std::string digits = std::to_string(week);
  // In BlankLed form 6 becomes " 6"; a negative week keeps its minus without a blank.
  return form == WeekTextForm::BlankLed && week >= 0 ? " " + digits : digits;
}

WeekStep StepWeek(const std::string& shown, int delta, WeekTextForm form, int low, int high) {
  const std::optional<int> week = WeekOfText(shown);
  if (!week || *week < low || *week > high) return {};
  const int next = *week + delta;
  // At week 21 a step of +1 leaves the week where it is.
  if (next < low || next > high) return {};
  return {true, next, WeekText(next, form)};
}

}  // namespace quarvell
