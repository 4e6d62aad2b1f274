#pragma once
// The measures of the faces the real printers draw: for each printer font name, the Liberation
// face that stands in for it (Liberation Sans for "Sans Serif" and Arial, Liberation Mono for
// "Courier New", Liberation Serif for "Times New Roman"), read from the installed TrueType
// files: each character's advance width, the line's ascent and descent, and the letters'
// (the typographic ascender and descender).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace quarvell::test {

class FaceMeasures {
 public:
  // Reads a TrueType file; throws std::runtime_error when it cannot.
  explicit FaceMeasures(const std::filesystem::path& file);

  // In em.
  double Advance(unsigned char cp1252) const { return advances_[cp1252]; }
  double Width(std::string_view cp1252) const;
  // The line's ascent and descent (what the printer's line height is made of), and how far
  // the face's letters reach above and below the baseline.
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double InkAscent() const { return inkAscent_; }
  double InkDescent() const { return inkDescent_; }

 private:
  std::array<double, 256> advances_{};
  double ascent_ = 0;
  double descent_ = 0;
  double inkAscent_ = 0;
  double inkDescent_ = 0;
};

// The face drawn for a printer font name, or nullptr for a name no printer maps to a known
// face. The faces are read once.
const FaceMeasures* PrintedFace(std::string_view fontName, bool bold, bool italic);

}  // namespace quarvell::test
