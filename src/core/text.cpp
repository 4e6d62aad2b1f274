/*
 * Fixed-width text helpers for report columns: cutting or padding text to a width, right-aligning
 * text or numbers, and stripping spaces from both ends.
 */
#include "core/text.h"

namespace quarvell {

std::string LeftAlign(std::string_view text, std::size_t width) {
  // Cuts first, then pads: LeftAlign("abcdef", 4) gives "abcd" and LeftAlign("ab", 4) gives "ab
  // ".
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string RightAlign(std::string_view text, std::size_t width) {
  // Unlike LeftAlign, text already as wide as the column or wider comes back whole, so
  // RightAlign(12345, 3) gives "12345".
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string RightAlign(long number, std::size_t width) {
  return RightAlign(std::to_string(number), width);
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  // Empty text, or text of spaces only, gives an empty string.
  if (b == std::string_view::npos) return {};
  const std::size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}

}  // namespace quarvell
