#include "platform/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarvell {
namespace {

struct Pattern {
  int minIntDigits = 0;
  int decimals = 0;
  bool optionalDecimals = false;
};

Pattern Parse(std::string_view pattern) {
  Pattern p;
  const std::size_t dot = pattern.find('.');
  const std::string_view intPart = pattern.substr(0, dot);
  for (char c : intPart)
    if (c == '0') ++p.minIntDigits;
  if (dot != std::string_view::npos) {
    for (char c : pattern.substr(dot + 1)) {
      if (c == '0' || c == '#') ++p.decimals;
      if (c == '#') p.optionalDecimals = true;
    }
  }
  return p;
}

// Decimal digits of |value| rounded to 15 significant digits: digits and the power of ten
// of the first one.
void Significant15(double value, std::string& digits, int& exponent) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf: d.dddddddddddddde+XX
  digits.clear();
  digits += buf[0];
  const char* p = buf + 2;
  while (*p && *p != 'e') digits += *p++;
  exponent = std::atoi(p + 1);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  const Pattern p = Parse(pattern);
  if (!std::isfinite(value)) value = 0;
  const bool negative = value < 0;

  std::string digits;
  int exponent = 0;
  Significant15(value, digits, exponent);

  // Place the digits on a fixed grid: integer part and exactly p.decimals + 1 decimals.
  // intDigits holds the integer digits; frac the decimal digits (padded with zeros).
  std::string intDigits, frac;
  if (value == 0) {
    intDigits = "0";
  } else if (exponent >= 0) {
    const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() < intLen) digits.append(intLen - digits.size(), '0');
    intDigits = digits.substr(0, intLen);
    frac = digits.substr(intLen);
  } else {
    intDigits = "0";
    frac = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  if (frac.size() < static_cast<std::size_t>(p.decimals) + 1)
    frac.append(static_cast<std::size_t>(p.decimals) + 1 - frac.size(), '0');

  // Round half away from zero at p.decimals.
  const bool roundUp = frac[static_cast<std::size_t>(p.decimals)] >= '5';
  std::string kept = intDigits + frac.substr(0, static_cast<std::size_t>(p.decimals));
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
        --i;
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(p.decimals));
  std::string decimals = kept.substr(whole.size());

  while (whole.size() > 1 && whole.front() == '0') whole.erase(whole.begin());
  if (whole == "0" && p.minIntDigits == 0) whole.clear();
  if (static_cast<int>(whole.size()) < p.minIntDigits)
    whole.insert(0, static_cast<std::size_t>(p.minIntDigits) - whole.size(), '0');
  if (p.optionalDecimals)
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();

  const bool isZero = kept.find_first_not_of('0') == std::string::npos;
  std::string out = (negative && !isZero) ? "-" : "";
  out += whole;
  if (!decimals.empty() || (p.decimals > 0 && !p.optionalDecimals)) out += "." + decimals;
  else if (p.decimals > 0 && p.optionalDecimals) out += ".";
  return out;
}

}  // namespace quarvell
