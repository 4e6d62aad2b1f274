/*
 * Reads from a TrueType file the measures a print-layout check needs, all divided by the face's
 * units per em. These are an advance width for each of the 256 Windows-1252 codes, the hhea line
 * ascent and descent, and the OS/2 typographic ascender and descender. FontBytes makes every
 * big-endian read check the file's end. The table directory locates head, hhea, OS/2, hmtx and
 * cmap, and a format 4 Unicode cmap subtable maps each converted character to its glyph.
 * PrintedFace maps a printer font name and style to a Liberation file and keeps each face it reads
 * for later calls.
 */
#include "support/font_faces.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/cp1252.h"

namespace quarvell::test {
namespace {

// Big-endian reads from the font file's bytes, checked against its end.
class FontBytes {
 public:
  explicit FontBytes(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  std::uint32_t U16(std::size_t at) const {
    Need(at, 2);
    // The bytes are promoted to int before the shift; 0x01 then 0x2C gives 300.
    return static_cast<std::uint32_t>(bytes_[at] << 8 | bytes_[at + 1]);
  }
  std::int32_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
  // The offset of a table, found in the table directory.
  std::size_t Table(const char tag[5]) const {
    // The directory count sits at offset 4 of the 12-byte header, and each 16-byte record holds
    // the tag, a checksum, then the table's offset at +8.
    const std::uint32_t count = U16(4);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t record = 12 + 16 * i;
      Need(record, 4);
      if (std::equal(tag, tag + 4, bytes_.begin() + static_cast<long>(record)))
        return U32(record + 8);
    }
    throw std::runtime_error(std::string("no table ") + tag);
  }

 private:
  void Need(std::size_t at, std::size_t n) const {
    if (at + n > bytes_.size()) throw std::runtime_error("truncated font file");
  }
  std::vector<unsigned char> bytes_;
};

// The glyph of a character in a format 4 subtable; 0 (the missing glyph) when none.
std::uint32_t GlyphOf(const FontBytes& f, std::size_t sub, char32_t c) {
  // The header stores the segment count doubled. The end codes start at +14, and a 2-byte pad
  // follows them before the start codes. The deltas and range offsets come next.
  const std::uint32_t segments = f.U16(sub + 6) / 2;
  const std::size_t ends = sub + 14;
  const std::size_t starts = ends + 2 * segments + 2;
  const std::size_t deltas = starts + 2 * segments;
  const std::size_t ranges = deltas + 2 * segments;
  for (std::uint32_t i = 0; i < segments; ++i) {
    // The segments are sorted by end code, so the first whose end reaches `c` is the only
    // candidate. A start above `c` means `c` falls between segments.
    if (c > f.U16(ends + 2 * i)) continue;
    const std::uint32_t start = f.U16(starts + 2 * i);
    if (c < start) return 0;
    const std::uint32_t range = f.U16(ranges + 2 * i);
    // With no range offset the glyph is `c` plus the delta, modulo 65536: for 0x41 with delta
    // 0xFFE3 this gives 0x24.
    if (range == 0) return (c + f.U16(deltas + 2 * i)) & 0xFFFF;
    // The range offset counts bytes from its own slot, so the glyph index entry lies at that slot
    // plus the offset plus two bytes for each code past `start`.
    const std::uint32_t glyph = f.U16(ranges + 2 * i + range + 2 * (c - start));
    return glyph == 0 ? 0 : (glyph + f.U16(deltas + 2 * i)) & 0xFFFF;
  }
  return 0;
}

// The Unicode BMP subtable (platform 3 encoding 1, or platform 0) of format 4.
std::size_t UnicodeSubtable(const FontBytes& f) {
  const std::size_t cmap = f.Table("cmap");
  // Each encoding record is 8 bytes (platform, encoding, a 32-bit subtable offset from the cmap
  // start), following a 4-byte header.
  const std::uint32_t count = f.U16(cmap + 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t record = cmap + 4 + 8 * i;
    const std::uint32_t platform = f.U16(record);
    const std::uint32_t encoding = f.U16(record + 2);
    const std::size_t sub = cmap + f.U32(record + 4);
    // The first matching record whose subtable has format 4 wins; matching records of other
    // formats are passed over.
    if ((platform == 3 && encoding == 1) || platform == 0)
      if (f.U16(sub) == 4) return sub;
  }
  throw std::runtime_error("no Unicode character map");
}

}  // namespace

FaceMeasures::FaceMeasures(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  const FontBytes f(std::move(bytes));
  // The hhea descender is stored as a negative number and is negated, so Descent and InkDescent
  // come out positive. The OS/2 typographic ascender and descender are read at +68 and +70.
  const double unitsPerEm = f.U16(f.Table("head") + 18);
  const std::size_t hhea = f.Table("hhea");
  ascent_ = f.S16(hhea + 4) / unitsPerEm;
  descent_ = -f.S16(hhea + 6) / unitsPerEm;
  const std::size_t os2 = f.Table("OS/2");
  inkAscent_ = f.S16(os2 + 68) / unitsPerEm;
  inkDescent_ = -f.S16(os2 + 70) / unitsPerEm;
  // Each hmtx entry is 4 bytes, an advance then a side bearing, and only `metrics` entries exist.
  const std::uint32_t metrics = f.U16(hhea + 34);
  const std::size_t hmtx = f.Table("hmtx");
  const std::size_t sub = UnicodeSubtable(f);
  for (int byte = 0; byte < 256; ++byte) {
    const std::uint32_t glyph = GlyphOf(f, sub, Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    // Glyphs past the last full metric share its advance.
    const std::uint32_t entry = glyph < metrics ? glyph : metrics - 1;
    advances_[static_cast<std::size_t>(byte)] = f.U16(hmtx + 4 * entry) / unitsPerEm;
  }
}

double FaceMeasures::Width(std::string_view cp1252) const {
  double width = 0;
  // The bytes are read as unsigned char, so codes from 128 to 255 index the table without going
  // negative.
  for (unsigned char c : cp1252) width += advances_[c];
  return width;
}

const FaceMeasures* PrintedFace(std::string_view fontName, bool bold, bool italic) {
  std::string lower;
  // Only ASCII letters are lowered, so "Arial" and "ARIAL" match the same family.
  for (char c : fontName) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  std::string family;
  if (lower == "sans serif" || lower == "arial")
    family = "Sans";
  else if (lower == "courier new")
    family = "Mono";
  else if (lower == "times new roman")
    family = "Serif";
  else
    return nullptr;
  std::string style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
  const std::string file = "Liberation" + family + "-" + style + ".ttf";
  // The cache is keyed by file name. When the constructor throws, the entry stays null, so a later
  // call tries the file again.
  static std::map<std::string, std::unique_ptr<FaceMeasures>> faces;
  auto& face = faces[file];
  if (!face)
    face = std::make_unique<FaceMeasures>(
        std::filesystem::path("/usr/share/fonts/truetype/liberation") / file);
  return face.get();
}

}  // namespace quarvell::test
