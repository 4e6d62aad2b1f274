#pragma once
// The rule of the numeric text boxes backed by a byte (scores, confidence points, Monday
// guesses, spreads): a box takes only what fits its field, typed or pasted. A box may also
// rewrite its own text after each change (the scores' cut to two digits, the spreads' mask).
// The window's filter (widgets/ui/byte_box_filter.h) applies the rule to every edit.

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

struct ByteBoxRule {
  int MaxLength = 3;             // characters the box may hold
  int MaxValue = 255;            // the largest value
  bool Fraction = false;         // a decimal part after one "." (spreads)
  BoxRewrite Rewrite = nullptr;  // run on every change of the text; none: no rewrite
};

// A confidence box: two digits.
inline constexpr ByteBoxRule kTwoDigitBox{2, 99, false};
// A whole byte: 0..255.
inline constexpr ByteBoxRule kWholeByteBox{3, 255, false};

// Whether the box may hold `text`: empty, or digits only (with one "." where the rule allows
// a fraction), no sign, at most MaxLength characters and a value of at most MaxValue.
bool ByteBoxAccepts(std::string_view text, const ByteBoxRule& rule);

// The text as the box leaves it after a change: the rewrite runs again on each text it sets
// until the text stays, and the caret goes where the first rewrite puts it (the change
// handler that set the text places the caret last). Without a rewrite the text and `caret`
// stay as they are. A caret is never beyond the end of the text.
BoxText SettleBoxText(const ByteBoxRule& rule, std::string text, int caret);

// A change that a key or a paste makes: nothing when it brings in a character the box does
// not take (a sign, a letter, a blank) or when the rewritten text does not fit the rule (the
// box keeps its text), else the rewritten text.
std::optional<BoxText> ChangeBoxText(const ByteBoxRule& rule, std::string_view newText, int caret);

// A paste (more than one character put in at once, ending at `caret`) with blanks around it
// leaves them out before the box's rule sees it: " 7.5 " pasted is "7.5". `before` is the
// box's text before the change, `after` the text the change gives. A typed key (one
// character), a paste of blanks only and any other change stay as they are.
BoxText LeaveOutBlanksAroundPaste(std::string_view before, std::string after, int caret);

// The text a box shows when the program puts `text` into it: what the rule leaves of it when
// the rule takes it, else the text as it is (the box's filter keeps a text it cannot give).
std::string ShownBoxText(const ByteBoxRule& rule, const std::string& text);

// Score boxes: digits only; a text longer than two characters is cut to its first two, the
// caret after them. Scores are 0..99.
ByteBoxRule ScoreBoxRule();

// The value of a box's text: its leading digits, 0 when it has none. Digits after the value
// passes 100,000 are not read, so no text overflows it.
int BoxNumber(std::string_view text);

// The score a box holds: its BoxNumber, never more than 99.
int ScoreOfText(std::string_view text);

}  // namespace quarvell
