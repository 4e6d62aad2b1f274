/*
 * Builds fixed-width columns, turns Windows-1252 letters to capitals and reads the number a text
 * begins with. The alignment helpers differ on overflow: left alignment cuts the text to the
 * width, while right alignment keeps it whole. The append forms extend an existing line; the
 * numeric one writes its digits into a local buffer instead of a temporary string.
 */
#include "data/text.h"

namespace quarvell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// For example, "abc" in 5 columns gives "abc  ", and "abcdef" in 3 gives "abc".
std::string LeftAlign(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string RightAlign(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string RightAlign(long number, std::size_t width) {
  return RightAlign(std::to_string(number), width);
}

void AppendLeftAligned(std::string& out, std::string_view text, std::size_t width) {
  // substr stops at the width, so width - kept.size() never goes below zero.
  const std::string_view kept = text.substr(0, width);
  out += kept;
  out.append(width - kept.size(), ' ');
}

void AppendRightAligned(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

void AppendRightAligned(std::string& out, long number, std::size_t width) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  // Subtracting in unsigned arithmetic gives the magnitude of even the most negative long without
  // signed overflow. The digits are written from the end backwards, so -42 becomes "42" and then
  // "-42".
  unsigned long magnitude =
      number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) *--p = '-';
  AppendRightAligned(out, std::string_view(p, static_cast<std::size_t>(end - p)), width);
}

std::string TrimBlanks(std::string_view text) {
  // Only spaces are trimmed; tabs stay. "  ab " gives "ab", and a text of blanks only gives "".
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  const std::size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}

unsigned char UpperCaseByte(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 0x20);
  // à..þ over À..Þ, except the division sign; ß has no capital in the code page.
  if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return static_cast<unsigned char>(byte - 0x20);
  switch (byte) {
    case 0x9A:
      return 0x8A;  // š Š
    case 0x9C:
      return 0x8C;  // œ Œ
    case 0x9E:
      return 0x8E;  // ž Ž
    case 0xFF:
      return 0x9F;  // ÿ Ÿ
    default:
      return byte;
  }
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(UpperCaseByte(static_cast<unsigned char>(c)));
  return out;
}

// There is no exponent and no overflow check. " -12.5x" reads -12.5, "+.5" reads 0.5, "1e3" reads
// 1, and "." reads 0.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

}  // namespace quarvell
