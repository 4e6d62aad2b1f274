#include "widgets/ui/chart_widget.h"

#include <gtest/gtest.h>

#include <set>

namespace quarvell {
namespace {

class ChartWidgetTest : public ::testing::Test {
 protected:
  ChartWidgetTest() {
    chart.resize(640, 320);
    chart.ChartTitle("1996 NFL League Data");
    chart.AutoAdvance(1);
    for (int i = 0; i < 42; ++i) chart.PointValue(i % 15);
    chart.Draw();
  }

  ChartWidget chart;
};

TEST_F(ChartWidgetTest, ShowsWhatWasFedOnlyWhenDrawn) {
  EXPECT_EQ(chart.Shown().Value(2, 21), 41 % 15);
  chart.ChartReset(1);
  chart.PointValue(99);
  chart.ChartKind(kChartLine);
  EXPECT_EQ(chart.Shown().Value(1, 1), 0);
  EXPECT_EQ(chart.Shown().ChartKind(), kChartBar);
  chart.Draw();
  EXPECT_EQ(chart.Shown().Value(1, 1), 99);
  EXPECT_EQ(chart.Shown().Value(2, 21), 0);
  EXPECT_EQ(chart.Shown().ChartKind(), kChartLine);
  // The picture is the chart at the scale asked for.
  const QImage picture = chart.Picture(2);
  EXPECT_EQ(picture.size(), QSize(1280, 640));
  EXPECT_EQ(picture.pixelColor(4, 4), QColor(Qt::white));
}

// Until its first drawing a chart shows its white ground alone, whatever was written to it;
// drawn, a series of white (15) stands out in grey.
TEST_F(ChartWidgetTest, NothingShownBeforeTheFirstDrawing) {
  ChartWidget fresh;
  fresh.resize(320, 160);
  fresh.AutoAdvance(1);
  for (int i = 0; i < 42; ++i) fresh.PointValue(10);
  fresh.SeriesSelect(1);
  fresh.SeriesColor(15);
  const auto colours = [](const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = 2; x < image.width() - 2; ++x) seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return seen;
  };
  EXPECT_FALSE(fresh.Drawn());
  EXPECT_EQ(colours(fresh.Picture(1)), (std::set<QRgb>{0xFFFFFF}));
  fresh.Draw();
  EXPECT_TRUE(fresh.Drawn());
  EXPECT_TRUE(colours(fresh.Picture(1)).contains(0x646464));
}

}  // namespace
}  // namespace quarvell
