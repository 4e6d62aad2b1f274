/*
 * Holds the spread box's mask and the conversions of a spread between text and float.
 * SpreadMaskStep tries its rules in a fixed order and returns the first that applies, a cut or
 * replaced text with its caret.
 */
#include "widgets/spread_mask.h"

#include <charconv>
#include <cmath>

#include "data/text.h"

namespace quarvell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the whole-number part of a text's leading number, leading zeros left out.
std::string WholeDigits(std::string_view text) {
  // Leading blanks and one sign are skipped before the digits are read.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::string digits;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    if (!digits.empty() || text[i] != '0') digits += text[i];
  return digits;
}

BoxText Cut(std::string_view text, std::size_t length, int caret) {
  return {std::string(text.substr(0, length)), caret};
}

}  // namespace

std::optional<BoxText> SpreadMaskStep(std::string_view text) {
  const std::size_t length = text.size();
  const double value = LeadingNumber(text);
  const bool negative = value < 0;
  // A negative value gets no whole digits, so the 100-or-more rule never cuts it.
  const std::string whole = negative ? std::string() : WholeDigits(text);
  // The length check keeps back() from being called on an empty text.
  const bool endsInFive = length > 0 && text.back() == '5';
  if (text == ".") return BoxText{"0.5", 3};
  // Covers "0" and any other single character whose leading number reads as zero.
  if (length == 1 && value == 0) return BoxText{"", 0};
  // Example: "150.5" has whole digits "150", so it becomes "15", caret 2.
  if (whole.size() >= 3) return BoxText{whole.substr(0, 2), 2};
  // Example: "7.3" becomes "7." but "7.5" is kept, being a half point.
  if (length == 3 && value < 10 && !endsInFive) return Cut(text, 2, 2);
  if (length == 4 && value < 10) return Cut(text, 3, 3);
  if (length == 4 && value >= 10 && !endsInFive) return Cut(text, 3, 3);
  if (length == 5) return Cut(text, 4, 4);
  // No rule applies: the text stays as it is.
  return std::nullopt;
}

// Whole and half points below 100: 99.5 must fit, so the bound is 100.
ByteBoxRule SpreadBoxRule() { return {4, 100, true, &SpreadMaskStep}; }

float SpreadOfText(std::string_view text) { return static_cast<float>(LeadingNumber(text)); }

std::string SpreadText(float value) {
  if (value == 0) return {};
  char buffer[64];
  // Fixed format with no precision gives the shortest text that reads back as the same float: 3.5f
  // gives "3.5", 7.0f gives "7".
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  // On failure the box shows empty, as it does for zero.
  if (result.ec != std::errc{}) return {};
  return std::string(buffer, result.ptr);
}

}  // namespace quarvell
