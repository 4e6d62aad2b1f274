#include "widgets/marquee/lamp_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quarvell {
namespace {

// A text at lamp resolution: five lit columns and a dark one for each character.
LampImage BlockText(const std::string& text) {
  LampImage lamps(kLampRows, 6 * static_cast<int>(text.size()));
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int c = 0; c < 5; ++c)
      for (int r = 1; r < 8; ++r) lamps.Set(r, 6 * static_cast<int>(i) + c);
  return lamps;
}

// A panel whose notices wait in a queue until the test lets the "event loop" deliver them.
class Panel {
 public:
  Panel() {
    panel.SetColumns(40);
    panel.SetFinishedHandler([this] {
      ++notices;
      if (onNotice) onNotice();
    });
  }

  // Delivers the notices queued so far, as the event loop would.
  void Deliver() {
    auto queued = std::move(queue);
    queue.clear();
    for (auto& call : queued) call();
  }
  // Ticks until a notice is queued; the ticks it took, or -1.
  int TickUntilQueued(int limit = 20000) {
    for (int i = 1; i <= limit; ++i) {
      panel.Tick();
      if (!queue.empty()) return i;
    }
    return -1;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) panel.Tick();
  }
  void WriteStep(int mode, int effect, const std::string& text) {
    panel.SetDisplayMode(mode);
    panel.SetEffectCode(effect);
    panel.SetMessageText(text);
  }
  LampImage Picture() const {
    LampImage out;
    panel.RenderFrame(out);
    return out;
  }

  std::vector<std::function<void()>> queue;
  int notices = 0;
  int rasters = 0;
  std::function<void()> onNotice;
  LampPanel panel{[this](const std::string& text) {
                    ++rasters;
                    return BlockText(text);
                  },
                  [this](std::function<void()> call) { queue.push_back(std::move(call)); }};
};

TEST(LampPanel, OneNoticePerTextDeliveredOnlyThroughTheEventLoop) {
  Panel p;
  p.panel.SetNotifyFinished(true);
  p.WriteStep(kModeTextWithEffect, 0, "AB");
  EXPECT_TRUE(p.queue.empty());  // writing starts nothing by itself
  const int ticks = p.TickUntilQueued();
  ASSERT_GT(ticks, 1);
  EXPECT_EQ(p.panel.RunsStarted(), 1);  // three writes, one run
  EXPECT_EQ(p.notices, 0);              // queued, not called inside the tick
  p.Ticks(500);                         // the finished run waits for the host
  EXPECT_EQ(p.queue.size(), 1u);
  EXPECT_EQ(p.panel.RunsStarted(), 1);
  p.Deliver();
  EXPECT_EQ(p.notices, 1);

  // The effect alone: a pause, without the text being drawn.
  const int rastersBefore = p.rasters;
  p.WriteStep(kModeEffectAlone, 28, "ignored");
  ASSERT_GT(p.TickUntilQueued(), 1);
  p.Deliver();
  EXPECT_EQ(p.notices, 2);
  EXPECT_EQ(p.rasters, rastersBefore);
  EXPECT_EQ(p.panel.RunsStarted(), 2);
}

TEST(LampPanel, TheHostAnsweringANoticeStartsTheNextRunAtTheNextTick) {
  Panel p;
  p.panel.SetNotifyFinished(true);
  int depth = 0, deepest = 0;
  p.onNotice = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    p.WriteStep(kModeTextWithEffect, 22, "NEXT");  // no notice comes out of these writes
    --depth;
  };
  p.WriteStep(kModeEffectAlone, 1, " ");
  for (int n = 1; n <= 3; ++n) {
    ASSERT_GT(p.TickUntilQueued(), 0);
    p.Deliver();
    EXPECT_EQ(p.notices, n);
    EXPECT_FALSE(p.panel.Running());  // written, started by the next tick
    p.panel.Tick();
    EXPECT_TRUE(p.panel.Running());
    EXPECT_EQ(p.panel.Frame(), 0);
  }
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(p.panel.RunsStarted(), 4);
}

TEST(LampPanel, NoNoticeAfterStopDisplay) {
  // Stopped while a notice waits in the queue.
  Panel p;
  p.panel.SetNotifyFinished(true);
  p.WriteStep(kModeTextWithEffect, 7, "X");
  ASSERT_GT(p.TickUntilQueued(), 0);
  p.panel.StopDisplay();
  p.Deliver();
  EXPECT_EQ(p.notices, 0);

  // Stopped from within a notice, the host writing its next step after that.
  Panel q;
  q.panel.SetNotifyFinished(true);
  q.onNotice = [&] {
    q.panel.StopDisplay();
    q.WriteStep(kModeTextWithEffect, 0, "AFTER");
  };
  q.WriteStep(kModeEffectAlone, 30, " ");
  ASSERT_GT(q.TickUntilQueued(), 0);
  q.Deliver();
  EXPECT_EQ(q.notices, 1);
  const int frame = q.panel.Frame();
  q.Ticks(2000);
  EXPECT_TRUE(q.queue.empty());
  EXPECT_EQ(q.panel.RunsStarted(), 1);
  EXPECT_EQ(q.panel.Frame(), frame);
  EXPECT_FALSE(q.panel.Running());
}

TEST(LampPanel, ANoticeOvertakenByANewStepIsDropped) {
  Panel p;
  p.panel.SetNotifyFinished(true);
  p.WriteStep(kModeTextWithEffect, 0, "OLD");
  ASSERT_GT(p.TickUntilQueued(), 0);
  p.WriteStep(kModeTextWithEffect, 0, "NEW");  // the host moved on by itself
  p.Deliver();
  EXPECT_EQ(p.notices, 0);
  ASSERT_GT(p.TickUntilQueued(), 0);  // the new text's own notice still comes
  p.Deliver();
  EXPECT_EQ(p.notices, 1);
}

TEST(LampPanel, ANewTextReplacesTheRunningOne) {
  Panel p;
  p.panel.SetNotifyFinished(true);
  p.WriteStep(kModeTextWithEffect, 22, "FIRST");
  p.Ticks(40);
  ASSERT_TRUE(p.panel.Running());
  p.panel.SetMessageText("SECOND ONE");
  p.panel.Tick();
  EXPECT_EQ(p.panel.Frame(), 0);
  EXPECT_EQ(p.panel.RunsStarted(), 2);
  EXPECT_TRUE(p.queue.empty());  // the replaced text never ran through

  // From here on the panel shows what a panel given only the second text shows.
  Panel fresh;
  fresh.WriteStep(kModeTextWithEffect, 22, "SECOND ONE");
  fresh.panel.Tick();
  for (int i = 0; i < 80; ++i) {
    p.panel.Tick();
    fresh.panel.Tick();
    ASSERT_EQ(p.Picture(), fresh.Picture()) << i;
  }
}

TEST(LampPanel, AHostWithoutNoticesSeesItsMessageRepeated) {
  Panel p;
  p.panel.SetMessageText("ANALYZER WEEK 5");  // neither mode nor effect written: a plain scroll
  p.panel.Tick();
  const int length = p.panel.RunLength();
  ASSERT_GT(length, 40);
  p.Ticks(3 * length);
  EXPECT_EQ(p.panel.RunsStarted(), 4);
  EXPECT_TRUE(p.panel.Running());
  EXPECT_TRUE(p.queue.empty());
  EXPECT_EQ(p.notices, 0);
}

TEST(LampPanel, ColoursAreWindowsValuesWithRedInTheLowByte) {
  const struct {
    long Value;
    Rgb Color;
  } cases[] = {
      {0xFFFF00, {0, 255, 255}},  // cyan
      {0xFFFF, {255, 255, 0}},    // yellow
      {0x800000, {0, 0, 128}},    // navy
      {0xFF, {255, 0, 0}},       {0x102030, {0x30, 0x20, 0x10}},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsColor(c.Value), c.Color) << std::hex << c.Value;
}

TEST(LampPanel, ScrollRateSetsTheTickAndStartsNothing) {
  Panel p;
  EXPECT_EQ(p.panel.TickInterval(), kNormalTickMs);
  p.panel.SetScrollRate(1);
  EXPECT_EQ(p.panel.TickInterval(), 4000);
  p.panel.SetScrollRate(125);
  EXPECT_EQ(p.panel.TickInterval(), 32);
  p.panel.SetScrollOption(3);
  p.panel.SetGridVisible(false);
  p.Ticks(5);
  EXPECT_EQ(p.panel.RunsStarted(), 0);
  EXPECT_TRUE(p.Picture().LitCount() == 0);
}

}  // namespace
}  // namespace quarvell
