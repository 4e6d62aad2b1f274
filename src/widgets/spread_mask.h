#pragma once
// The point spread boxes: what they accept, the mask that keeps whole and half points below
// 100 as the user types or pastes, and how a spread is written into a box and read back.

#include <optional>
#include <string>
#include <string_view>

#include "widgets/byte_box.h"

namespace quarvell {

// One pass of the mask over a box's new text, or nothing when the text stays:
//  1. "." becomes "0.5", caret 3;
//  2. a lone "0" becomes empty, caret 0;
//  3. a whole-number part of 100 or more loses its last digit (and the decimals), caret 2;
//  4. three characters below 10 not ending in "5" lose the last, caret 2 ("7.3" to "7.");
//  5. four characters below 10 lose the last, caret 3 ("7.55" to "7.5");
//  6. four characters of 10 or more not ending in "5" lose the last, caret 3;
//  7. five characters lose the last, caret 4 ("12.55" to "12.5").
// Rule 3 repeats on its own result while the whole number stays at 100 or more, so it goes
// at once to the first two digits of the whole number: a pasted number of any length settles
// without arithmetic on its value.
std::optional<BoxText> SpreadMaskStep(std::string_view text);

// Spread boxes: digits and one point, the mask on every change, and what the mask leaves
// only when it fits four characters (a longer paste keeps its first four: "12.555" gives
// "12.5").
ByteBoxRule SpreadBoxRule();

// The spread a box holds (its leading number in single precision).
float SpreadOfText(std::string_view text);

// The text a box shows for a stored spread: 0 as an empty box, any other value in its
// shortest decimal form ("7", "3.5", "0.5").
std::string SpreadText(float value);

}  // namespace quarvell
