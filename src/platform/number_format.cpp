#include "platform/number_format.h"

#include <cmath>
#include <cstdint>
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

// Writes the rounded number: `whole` holds the integer digits without leading zeros ("0"
// for none), `decimals` exactly the pattern's decimal digits, `isZero` whether every digit
// is zero (then no minus sign).
void Assemble(std::string& out, const Pattern& p, bool negative, bool isZero,
              std::string_view whole, std::string_view decimals) {
  if (negative && !isZero) out += '-';
  if (whole == "0" && p.minIntDigits == 0) whole = {};
  if (static_cast<int>(whole.size()) < p.minIntDigits)
    out.append(static_cast<std::size_t>(p.minIntDigits) - whole.size(), '0');
  out += whole;
  if (p.optionalDecimals)
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
  if (p.decimals > 0) out += '.';
  out += decimals;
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

void AppendGeneral(std::string& out, double value, const Pattern& p) {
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
  std::string_view whole(kept.data(), kept.size() - static_cast<std::size_t>(p.decimals));
  const std::string_view decimals(kept.data() + whole.size(), static_cast<std::size_t>(p.decimals));
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  const bool isZero = kept.find_first_not_of('0') == std::string::npos;
  Assemble(out, p, negative, isZero, whole, decimals);
}

// The plain case. Let t = |value| x 10^decimals, below 10^8. Rounding the value to 15
// significant digits moves t by at most half a step of its 15th digit, and computing t in
// double precision by less than a fifth of that step; both are below 10^-7. So when t's
// fraction lies more than 10^-6 from one half, the 15-digit value falls on the same side of
// the half and the result is t rounded to the nearest integer. When the computed fraction is
// exactly one half, t lies on the 15-digit grid and the true product is nearer to it than half
// a step, so the 15-digit value is that half and rounds away from zero.
constexpr double kPlainLimit = 1e8;
constexpr double kHalfMargin = 1e-6;
constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

bool AppendPlain(std::string& out, double value, const Pattern& p) {
  if (p.decimals >= static_cast<int>(std::size(kPowersOfTen))) return false;
  const double magnitude = std::fabs(value);
  const double t = magnitude * kPowersOfTen[p.decimals];
  if (!(t < kPlainLimit)) return false;
  const double floor = std::floor(t);
  const double fraction = t - floor;
  auto rounded = static_cast<std::uint64_t>(floor);
  if (fraction > 0.5 + kHalfMargin) {
    ++rounded;
  } else if (fraction >= 0.5 - kHalfMargin) {
    if (fraction != 0.5) return false;
    ++rounded;
  }

  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  } while (rounded != 0);
  // digits holds the number backwards; pad to one integer digit before the decimals.
  while (n < p.decimals + 1) digits[n++] = '0';
  char forward[24];
  for (int i = 0; i < n; ++i) forward[i] = digits[n - 1 - i];
  const std::string_view all(forward, static_cast<std::size_t>(n));
  const std::string_view whole = all.substr(0, all.size() - static_cast<std::size_t>(p.decimals));
  const std::string_view decimals = all.substr(whole.size());
  const bool isZero = all.find_first_not_of('0') == std::string_view::npos;
  Assemble(out, p, value < 0, isZero, whole, decimals);
  return true;
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view pattern) {
  const Pattern p = Parse(pattern);
  if (!std::isfinite(value)) value = 0;
  if (!AppendPlain(out, value, p)) AppendGeneral(out, value, p);
}

std::string FormatNumber(double value, std::string_view pattern) {
  std::string out;
  AppendNumber(out, value, pattern);
  return out;
}

std::string FormatNumberGeneral(double value, std::string_view pattern) {
  std::string out;
  if (!std::isfinite(value)) value = 0;
  AppendGeneral(out, value, Parse(pattern));
  return out;
}

}  // namespace quarvell
