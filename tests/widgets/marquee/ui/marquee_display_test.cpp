#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <set>

#include "platform/cp1252.h"
#include "widgets/marquee/ui/lamp_font.h"
#include "widgets/marquee/ui/lamp_painter.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/marquee/ui/marquee_operations.h"

namespace quarvell {
namespace {

// The About box's picture box on a 96-dpi screen.
constexpr QSize kAboutPanel(547, 34);

class ManualTicks : public ::testing::Test {
 protected:
  void SetUp() override { MarqoElectronicDisplay::SetManualTicks(true); }
  void TearDown() override { MarqoElectronicDisplay::SetManualTicks(false); }

  static void DeliverNotices() { QCoreApplication::sendPostedEvents(); }
  // Ticks until the display has called its host `count` times (or the limit).
  static void TickUntil(MarqoElectronicDisplay& display, const int& calls, int count,
                        int limit = 50000) {
    for (int i = 0; i < limit && calls < count; ++i) {
      display.Tick();
      DeliverNotices();
    }
  }
};

TEST(LampFont, EveryCharacterOfANameShows) {
  for (int byte = 0x21; byte <= 0xFF; ++byte) {
    if (byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
        byte == 0x9D || byte == 0xA0 || byte == 0xAD)
      continue;  // no character, or one that draws nothing (the no-break blank, the soft hyphen)
    const LampImage lamps = RenderLampText(std::string(1, static_cast<char>(byte)), 10);
    EXPECT_GT(lamps.LitCount(), 0)
        << "byte " << byte << " " << Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
  }
}

TEST(LampFont, LettersAndDigitsAreTellApartAndSitOnOneLine) {
  const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::set<std::vector<bool>> shapes;
  for (char ch : characters) {
    const LampImage lamps = RenderLampText(std::string(1, ch), 10);
    std::vector<bool> shape;
    for (int r = 0; r < lamps.Rows(); ++r)
      for (int c = 0; c < lamps.Columns(); ++c) shape.push_back(lamps.Lit(r, c));
    shape.push_back(lamps.Columns() > 100);  // keep widths apart
    shapes.insert(shape);
  }
  EXPECT_EQ(shapes.size(), characters.size());

  // Capitals stand on the same baseline, under the accent row; descenders go below it.
  const LampImage name = RenderLampText("Delta", 10);
  const LampImage descender = RenderLampText("gy", 10);
  auto lowest = [](const LampImage& l) {
    int low = -1;
    for (int r = 0; r < l.Rows(); ++r)
      for (int c = 0; c < l.Columns(); ++c)
        if (l.Lit(r, c)) low = r;
    return low;
  };
  EXPECT_EQ(lowest(name), 7);
  EXPECT_GT(lowest(descender), 7);
  EXPECT_LT(lowest(descender), 10);
  const LampImage accent = RenderLampText("\xC9", 10);  // a capital E with an accent
  bool top = false;
  for (int c = 0; c < accent.Columns(); ++c) top = top || accent.Lit(0, c);
  EXPECT_TRUE(top);
}

TEST(LampLayout, WholePixelCellsFillTheWidth) {
  const LampLayout about = LayOutLamps(kAboutPanel, 10);
  EXPECT_EQ(about.Pitch, 3);
  EXPECT_EQ(about.Columns, 182);
  EXPECT_EQ(about.Origin, QPoint(0, 2));
  const LampLayout tall = LayOutLamps(QSize(600, 85), 10);
  EXPECT_EQ(tall.Pitch, 8);
  EXPECT_EQ(tall.Columns, 75);
  EXPECT_EQ(LayOutLamps(QSize(0, 0), 10).Columns, 1);
}

TEST(LampPainter, RoundLampsOnThePanelAndTheGridWhenShown) {
  LampImage frame(10, 182);
  frame.Set(4, 10);
  LampPainter painter;
  auto paint = [&](bool grid, int ratio) {
    QImage image(kAboutPanel * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    painter.Paint(p, kAboutPanel, ratio, frame, {0, 255, 255}, {0, 0, 128}, grid);
    p.end();
    image.setDevicePixelRatio(1);
    return image;
  };
  const QImage withGrid = paint(true, 1), without = paint(false, 1);
  // Lamp (4, 10) has its cell at x 30..32, y 14..16: its centre is the lamp colour, its corner
  // only partly lit.
  EXPECT_EQ(withGrid.pixelColor(31, 15), QColor(0, 255, 255));
  EXPECT_LT(withGrid.pixelColor(30, 14).green(), 200);
  EXPECT_EQ(without.pixelColor(31, 15), QColor(0, 255, 255));
  // A dark lamp glows dimly with the grid and not at all without it.
  const QColor dark = withGrid.pixelColor(4, 3);
  EXPECT_GT(dark.green(), 30);
  EXPECT_LT(dark.green(), 90);
  EXPECT_EQ(without.pixelColor(4, 3), QColor(0, 0, 128));
  // Every lamp cell looks the same: the cells of two dark lamps match pixel for pixel.
  EXPECT_EQ(withGrid.copy(0, 2, 3, 3), withGrid.copy(150, 29, 3, 3));

  // On a screen of three device pixels to a pixel the lamp is a disc: its cell is x 90..98,
  // y 42..50; the corners are the panel's, the middle of each edge and the centre lit.
  const QImage sharp = paint(false, 3);
  for (QPoint corner : {QPoint(90, 42), QPoint(98, 42), QPoint(90, 50), QPoint(98, 50)})
    EXPECT_EQ(sharp.pixelColor(corner), QColor(0, 0, 128)) << corner.x() << "," << corner.y();
  for (QPoint inside :
       {QPoint(94, 46), QPoint(94, 43), QPoint(91, 46), QPoint(97, 46), QPoint(94, 49)})
    EXPECT_GT(sharp.pixelColor(inside).green(), 200) << inside.x() << "," << inside.y();
}

TEST_F(ManualTicks, NoticesComeThroughTheEventLoopWithTheObjectItself) {
  QWidget surface;
  surface.resize(kAboutPanel);
  MarqoElectronicDisplay display;
  int calls = 0;
  MarqoElectronicDisplay* given = nullptr;
  display.SetFinishedHandler([&](MarqoElectronicDisplay& roEDisp) {
    ++calls;
    given = &roEDisp;
  });
  SetupMarquee(display, {.PanelColor = 0x800000,
                         .LampColor = 0xFFFF00,
                         .NotifyFinished = true,
                         .DisplayMode = 0,
                         .EffectCode = 1,
                         .DisplaySurface = &surface,
                         .MessageText = " "});
  EXPECT_EQ(display.Panel().Columns(), 182);
  int ticks = 0;
  while (display.Panel().RunsStarted() == 0 || display.Panel().Running()) {
    display.Tick();
    ASSERT_LT(++ticks, 5000);
  }
  EXPECT_EQ(calls, 0);  // finished, the notice still queued
  DeliverNotices();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(given, &display);
}

TEST_F(ManualTicks, TheClockRunsOnlyWhileTheSurfaceIsShown) {
  MarqoElectronicDisplay::SetManualTicks(false);
  QWidget window;
  window.resize(600, 100);
  auto* surface = new QWidget(&window);
  surface->setGeometry(10, 10, 547, 34);
  MarqoElectronicDisplay display;
  display.SetDisplaySurface(surface);
  display.SetMessageText("HIDDEN");
  EXPECT_FALSE(display.Ticking());
  window.show();
  EXPECT_TRUE(display.Ticking());
  display.SetScrollRate(125);
  EXPECT_TRUE(display.Ticking());
  surface->hide();
  EXPECT_FALSE(display.Ticking());
  surface->show();
  EXPECT_TRUE(display.Ticking());
  display.StopDisplay();
  EXPECT_FALSE(display.Ticking());
  surface->hide();
  surface->show();
  EXPECT_FALSE(display.Ticking());  // stopped for good
}

TEST_F(ManualTicks, ReleasedFromWithinItsOwnNoticeItCallsNothingMore) {
  QWidget surface;
  surface.resize(kAboutPanel);
  auto* display = new MarqoElectronicDisplay;
  QPointer<MarqoElectronicDisplay> watch(display);
  bool stopped = false;
  QObject::connect(display, &MarqoElectronicDisplay::stopped, [&] { stopped = true; });
  int calls = 0;
  display->SetFinishedHandler([&](MarqoElectronicDisplay&) {
    ++calls;
    ShowMarqueeStep(*display, 22, "NEXT");
    ReleaseMarquee(display);
  });
  SetupMarquee(*display, {.NotifyFinished = true, .DisplaySurface = &surface, .MessageText = "A"});
  TickUntil(*watch, calls, 1);
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(display, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(surface.findChildren<QWidget*>().size(), 0);  // its panel went with it
}

TEST_F(ManualTicks, HostOperationsWriteTheStepAndTheGrid) {
  MarqoElectronicDisplay display;
  ShowMarqueeStep(display, 22, std::string("PRESENTS"));
  EXPECT_EQ(display.Panel().DisplayMode(), 3);
  EXPECT_EQ(display.Panel().EffectCode(), 22);
  EXPECT_EQ(display.Panel().MessageText(), "PRESENTS");
  ShowMarqueeStep(display, 15);
  EXPECT_EQ(display.Panel().DisplayMode(), 0);
  EXPECT_EQ(display.Panel().EffectCode(), 15);
  EXPECT_EQ(display.Panel().MessageText(), "PRESENTS");

  QPushButton button(kHideGridCaption);
  EXPECT_TRUE(display.GridVisible());  // drawn when the panel is made
  ToggleGrid(display, &button);
  EXPECT_FALSE(display.GridVisible());
  EXPECT_EQ(button.text(), "Show &Grid");
  ToggleGrid(display, &button);
  EXPECT_TRUE(display.GridVisible());
  EXPECT_EQ(button.text(), "Hide &Grid");

  EXPECT_FALSE(InvertGridAboveColors(display, &button, 256));
  EXPECT_TRUE(display.GridVisible());
  EXPECT_EQ(button.text(), "Hide &Grid");
  EXPECT_TRUE(InvertGridAboveColors(display, &button, 65536));
  EXPECT_FALSE(display.GridVisible());
  EXPECT_EQ(button.text(), "Show &Grid");
}

}  // namespace
}  // namespace quarvell
