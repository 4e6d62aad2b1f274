#pragma once
// A picture at lamp resolution: rows and columns of lamps, each lit or dark. The marquee's
// text, its pause patterns and every frame it shows are lamp images.

#include <cstdint>
#include <vector>

namespace quarvell {

class LampImage {
 public:
  LampImage() = default;
  LampImage(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // Lamps outside the image read dark and ignore writes.
  bool Lit(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_ &&
           lamps_[static_cast<std::size_t>(row) * columns_ + column] != 0;
  }
  void Set(int row, int column, bool lit = true);
  // All lamps dark, at a new size.
  void Reset(int rows, int columns);
  int LitCount() const;

  friend bool operator==(const LampImage&, const LampImage&) = default;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::uint8_t> lamps_;
};

}  // namespace quarvell
