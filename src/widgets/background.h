#pragma once
// The main window's twelve background schemes and the two-colour gradient painter's boxes.
// Pure geometry and colours: the window layer draws what these return.

#include <string>
#include <vector>

namespace quarvell {

struct Rgb {
  int R = 0, G = 0, B = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Style of the gradient painter: mirrored horizontal bands, or one of the two kinds of nested
// box outlines.
enum class GradientStyle { Bands = -1, Two = 2, Three = 3 };

constexpr int kFirstScheme = 1;
constexpr int kLastScheme = 12;
constexpr int kLastPlainScheme = 6;  // schemes 1..6 serve every display

struct BackgroundScheme {
  const char* Name;  // the background dialog's caption of the scheme
  bool Banded;       // 256 horizontal bands; otherwise the gradient painter
  Rgb GradientFrom;  // gradient schemes only
  Rgb GradientTo;
  GradientStyle Style;
  Rgb TitleFront;   // Label1(1)
  Rgb TitleShadow;  // Label1(0)
};

// The scheme 1..12, or nullptr for any other number (which paints nothing).
const BackgroundScheme* FindBackgroundScheme(int scheme);

// The colour of band i (0..255 from the top) of a banded scheme 1..7.
Rgb BandColor(int scheme, int band);

// One box of the gradient painter, in the target's scale units.
struct GradientBox {
  double X1, Y1, X2, Y2;
  bool Filled;  // otherwise an outline in the target's pen
  Rgb Color;
};

// The boxes, in drawing order, that fill a target of scale width `sw` and height `sh` with
// a blend from `from` to `to`.
std::vector<GradientBox> GradientBoxes(double sw, double sh, Rgb from, Rgb to, GradientStyle style);

// The background dialog's text for a colour count.
std::string DisplayDepthText(double colorCount);

}  // namespace quarvell
