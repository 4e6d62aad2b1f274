#include "core/byte_box.h"

namespace quarvell {

bool ByteBoxAccepts(std::string_view text, const ByteBoxRule& rule) {
  if (static_cast<int>(text.size()) > rule.MaxLength) return false;
  double value = 0;
  double scale = 0;  // 0 before the point, then 0.1, 0.01, ...
  for (char ch : text) {
    if (ch == '.' && rule.Fraction && scale == 0) {
      scale = 0.1;
      continue;
    }
    if (ch < '0' || ch > '9') return false;
    if (scale == 0) {
      value = value * 10 + (ch - '0');
    } else {
      value += (ch - '0') * scale;
      scale /= 10;
    }
  }
  return value <= rule.MaxValue;
}

}  // namespace quarvell
