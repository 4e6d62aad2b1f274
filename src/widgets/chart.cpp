/*
 * Collects what the graph windows feed through numbered setters: values fill a 2×21 table through
 * one running slot counter, labels fill a list that may stay shorter than 21, and colours stay
 * palette numbers until PaletteColor or DrawnColor resolves them. The free functions turn this
 * into layout, choosing the value axis and placing points, bars and heights as fractions of the
 * plot.
 */
#include "widgets/chart.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"

namespace quarvell {
namespace {

constexpr std::array<ChartColor, 16> kPalette = {{
    {0, 0, 0},        // 0 black
    {0, 0, 128},      // 1 dark blue
    {0, 128, 0},      // 2 dark green
    {0, 128, 128},    // 3 dark cyan
    {128, 0, 0},      // 4 dark red
    {128, 0, 128},    // 5 dark magenta
    {128, 128, 0},    // 6 dark yellow
    {192, 192, 192},  // 7 light grey
    {128, 128, 128},  // 8 dark grey
    {0, 0, 255},      // 9 blue
    {0, 170, 0},      // 10 green, darkened to read on white
    {0, 255, 255},    // 11 cyan
    {255, 0, 0},      // 12 red
    {255, 0, 255},    // 13 magenta
    {255, 255, 0},    // 14 yellow
    {255, 255, 255},  // 15 white
}};

constexpr double kBarShare = 0.7;  // the part of a point's width its two bars fill

bool IsWhole(double v) { return std::fabs(v - std::round(v)) < 1e-9; }

}  // namespace

ChartColor PaletteColor(int number) {
  if (number < 0 || number >= static_cast<int>(kPalette.size())) return {};
  return kPalette[static_cast<std::size_t>(number)];
}

void ChartData::ChartReset(int what) {
  // Any other number changes nothing. Reset 1 keeps labels and colours, and reset 2 keeps values.
  if (what == 1) {
    values_ = {};
    nextValue_ = 0;
  } else if (what == 2) {
    colors_ = {9, 12};
    labels_.clear();
  }
}

std::string ChartData::ShownLabel(int point) const {
  if (point < 1 || point > kChartPoints) return {};
  // Once some labels are written, points past the last one show an empty label, not their number.
  if (labels_.empty()) return std::to_string(point);
  return static_cast<std::size_t>(point) <= labels_.size()
             ? labels_[static_cast<std::size_t>(point - 1)]
             : std::string();
}

void ChartData::PointValue(double value) {
  if (nextValue_ >= kChartSeries * kChartPoints) return;  // beyond the last point
  // The slot counter runs 0..41 across both series. For example, slot 25 is series 2, point 5.
  values_[static_cast<std::size_t>(nextValue_ / kChartPoints)]
         [static_cast<std::size_t>(nextValue_ % kChartPoints)] = value;
  if (autoAdvance_) ++nextValue_;
}

void ChartData::PointLabel(std::string label) {
  // Once 21 labels exist, even an overwrite without auto-advance is refused. With no labels yet, a
  // label is appended either way.
  if (labels_.size() >= static_cast<std::size_t>(kChartPoints)) return;
  if (autoAdvance_ || labels_.empty())
    labels_.push_back(std::move(label));
  else
    labels_.back() = std::move(label);
}

void ChartData::SeriesSelect(int series) {
  if (series >= 1 && series <= kChartSeries) selected_ = series - 1;
}

void ChartData::SeriesColor(int paletteNumber) {
  // There is no range check here. A number outside 0..15 is kept and draws black through
  // PaletteColor.
  colors_[static_cast<std::size_t>(selected_)] = paletteNumber;
}

ChartColor DrawnColor(int number) {
  const ChartColor c = PaletteColor(number);
  // Perceived lightness 0..255; above kLightest a colour fades into the white ground, so it is
  // scaled down to kDrawnLightness, keeping its hue.
  constexpr double kLightest = 160, kDrawnLightness = 100;
  // White, with lightness 255, scales by 100/255 to (100,100,100). Yellow, at about 226, becomes
  // (113,113,0). Green 10, at about 100, stays as it is.
  const double lightness = 0.299 * c.Red + 0.587 * c.Green + 0.114 * c.Blue;
  if (lightness <= kLightest) return c;
  const double scale = kDrawnLightness / lightness;
  const auto dim = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  return {dim(c.Red), dim(c.Green), dim(c.Blue)};
}

double ChartData::Value(int series, int point) const {
  if (series < 1 || series > kChartSeries || point < 1 || point > kChartPoints) return 0;
  return values_[static_cast<std::size_t>(series - 1)][static_cast<std::size_t>(point - 1)];
}

std::array<double, kChartPoints> ChartData::Values(int series) const {
  if (series < 1 || series > kChartSeries) return {};
  return values_[static_cast<std::size_t>(series - 1)];
}

int ChartData::ColorOf(int series) const {
  if (series < 1 || series > kChartSeries) return 0;
  return colors_[static_cast<std::size_t>(series - 1)];
}

int ValueAxis::Steps() const {
  return Step > 0 ? std::max(1, static_cast<int>(std::lround(Top / Step))) : 1;
}

ValueAxis ChooseValueAxis(const ChartData& chart) {
  if (chart.AxisMax() > 0) {
    // A tick count of 0 or below means 10, so a top of 20 gives a step of 2.
    const int ticks = chart.AxisTicks() > 0 ? chart.AxisTicks() : 10;
    return {chart.AxisMax(), chart.AxisMax() / ticks};
  }
  double largest = 0;
  bool whole = true;
  for (int s = 1; s <= kChartSeries; ++s)
    for (double v : chart.Values(s)) {
      largest = std::max(largest, v);
      whole = whole && IsWhole(v);
    }
  if (largest <= 0) return {5, 1};
  // A step of 1, 2 or 5 times a power of ten giving at most 10 steps.
  const double magnitude = std::pow(10.0, std::floor(std::log10(largest / 10)));
  double step = magnitude;
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * magnitude;
    if (largest / step <= 10) break;
  }
  // Values that are all whole never get a fractional step. For example, a largest value of 3 would
  // step by 0.5, which rises to 1.
  if (whole) step = std::max(step, 1.0);
  // The 1e-9 keeps an exact multiple from rising a step, so a largest value of 40 with a step of 5
  // stays at a top of 40.
  const double top = std::ceil(largest / step - 1e-9) * step;
  return {top, step};
}

double PointCentre(int point) { return (point - 0.5) / kChartPoints; }

Span BarSpan(int series, int point) {
  const double share = 1.0 / kChartPoints;
  const double barWidth = share * kBarShare / kChartSeries;
  // A point's share is 1/21. Its bars start after a 15% margin and are each 35% wide, so series 1
  // covers 15–50% of the share and series 2 covers 50–85%.
  const double left = (point - 1) * share + share * (1 - kBarShare) / 2 + (series - 1) * barWidth;
  return {left, left + barWidth};
}

double ValueHeight(double value, const ValueAxis& axis) {
  if (axis.Top <= 0) return 0;
  return std::clamp(value / axis.Top, 0.0, 1.0);
}

std::string AxisLabel(double value, const ValueAxis& axis) {
  // This is judged from the step, not the value, so 1 on an axis with 0.5 steps uses the decimal
  // pattern.
  const bool whole = std::fabs(axis.Step - std::round(axis.Step)) < 1e-9;
  std::string text = FormatNumber(value, whole ? "0" : "0.##");
  // The pattern keeps its point on a whole value ("2."); an axis reads "2".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace quarvell
