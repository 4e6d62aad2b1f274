// The number patterns on every double and on arbitrary patterns: an arbitrary pattern never
// fails and gives only digits, a minus sign and a point; the patterns of the reports give
// what a reference gives, worked out here on decimal digits: the value rounded to 15
// significant digits, then rounded half away from zero to the pattern's decimals.
//
// Input: the pattern, then the value's eight bytes (the last byte the highest).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/number_format.h"

using namespace quarvell;

namespace {

struct ReportPattern {
  const char* text;
  int minIntDigits;
  int decimals;
};
constexpr ReportPattern kReportPatterns[] = {{"#0.0", 1, 1}, {"0.0", 1, 1}, {"#0.00", 1, 2},
                                             {"0", 1, 0},    {"#0", 1, 0},  {"00", 2, 0}};

std::string Reference(double value, const ReportPattern& p) {
  if (!std::isfinite(value)) value = 0;
  // 15 significant digits as d.dddddddddddddde±x.
  char buf[64];
  const auto end =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14).ptr;
  const std::string sci(buf, end);
  const std::size_t e = sci.find('e');
  std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  // Scale to whole units of the last decimal kept: digits holds value * 10^(14 - exponent).
  const int shift = p.decimals - (14 - exponent);  // how far the point moves to the right
  std::string units;
  bool roundUp = false;
  if (shift >= 0) {
    units = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else if (static_cast<std::size_t>(-shift) <= digits.size()) {
    units = digits.substr(0, digits.size() - static_cast<std::size_t>(-shift));
    roundUp = digits[digits.size() - static_cast<std::size_t>(-shift)] >= '5';
  }
  if (value == 0) roundUp = false;
  if (value == 0 || units.empty()) units = "0";
  if (roundUp) {
    int i = static_cast<int>(units.size()) - 1;
    for (; i >= 0 && units[static_cast<std::size_t>(i)] == '9'; --i)
      units[static_cast<std::size_t>(i)] = '0';
    if (i < 0)
      units.insert(units.begin(), '1');
    else
      ++units[static_cast<std::size_t>(i)];
  }
  const bool zero = units.find_first_not_of('0') == std::string::npos;
  if (units.size() < static_cast<std::size_t>(p.decimals + p.minIntDigits))
    units.insert(0, static_cast<std::size_t>(p.decimals + p.minIntDigits) - units.size(), '0');
  std::string whole = units.substr(0, units.size() - static_cast<std::size_t>(p.decimals));
  while (whole.size() > static_cast<std::size_t>(p.minIntDigits) && whole.front() == '0')
    whole.erase(0, 1);
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += whole;
  if (p.decimals > 0)
    out += "." + units.substr(units.size() - static_cast<std::size_t>(p.decimals));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::uint64_t bits = input.Word();
  double value;
  std::memcpy(&value, &bits, sizeof value);
  const std::string pattern = input.Rest();

  const std::string any = FormatNumber(value, pattern);
  FUZZ_CHECK(any.find_first_not_of("-.0123456789") == std::string::npos);
  for (const ReportPattern& p : kReportPatterns)
    FUZZ_CHECK(FormatNumber(value, p.text) == Reference(value, p));
  return 0;
}
