#include "widgets/byte_box.h"

#include <algorithm>

#include "data/text.h"

namespace quarvell {
namespace {

// A box rewrites its text a bounded number of times: the rules here settle within a few
// rewrites, and a rule that never settled must not hang the box.
constexpr int kMostRewrites = 100;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether every character is one the box takes: digits, and the point where the rule allows
// a fraction.
bool TakesCharacters(std::string_view text, const ByteBoxRule& rule) {
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return IsDigit(c) || (c == '.' && rule.Fraction); });
}

std::optional<BoxText> CutToTwoCharacters(std::string_view text) {
  if (text.size() <= 2) return std::nullopt;
  return BoxText{std::string(text.substr(0, 2)), 2};
}

}  // namespace

bool ByteBoxAccepts(std::string_view text, const ByteBoxRule& rule) {
  if (static_cast<int>(text.size()) > rule.MaxLength || !TakesCharacters(text, rule)) return false;
  if (std::count(text.begin(), text.end(), '.') > 1) return false;
  return LeadingNumber(text) <= rule.MaxValue;
}

BoxText SettleBoxText(const ByteBoxRule& rule, std::string text, int caret) {
  std::optional<int> firstCaret;
  if (rule.Rewrite) {
    for (int i = 0; i < kMostRewrites; ++i) {
      auto next = rule.Rewrite(text);
      if (!next || next->Text == text) break;
      if (!firstCaret) firstCaret = next->Caret;
      text = std::move(next->Text);
    }
  }
  const int at = firstCaret.value_or(caret);
  return {text, std::clamp(at, 0, static_cast<int>(text.size()))};
}

std::optional<BoxText> ChangeBoxText(const ByteBoxRule& rule, std::string_view newText, int caret) {
  if (!TakesCharacters(newText, rule)) return std::nullopt;
  BoxText settled = SettleBoxText(rule, std::string(newText), caret);
  if (!ByteBoxAccepts(settled.Text, rule)) return std::nullopt;
  return settled;
}

std::string ShownBoxText(const ByteBoxRule& rule, const std::string& text) {
  const std::optional<BoxText> changed = ChangeBoxText(rule, text, static_cast<int>(text.size()));
  return changed ? changed->Text : text;
}

ByteBoxRule ScoreBoxRule() { return {2, 99, false, &CutToTwoCharacters}; }

int BoxNumber(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    if (value < 100000) value = value * 10 + (c - '0');
  }
  return value;
}

int ScoreOfText(std::string_view text) { return std::min(99, BoxNumber(text)); }

BoxText LeaveOutBlanksAroundPaste(std::string_view before, std::string after, int caret) {
  caret = std::clamp(caret, 0, static_cast<int>(after.size()));
  // What was put in ends at the caret. Into a box with nothing selected it is the length the
  // text grew by; over a selection it starts where the old and new texts part.
  const auto end = static_cast<std::size_t>(caret);
  const std::size_t grown = after.size() > before.size() ? after.size() - before.size() : 0;
  std::size_t from = end >= grown ? end - grown : 0;
  const bool inserted = grown > 0 && end >= grown && after.compare(0, from, before, 0, from) == 0 &&
                        after.compare(end, std::string::npos, before, from) == 0;
  if (!inserted) {
    from = 0;
    while (from < end && from < before.size() && before[from] == after[from]) ++from;
  }
  const int start = static_cast<int>(from);
  const std::string put = after.substr(from, static_cast<std::size_t>(caret - start));
  if (put.size() < 2) return {std::move(after), caret};
  const std::size_t first = put.find_first_not_of(' ');
  if (first == std::string::npos) return {std::move(after), caret};  // no number: blanks only
  const std::string trimmed = put.substr(first, put.find_last_not_of(' ') - first + 1);
  after.replace(from, put.size(), trimmed);
  return {std::move(after), start + static_cast<int>(trimmed.size())};
}

}  // namespace quarvell
