#include "widgets/chart.h"

#include <gtest/gtest.h>

namespace quarvell {
namespace {

TEST(ChartData, AutoAdvancedValuesFillSeriesOneThenTwo) {
  ChartData chart;
  chart.AutoAdvance(1);
  chart.ChartReset(1);
  for (int i = 1; i <= 43; ++i) chart.PointValue(i);  // the 43rd has no point
  EXPECT_EQ(chart.Value(1, 1), 1);
  EXPECT_EQ(chart.Value(1, 21), 21);
  EXPECT_EQ(chart.Value(2, 1), 22);
  EXPECT_EQ(chart.Value(2, 21), 42);
  EXPECT_EQ(chart.Value(3, 1), 0);
  EXPECT_EQ(chart.Value(1, 22), 0);
  // A reset of the values starts again at point 1 of series 1 and keeps colours and labels.
  chart.SeriesSelect(1);
  chart.SeriesColor(10);
  chart.PointLabel("1");
  chart.ChartReset(1);
  EXPECT_EQ(chart.Values(1), (std::array<double, kChartPoints>{}));
  chart.PointValue(7);
  EXPECT_EQ(chart.Value(1, 1), 7);
  EXPECT_EQ(chart.ColorOf(1), 10);
  EXPECT_EQ(chart.Labels().size(), 1u);
  // A reset of the looks: colours 9 and 12 again, no labels; the values stay.
  chart.ChartReset(2);
  EXPECT_EQ(chart.ColorOf(1), 9);
  EXPECT_EQ(chart.ColorOf(2), 12);
  EXPECT_TRUE(chart.Labels().empty());
  EXPECT_EQ(chart.Value(1, 1), 7);
}

// Points are numbered 1 to 21 while no label is written; written labels replace the numbers,
// and a reset of the looks brings the numbers back.
TEST(ChartData, ShownLabelsNumberThePointsOfAChartWithoutLabels) {
  ChartData chart;
  EXPECT_EQ(chart.ShownLabel(1), "1");
  EXPECT_EQ(chart.ShownLabel(21), "21");
  EXPECT_EQ(chart.ShownLabel(0), "");
  EXPECT_EQ(chart.ShownLabel(22), "");
  chart.AutoAdvance(1);
  chart.PointLabel("W1");
  chart.PointLabel("W2");
  EXPECT_EQ(chart.ShownLabel(2), "W2");
  EXPECT_EQ(chart.ShownLabel(3), "");
  chart.ChartReset(2);
  EXPECT_EQ(chart.ShownLabel(2), "2");
}

TEST(ChartData, WithoutAutoAdvanceWritesRepeatTheCurrentPoint) {
  ChartData chart;
  chart.PointValue(3);
  chart.PointValue(5);
  chart.PointLabel("a");
  chart.PointLabel("b");
  EXPECT_EQ(chart.Value(1, 1), 5);
  EXPECT_EQ(chart.Value(1, 2), 0);
  EXPECT_EQ(chart.Labels(), std::vector<std::string>{"b"});
}

TEST(ChartData, LabelsSelectionAndKinds) {
  ChartData chart;
  chart.AutoAdvance(1);
  for (int week = 1; week <= 22; ++week) chart.PointLabel(std::to_string(week));
  ASSERT_EQ(chart.Labels().size(), 21u);
  EXPECT_EQ(chart.Labels().back(), "21");
  chart.SeriesSelect(2);
  chart.SeriesColor(15);
  chart.SeriesSelect(3);  // no such series: series 2 stays selected
  chart.SeriesColor(10);
  EXPECT_EQ(chart.ColorOf(1), 9);
  EXPECT_EQ(chart.ColorOf(2), 10);
  chart.ChartKind(kChartLine);
  chart.ChartStyle(1);
  EXPECT_EQ(chart.ChartKind(), 6);
  EXPECT_EQ(chart.ChartStyle(), 1);
}

TEST(PaletteColor, TheNumbersTheWindowsUse) {
  EXPECT_EQ(PaletteColor(9), (ChartColor{0, 0, 255}));
  EXPECT_EQ(PaletteColor(12), (ChartColor{255, 0, 0}));
  EXPECT_EQ(PaletteColor(15), (ChartColor{255, 255, 255}));
  // The line green is dark enough to read on white.
  EXPECT_LT(PaletteColor(10).Green, 200);
  EXPECT_EQ(PaletteColor(10).Red, 0);
  EXPECT_EQ(PaletteColor(16), ChartColor{});
}

TEST(DrawnColor, ColoursTooLightForTheWhiteGroundAreDarkened) {
  for (int n : {0, 9, 10, 12}) EXPECT_EQ(DrawnColor(n), PaletteColor(n)) << n;
  EXPECT_EQ(DrawnColor(15), (ChartColor{100, 100, 100}));  // the player graphs' bars
  for (int n : {7, 11, 14}) {
    const ChartColor c = DrawnColor(n);
    EXPECT_LE(0.299 * c.Red + 0.587 * c.Green + 0.114 * c.Blue, 100.5) << n;
  }
  // The hue stays: yellow is still as red as green, without blue.
  EXPECT_EQ(DrawnColor(14).Red, DrawnColor(14).Green);
  EXPECT_EQ(DrawnColor(14).Blue, 0);
}

TEST(ChooseValueAxis, FromZeroToARoundTop) {
  struct Case {
    double largest;
    double top, step;
  };
  const Case cases[] = {
      {0, 5, 1},   {1, 1, 1},      {3, 3, 1},          {13, 14, 2},       {15, 16, 2}, {10, 10, 1},
      {47, 50, 5}, {251, 300, 50}, {0.45, 0.45, 0.05}, {0.47, 0.5, 0.05}, {7.5, 8, 1},
  };
  for (const Case& c : cases) {
    ChartData chart;
    chart.AutoAdvance(1);
    chart.PointValue(0);
    chart.PointValue(c.largest);
    const ValueAxis axis = ChooseValueAxis(chart);
    EXPECT_DOUBLE_EQ(axis.Top, c.top) << c.largest;
    EXPECT_NEAR(axis.Step, c.step, 1e-12) << c.largest;
    EXPECT_LE(axis.Steps(), 10) << c.largest;
  }
  // A top that was set, in its ticks.
  ChartData set;
  set.AxisMax(120.0);
  set.AxisTicks(12);
  set.PointValue(300);
  EXPECT_DOUBLE_EQ(ChooseValueAxis(set).Top, 120);
  EXPECT_DOUBLE_EQ(ChooseValueAxis(set).Step, 10);
  EXPECT_DOUBLE_EQ(ValueHeight(300, ChooseValueAxis(set)), 1);
  EXPECT_DOUBLE_EQ(ValueHeight(60, ChooseValueAxis(set)), 0.5);
}

TEST(AxisLabel, WholeOnWholeStepsAndNoBarePoint) {
  const ValueAxis whole{10, 2};
  const ValueAxis fine{0.5, 0.05};
  EXPECT_EQ(AxisLabel(4, whole), "4");
  EXPECT_EQ(AxisLabel(0, fine), "0");
  EXPECT_EQ(AxisLabel(0.05, fine), "0.05");
  EXPECT_EQ(AxisLabel(0.5, fine), "0.5");
  EXPECT_EQ(AxisLabel(1, ValueAxis{8, 0.5}), "1");
}

TEST(ChartLayout, BarsSideBySideInTheMiddleOfTheirPoint) {
  EXPECT_DOUBLE_EQ(PointCentre(1), 0.5 / 21);
  EXPECT_DOUBLE_EQ(PointCentre(21), 20.5 / 21);
  for (int point = 1; point <= kChartPoints; ++point) {
    const Span wins = BarSpan(1, point);
    const Span losses = BarSpan(2, point);
    EXPECT_DOUBLE_EQ(wins.Right, losses.Left);
    EXPECT_NEAR((wins.Left + losses.Right) / 2, PointCentre(point), 1e-12);
    EXPECT_GT(wins.Left, (point - 1) / 21.0);
    EXPECT_LT(losses.Right, point / 21.0);
  }
}

}  // namespace
}  // namespace quarvell
