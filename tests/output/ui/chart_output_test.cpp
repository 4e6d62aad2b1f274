/*
 * Tests printing a chart widget and saving it as a bitmap. The fixture draws a 640 by 320 chart
 * once. Act runs one output call as a driver step in the event loop, so a box it opens can be
 * checked and answered by the steps passed after it, and it stores the call's result in done.
 * Print and Bitmap only wrap the two output calls so each test can pick one.
 */
#include "output/ui/chart_output.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/printer.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"
#include "widgets/ui/chart_widget.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

class ChartOutputTest : public ::testing::Test {
 protected:
  ChartOutputTest() {
    chart.resize(640, 320);
    chart.ChartTitle("1996 NFL League Data");
    chart.AutoAdvance(1);
    // The 42 values cycle from 0 to 14.
    for (int i = 0; i < 42; ++i) chart.PointValue(i % 15);
    chart.Draw();
  }

  // Runs an output from the event loop, answering the box it may show.
  test::WindowDriver::RunResult Act(std::function<bool()> output,
                                    std::vector<test::Step> then = {}) {
    // The step runs during Run, and done takes the output's return value, so it stays false when
    // the output reports failure.
    std::vector<test::Step> steps = {driver.Act([&, output] { done = output(); })};
    steps.insert(steps.end(), then.begin(), then.end());
    return driver.Run(steps);
  }
  std::function<bool()> Print() {
    return [this] { return PrintChart(chart, printer, "NFL Graphs"); };
  }
  std::function<bool()> Bitmap(fs::path file) {
    return [this, file] { return WriteChartBitmap(chart, file); };
  }

  test::TempFolder folder;
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};
  ChartWidget chart;
  test::WindowDriver driver;
  bool done = false;
};

TEST_F(ChartOutputTest, PrintsOnePageAcrossThePrintableWidth) {
  const auto run = Act(Print());
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  // In the expected picture, 11520 twips at 1440 an inch is 8 inches, which gives 1600 dots
  // across. The 2:1 widget then takes 5760 twips and 800 dots of height.
  EXPECT_TRUE(done);
  // 8 inches at 200 dots an inch; half as high as wide, as on screen.
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "picture 0,0 11520,5760 1600x800\n"
            "end\n");
  // The job name passed to PrintChart reaches the device with the program's name in front.
  EXPECT_EQ(device->JobName(), "Quarvell - NFL Graphs");
  device->Clear();
  printer.SetOrientation(PrinterOrientation::Landscape);
  chart.resize(400, 400);  // too high for the page's width: as high as the page
  ASSERT_TRUE(Act(Print()).Ok);
  // The square picture is as high as the landscape page, 11520 twips, and just as wide. Lines()[1]
  // is the line after begin.
  EXPECT_EQ(device->Lines()[1], "picture 0,0 11520,11520 1600x1600");
}

TEST_F(ChartOutputTest, AFailedPrintoutShowsThePrintingBox) {
  // The job fails at its start: the box shows the device's text, nothing is logged, no job stays
  // open and done stays false.
  device->FailOnBegin("No printer is available");
  const auto run = Act(Print(), {driver.ExpectBox("Unable To Print, Please Check Your Printer",
                                                  "No printer is available"),
                                 driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_FALSE(done);
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_FALSE(printer.JobStarted());
}

TEST_F(ChartOutputTest, WritesTheBitmapWholeOrShowsWhyNot) {
  ASSERT_TRUE(Act(Bitmap(folder / "PlayerGraph.bmp")).Ok);
  EXPECT_TRUE(done);
  const std::string bytes = folder.Read("PlayerGraph.bmp");
  // The file starts with the BMP signature and decodes to the widget's own 640 by 320 size, not
  // the printed size.
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  QImage read;
  ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<int>(bytes.size()), "BMP"));
  EXPECT_EQ(read.size(), QSize(640, 320));

  // The parent folder is absent, so the write fails; the box it opens is answered, done is false
  // and no file is left.
  const fs::path missing = folder / "missing" / "PlayerGraph.bmp";
  const auto run = Act(Bitmap(missing), {driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  EXPECT_FALSE(done);
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace quarvell
