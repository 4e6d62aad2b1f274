#pragma once
// Text helpers: fixed-width report lines (Windows-1252 bytes: one byte, one column), letter
// case, blanks and the number a text begins with.

#include <string>
#include <string_view>

namespace quarvell {

// Left-aligned in `width` columns: blank-padded, cut when longer.
std::string LeftAlign(std::string_view text, std::size_t width);
// Right-aligned in `width` columns: leading blanks; a longer text is kept whole.
std::string RightAlign(std::string_view text, std::size_t width);
std::string RightAlign(long number, std::size_t width);
// The same, appended to a line being built (no temporaries).
void AppendLeftAligned(std::string& out, std::string_view text, std::size_t width);
void AppendRightAligned(std::string& out, std::string_view text, std::size_t width);
void AppendRightAligned(std::string& out, long number, std::size_t width);
// The byte with a capital letter in place of a small one: a-z, and the Windows-1252 letters
// à-þ (not ÷), š, œ, ž, ÿ.
unsigned char UpperCaseByte(unsigned char byte);
// The text in capitals, byte by byte.
std::string UpperCase(std::string_view text);
// Without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);
// The value of a text's leading number as the old number reader took it: blanks skipped, an
// optional sign, digits, a point and more digits; an empty text, or one without a number,
// reads 0.
double LeadingNumber(std::string_view text);

}  // namespace quarvell
