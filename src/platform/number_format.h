#pragma once
// Numbers in the fixed patterns of the displays and reports ("#0.0", "0.0", "#0.00", "0").
//
// The value is first rounded to 15 significant digits, then rounded half away from zero
// to the pattern's decimals: 6.25 gives "6.3" and 56.25 gives "56.3" (printf would round
// the exact binary halves to even). A result that rounds to zero has no minus sign.

#include <string>
#include <string_view>

namespace quarvell {

// Pattern: optional '#' characters, '0' characters (the least digits before the point),
// then optionally '.' and '0' characters (fixed decimals) or '#' characters (up to that
// many decimals, trailing zeros dropped).
//
// Values of moderate size are rounded in integer arithmetic, without printf: whole numbers,
// exact halves and sums of half points, and every value whose last shown decimal is not
// within a millionth of a unit of a half. Only the rest go through the 15-digit decimal
// expansion of FormatNumberGeneral. Both give the same text for every value.
std::string FormatNumber(double value, std::string_view pattern);

// The same text, appended to `out`.
void AppendNumber(std::string& out, double value, std::string_view pattern);

// The general path alone: the 15 significant digits of printf's exponent form, then the
// rounding of halves away from zero on those digits.
std::string FormatNumberGeneral(double value, std::string_view pattern);

}  // namespace quarvell
