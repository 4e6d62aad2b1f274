/*
 * Implements the numeric box rules. AcceptsText filters characters, SettleBoxText reruns a rule's
 * rewrite until the text stops changing, and ChangeBoxText combines the two for each key or paste.
 * The score rules and ScoreOfText sit on top of these.
 */
#include "core/byte_box.h"

#include <algorithm>

namespace quarvell {
namespace {

// A box rewrites its text a bounded number of times: the rules here settle within a few
// rewrites, and a rule that never settled must not hang the box.
constexpr int kMostRewrites = 100;

std::optional<BoxText> CutToTwoCharacters(std::string_view text) {
  // Returning nothing for two characters or fewer is what ends the settle loop after a single cut.
  if (text.size() <= 2) return std::nullopt;
  return BoxText{std::string(text.substr(0, 2)), 2};
}

int ClampCaret(int caret, const std::string& text) {
  return std::clamp(caret, 0, static_cast<int>(text.size()));
}

}  // namespace

bool AcceptsText(const NumericBoxRules& rules, std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return rules.Accepted.find(c) != std::string_view::npos; });
}

BoxText SettleBoxText(const NumericBoxRules& rules, std::string text, int caret) {
  std::optional<int> firstCaret;
  if (rules.Rewrite) {
    for (int i = 0; i < kMostRewrites; ++i) {
      auto next = rules.Rewrite(text);
      if (!next || next->Text == text) break;
      // Pasting "12345" with the caret at 5: the first rewrite gives "12" with caret 2 and the
      // second returns nothing, so the result is {"12", 2}.
      if (!firstCaret) firstCaret = next->Caret;
      text = std::move(next->Text);
    }
  }
  const int at = firstCaret.value_or(caret);
  return {text, ClampCaret(at, text)};
}

std::optional<BoxText> ChangeBoxText(const NumericBoxRules& rules, std::string_view newText,
                                     int caret) {
  if (!AcceptsText(rules, newText)) return std::nullopt;
  return SettleBoxText(rules, std::string(newText), caret);
}

const NumericBoxRules& ScoreBoxRules() {
  static const NumericBoxRules rules{"0123456789", &CutToTwoCharacters};
  return rules;
}

int ScoreOfText(std::string_view text) {
  int score = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // The cap also keeps long digit runs from overflowing: "123" goes 1, 12, then min(99, 123) =
    // 99, and any later digits keep it at 99.
    score = std::min(99, score * 10 + (c - '0'));
  }
  return score;
}

}  // namespace quarvell
