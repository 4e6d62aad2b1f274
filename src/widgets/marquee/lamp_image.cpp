/*
 * A grid of lamps kept row by row in a byte vector, one byte per lamp, holding 1 for lit and 0 for
 * dark.
 */
#include "widgets/marquee/lamp_image.h"

#include <algorithm>

namespace quarvell {

LampImage::LampImage(int rows, int columns) { Reset(rows, columns); }

void LampImage::Set(int row, int column, bool lit) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  // A 10 by 80 image stores row 2, column 5 at index 165. Writing only 1 or 0 lets LitCount count
  // the 1s.
  lamps_[static_cast<std::size_t>(row) * columns_ + column] = lit ? 1 : 0;
}

void LampImage::Reset(int rows, int columns) {
  // A negative size becomes 0, so the product below never goes negative.
  rows_ = std::max(rows, 0);
  columns_ = std::max(columns, 0);
  lamps_.assign(static_cast<std::size_t>(rows_) * columns_, 0);
}

int LampImage::LitCount() const {
  return static_cast<int>(std::count(lamps_.begin(), lamps_.end(), std::uint8_t{1}));
}

}  // namespace quarvell
