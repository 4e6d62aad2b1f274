#include "widgets/ui/chart_widget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

class ChartWidgetTest : public ::testing::Test {
 protected:
  ChartWidgetTest() {
    chart.resize(640, 320);
    chart.ChartTitle("1996 NFL League Data");
    chart.AutoAdvance(1);
    for (int i = 0; i < 42; ++i) chart.PointValue(i % 15);
    chart.ChartAction(kChartDraw);
  }

  // Runs a chart action from the event loop, answering the box it may show.
  test::WindowDriver::RunResult Act(int action, std::vector<test::Step> then = {}) {
    std::vector<test::Step> steps = {driver.Act([&, action] { done = chart.ChartAction(action); })};
    steps.insert(steps.end(), then.begin(), then.end());
    return driver.Run(steps);
  }

  test::TempFolder folder;
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};
  ChartWidget chart{printer};
  test::WindowDriver driver;
  bool done = false;
};

TEST_F(ChartWidgetTest, ShowsWhatWasFedOnlyWhenDrawn) {
  EXPECT_EQ(chart.Shown().Value(2, 21), 41 % 15);
  chart.ChartReset(1);
  chart.PointValue(99);
  chart.ChartKind(kChartLine);
  EXPECT_EQ(chart.Shown().Value(1, 1), 0);
  EXPECT_EQ(chart.Shown().ChartKind(), kChartBar);
  chart.ChartAction(kChartDraw);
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
  ChartWidget fresh{printer};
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
  fresh.ChartAction(kChartDraw);
  EXPECT_TRUE(fresh.Drawn());
  EXPECT_TRUE(colours(fresh.Picture(1)).contains(0x646464));
}

TEST_F(ChartWidgetTest, PrintsOnePageAcrossThePrintableWidth) {
  const auto run = Act(kChartPrint);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_TRUE(done);
  // 8 inches at 200 dots an inch; half as high as wide, as on screen.
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "picture 0,0 11520,5760 1600x800\n"
            "end\n");
  device->Clear();
  printer.SetOrientation(PrinterOrientation::Landscape);
  chart.resize(400, 400);  // too high for the page's width: as high as the page
  ASSERT_TRUE(Act(kChartPrint).Ok);
  EXPECT_EQ(device->Lines()[1], "picture 0,0 11520,11520 1600x1600");
}

TEST_F(ChartWidgetTest, AFailedPrintoutShowsThePrintingBox) {
  device->FailOnBegin("No printer is available");
  const auto run = Act(kChartPrint, {driver.ExpectBox("Unable To Print, Please Check Your Printer",
                                                      "No printer is available"),
                                     driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_FALSE(done);
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_FALSE(printer.JobStarted());
}

TEST_F(ChartWidgetTest, WritesTheBitmapWholeOrShowsWhyNot) {
  chart.BitmapFile = folder / "PlayerGraph.bmp";
  ASSERT_TRUE(Act(kChartBitmap).Ok);
  EXPECT_TRUE(done);
  const std::string bytes = folder.Read("PlayerGraph.bmp");
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  QImage read;
  ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<int>(bytes.size()), "BMP"));
  EXPECT_EQ(read.size(), QSize(640, 320));

  chart.BitmapFile = folder / "missing" / "PlayerGraph.bmp";
  const auto run = Act(kChartBitmap, {driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_FALSE(done);
  EXPECT_FALSE(fs::exists(chart.BitmapFile));
}

}  // namespace
}  // namespace quarvell
