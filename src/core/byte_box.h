#pragma once
// The rule of the numeric text boxes backed by a byte (scores, confidence points, Monday
// guesses, spreads): a box takes only what fits its field, typed or pasted. The window's
// filter (core/ui/byte_box_filter.h) applies it to every edit.

#include <string_view>

namespace quarvell {

struct ByteBoxRule {
  int MaxLength = 3;      // characters the box may hold
  int MaxValue = 255;     // the largest value
  bool Fraction = false;  // a decimal part after one "." (spreads)
};

// A confidence box: two digits.
inline constexpr ByteBoxRule kTwoDigitBox{2, 99, false};
// A whole byte: 0..255.
inline constexpr ByteBoxRule kWholeByteBox{3, 255, false};

// Whether the box may hold `text`: empty, or digits only (with one "." where the rule allows
// a fraction), no sign, at most MaxLength characters and a value of at most MaxValue.
bool ByteBoxAccepts(std::string_view text, const ByteBoxRule& rule);

}  // namespace quarvell
