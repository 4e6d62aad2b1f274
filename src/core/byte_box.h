#pragma once
// The rules of a numeric text box backed by a small stored number (scores, spreads, ...):
// the characters that a key or a paste may bring in, and how the box rewrites its own text
// after each change. Typed and pasted text go through the same rules, so a box holds only
// what fits its field.

#include <optional>
#include <string>
#include <string_view>

namespace quarvell {

// A box's text and where its caret stands (0 = before the first character).
struct BoxText {
  std::string Text;
  int Caret = 0;

  friend bool operator==(const BoxText&, const BoxText&) = default;
};

// One rewrite of a box's text after a change, or nothing when the text stays as it is.
using BoxRewrite = std::optional<BoxText> (*)(std::string_view text);

struct NumericBoxRules {
  std::string_view Accepted;     // the characters that may be typed or pasted
  BoxRewrite Rewrite = nullptr;  // run on every change of the text; none: no rewrite
};

// Whether the box accepts every character of the text (an empty text it always does).
bool AcceptsText(const NumericBoxRules& rules, std::string_view text);

// The text as the box leaves it after a change: the rewrite runs again on each text it sets
// until the text stays, and the caret goes where the first rewrite puts it (the change
// handler that set the text places the caret last). Without a rewrite the text and `caret`
// stay as they are. A caret is never beyond the end of the text.
BoxText SettleBoxText(const NumericBoxRules& rules, std::string text, int caret);

// A change that a key or a paste makes: nothing when it brings in a character the box does
// not accept (the box keeps its text), else the settled text.
std::optional<BoxText> ChangeBoxText(const NumericBoxRules& rules, std::string_view newText,
                                     int caret);

// Score boxes: digits only; a text longer than two characters is cut to its first two, the
// caret after them. Scores are 0..99.
const NumericBoxRules& ScoreBoxRules();

// The score a box holds: its leading digits (an empty box, or one without digits, reads 0),
// never more than 99.
int ScoreOfText(std::string_view text);

}  // namespace quarvell
