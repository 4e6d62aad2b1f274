#pragma once
// The chart of the graph windows (the NFL graphs, the player graphs): two series of 21 points
// drawn as bars or lines under a title, over a value axis from 0 and a point axis with an
// optional label under each point, with a key naming the two series. The windows drive it
// through numbered members, as they drove the old chart control:
//
//   chart.AutoAdvance(1);                        // once: each PointValue fills the next point
//   chart.ChartReset(1);                         // the values (and, with 2, colours and labels)
//   for (...) chart.PointValue(wins);            // 21 values of series 1, then 21 of series 2
//   chart.SeriesSelect(1); chart.SeriesColor(9); // palette numbers
//   chart.ChartKind(kChartBar);
//   ... Draw() on the widget shows what was fed.
//
// This is its data and the rules of its layout; the widget (widgets/ui/chart_widget.h) draws it.

#include <array>
#include <string>
#include <vector>

namespace quarvell {

inline constexpr int kChartSeries = 2;
inline constexpr int kChartPoints = 21;

// ChartKind values.
inline constexpr int kChartBar = 4;
inline constexpr int kChartLine = 6;

struct ChartColor {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  bool operator==(const ChartColor&) const = default;
};

// The colour of a palette number 0..15 (the 16 colours of the old screens, 9 blue, 10 green,
// 12 red, 15 white; the green darkened so that a line of it reads on white). Other numbers
// are black.
ChartColor PaletteColor(int number);

// The colour the chart draws palette number `number` in on its white ground: the palette
// colour, darkened where it is too light to stand out on white (white becomes a dark grey,
// yellow an olive, cyan a teal, light grey a darker grey); the others as they are.
ChartColor DrawnColor(int number);

class ChartData {
 public:
  // The title over the chart.
  void ChartTitle(std::string title) { title_ = std::move(title); }
  const std::string& ChartTitle() const { return title_; }

  // 1: each PointValue fills the next point (series 1 points 1..21, then series 2) and each
  // PointLabel labels the next point; 0: they write the current point again.
  void AutoAdvance(int on) { autoAdvance_ = on != 0; }

  // 1: every value 0 and the next value goes to point 1 of series 1. 2: the series colours
  // back to 9 and 12 and the point labels cleared.
  void ChartReset(int what);

  void PointValue(double value);
  void PointLabel(std::string label);

  // The series (1 or 2) that SeriesColor colours.
  void SeriesSelect(int series);
  void SeriesColor(int paletteNumber);

  // kChartBar or kChartLine; any other kind draws as bars.
  void ChartKind(int kind) { kind_ = kind; }
  int ChartKind() const { return kind_; }
  // Kept as written; the drawing is the same for every style.
  void ChartStyle(int style) { style_ = style; }
  int ChartStyle() const { return style_; }

  // The top of the value axis; 0 (as at first) lets the chart choose it from the values.
  void AxisMax(double top) { axisMax_ = top; }
  double AxisMax() const { return axisMax_; }
  // The number of steps of a value axis with its top set; 0 means 10.
  void AxisTicks(int ticks) { axisTicks_ = ticks; }
  int AxisTicks() const { return axisTicks_; }

  // The axis titles and the key's texts.
  std::string BottomTitle = "Week Number";
  std::string LeftTitle;
  std::array<std::string, kChartSeries> KeyText = {"Wins", "Losses"};

  // Series 1 or 2, point 1..21; 0 outside.
  double Value(int series, int point) const;
  // The 21 values of a series.
  std::array<double, kChartPoints> Values(int series) const;
  // The labels written since the last reset of the labels, point 1 first.
  const std::vector<std::string>& Labels() const { return labels_; }
  // The label drawn under point 1..21: the label written for it; on a chart whose labels are
  // not written, the point's number, so that every kind shows its weeks.
  std::string ShownLabel(int point) const;
  // The palette number of series 1 or 2.
  int ColorOf(int series) const;

 private:
  std::string title_;
  bool autoAdvance_ = false;
  std::array<std::array<double, kChartPoints>, kChartSeries> values_{};
  int nextValue_ = 0;  // 0..41: series * 21 + point
  std::vector<std::string> labels_;
  std::array<int, kChartSeries> colors_ = {9, 12};
  int selected_ = 0;
  int kind_ = kChartBar;
  int style_ = 0;
  double axisMax_ = 0;
  int axisTicks_ = 0;
};

// The value axis: from 0 to Top in steps of Step.
struct ValueAxis {
  double Top = 1;
  double Step = 1;
  int Steps() const;
};

// The axis of the chart: its set top in AxisTicks steps, else a round top above the largest
// value in steps of 1, 2 or 5 times a power of ten (whole steps when every value is whole),
// at most 10 of them.
ValueAxis ChooseValueAxis(const ChartData& chart);

// The text beside a line of the axis: whole numbers on an axis of whole steps, else up to two
// decimals without a bare point ("0", "0.05", "1").
std::string AxisLabel(double value, const ValueAxis& axis);

// Where things stand across the plot, as fractions of its width from its left edge: the
// middle of point p (1..21), and the left and right edges of series s's bar at point p (the
// two bars side by side, filling the middle 70% of the point's share).
double PointCentre(int point);
struct Span {
  double Left = 0;
  double Right = 0;
};
Span BarSpan(int series, int point);

// How high a value stands on the axis, as a fraction of the plot's height from its bottom
// (0 below 0, 1 above the top).
double ValueHeight(double value, const ValueAxis& axis);

}  // namespace quarvell
