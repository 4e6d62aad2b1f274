/*
 * Holds the fixed settings of the twelve schemes, the band colours of the banded schemes and the
 * box list the gradient painter draws, plus the display-depth sentence. Scheme numbers are 1-based
 * throughout. GradientBoxes first fills a table of colours 1..n stepping from `from` towards `to`,
 * then lays out boxes that only index that table.
 */
#include "widgets/background.h"

#include <algorithm>
#include <cmath>

namespace quarvell {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// name, banded, gradient from, gradient to, style, title front, title shadow
const BackgroundScheme kSchemes[12] = {
    {"Fade Blue to Black (Default)", true, {}, {}, GradientStyle::Bands, kWhite, {0, 0, 255}},
    {"Fade Black to Blue", true, {}, {}, GradientStyle::Bands, kWhite, {255, 0, 0}},
    {"Solid Burgundy", true, {}, {}, GradientStyle::Bands, kWhite, {255, 0, 0}},
    {"Solid Green", true, {}, {}, GradientStyle::Bands, {0, 255, 0}, {0, 128, 0}},
    {"Solid Blue", true, {}, {}, GradientStyle::Bands, kWhite, {0, 0, 255}},
    {"Solid Black", true, {}, {}, GradientStyle::Bands, {0, 255, 255}, {0, 128, 128}},
    {"Redskin Blend", true, {}, {}, GradientStyle::Bands, kWhite, {0, 0, 0}},
    {"Raider Swirl", false, {255, 255, 255}, {0, 0, 0}, GradientStyle::Three, kWhite, {0, 0, 0}},
    {"Jet Green", false, {0, 0, 0}, {0, 200, 0}, GradientStyle::Three, kWhite, {0, 128, 0}},
    {"Giant Blue", false, {0, 0, 75}, {0, 0, 255}, GradientStyle::Two, kWhite, {0, 0, 128}},
    {"Bronco Blend", false, {255, 128, 0}, {0, 0, 255}, GradientStyle::Three, kWhite, {0, 0, 128}},
    {"Packer Satin",
     false,
     {0, 75, 75},
     {255, 255, 100},
     GradientStyle::Two,
     kWhite,
     {0, 128, 128}},
};

// The step tables hold 1,502 entries; a larger target keeps the last step count that fits.
constexpr int kMaxSteps = 1500;

// Rounds before clamping, so 255.6 becomes 256 and then 255.
int ClampComponent(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

const BackgroundScheme* FindBackgroundScheme(int scheme) {
  if (scheme < kFirstScheme || scheme > kLastScheme) return nullptr;
  return &kSchemes[scheme - 1];
}

Rgb BandColor(int scheme, int band) {
  // Only schemes 1, 2 and 7 vary by band: scheme 1 fades blue from 255 to 0 down the bands, scheme
  // 2 the reverse, and scheme 7 ramps red. Schemes 3 to 6 are solid, and any other number gives
  // black.
  switch (scheme) {
    case 1:
      return {0, 0, 255 - band};
    case 2:
      return {0, 0, band};
    case 3:
      return {64, 0, 0};
    case 4:
      return {0, 64, 0};
    case 5:
      return {0, 0, 128};
    case 6:
      return {0, 0, 0};
    case 7:
      return {band, 0, 0};
    default:
      return {};
  }
}

std::vector<GradientBox> GradientBoxes(double sw, double sh, Rgb from, Rgb to,
                                       GradientStyle style) {
  // There are at least two steps even on a tiny target, so colours 1 and 2 always exist. For
  // example, sw 125 gives nx 12.
  const int nx = std::clamp(static_cast<int>(sw / 10), 2, kMaxSteps);
  const int ny = std::clamp(static_cast<int>(sh / 10), 2, kMaxSteps);
  const double dx = sw / nx;
  const double dy = std::nearbyint(sh / ny);
  const int hy = ny / 2;

  // Colour k (1..n) of the blend; red and green in double precision, blue in single.
  const int n = style == GradientStyle::Bands ? ny : nx;
  // Colour k is from + (k-1) steps, so colour n stops one step short of `to`. Red from 0 to 200
  // over n = 10 gives 0, 20, ..., 180.
  const double stepR = from.R == to.R ? 0.0 : static_cast<double>(to.R - from.R) / n;
  const double stepG = from.G == to.G ? 0.0 : static_cast<double>(to.G - from.G) / n;
  const float stepB = from.B == to.B ? 0.0f : static_cast<float>(to.B - from.B) / n;
  std::vector<double> red(n + 1), green(n + 1);
  std::vector<float> blue(n + 1);
  red[1] = from.R;
  green[1] = from.G;
  blue[1] = static_cast<float>(from.B);
  for (int k = 2; k <= n; ++k) {
    red[k] = std::max(0.0, red[k - 1] + stepR);
    green[k] = std::max(0.0, green[k - 1] + stepG);
    blue[k] = std::max(0.0f, blue[k - 1] + stepB);
  }
  auto color = [&](int k) {
    return Rgb{ClampComponent(red[k]), ClampComponent(green[k]), ClampComponent(blue[k])};
  };

  std::vector<GradientBox> boxes;
  if (style == GradientStyle::Bands) {
    // Bands start one band height down. With ny 10 (hy 5), rows 1..5 get colours 2, 4, 6, 8, 10
    // and then rows 5..8 get 10, 8, 6, 4, so the blend climbs to colour ny at the middle and falls
    // back.
    for (int i = 1; i <= hy; ++i)
      boxes.push_back({0, dy * i, sw, dy * (i + 1), true, color(2 * i)});
    for (int i = hy; i <= ny - 2; ++i)
      boxes.push_back({0, dy * i, sw, dy * (i + 1), true, color(ny - 2 * (i - hy))});
    return boxes;
  }
  // Both box styles start with a filled block two columns wide in colour 1. Then come nx outlines
  // rising through the colours and nx falling back.
  boxes.push_back({0, 0, 2 * dx, sh, true, color(1)});
  if (style == GradientStyle::Two) {
    // In the Two style, the first run keeps its left edge at dx and widens rightward. The second
    // run keeps its right edge at dx·(nx+1) while its left edge moves right.
    for (int i = 1; i <= nx; ++i) boxes.push_back({dx, 0, dx * (i + 1), sh, false, color(i)});
    for (int i = 1; i <= nx; ++i)
      boxes.push_back({dx * i, 0, dx * (nx + 1), sh, false, color(nx + 1 - i)});
  } else {
    // In the Three style, the first run keeps its right edge at 2·dx. The second run keeps its
    // left edge at dx·nx.
    for (int i = 1; i <= nx; ++i) boxes.push_back({dx * i, 0, 2 * dx, sh, false, color(i)});
    for (int i = 1; i <= nx; ++i)
      boxes.push_back({dx * nx, 0, dx * (i + 1), sh, false, color(nx + 1 - i)});
  }
  return boxes;
}

std::string DisplayDepthText(double colorCount) {
  // These are exact comparisons, so any other count, such as 16, gets the 32-bit sentence.
  if (colorCount == 256) return "Your display is set to 8 bit or 256 colors.";
  if (colorCount == 65536) return "Your display is set to 16 bit or 65,536 colors.";
  if (colorCount == 16777216) return "Your display is set to 24 bit or 16,777,216 colors.";
  return "Your display is set to 32 bit color.";
}

}  // namespace quarvell
