#include "widgets/marquee/marquee_effects.h"

#include <gtest/gtest.h>

#include <set>

#include "widgets/marquee/lamp_panel.h"

namespace quarvell {
namespace {

constexpr int kColumns = 60;
// The effect numbers the host windows use.
constexpr int kHostEffects[] = {0,  1,  2,  3,  4,  7,  10, 14, 15, 18,
                                21, 22, 23, 24, 28, 29, 30, 31, 32, 33};

LampImage Letters(int width) {
  // A recognisable shape: every third column lit from row 1 to row 7, and row 4 all along.
  LampImage lamps(kLampRows, width);
  for (int c = 0; c < width; ++c)
    for (int r = 1; r < 8; ++r) lamps.Set(r, c, c % 3 == 0 || r == 4);
  return lamps;
}

// The text placed on the panel at column x.
LampImage Placed(const LampImage& text, int x) {
  LampImage panel(kLampRows, kColumns);
  for (int r = 0; r < kLampRows; ++r)
    for (int c = 0; c < kColumns; ++c) panel.Set(r, c, text.Lit(r, c - x));
  return panel;
}

LampImage FrameOf(const MarqueeRun& run, int frame) {
  LampImage out;
  run.Render(frame, out);
  return out;
}

RunSetup SetupOf(int effect, bool withText = true, int option = 0) {
  return {.WithText = withText,
          .Effect = effect,
          .ScrollOption = option,
          .Rows = kLampRows,
          .Columns = kColumns,
          .Seed = 7};
}

TEST(MarqueeEffects, EveryHostEffectShowsTheWholeTextAndEndsDark) {
  const LampImage text = Letters(20);
  const LampImage resting = Placed(text, (kColumns - 20) / 2);
  std::set<EffectKind> kinds;
  for (int effect : kHostEffects) {
    SCOPED_TRACE(effect);
    const MarqueeRun run(SetupOf(effect), text);
    ASSERT_GT(run.Length(), 10);
    kinds.insert(LookOfEffect(effect).Kind);
    bool whole = false;
    for (int f = 0; f < run.Length() && !whole; ++f) {
      const LampImage frame = FrameOf(run, f);
      if (LookOfEffect(effect).Kind == EffectKind::Scroll)
        whole = frame.LitCount() == text.LitCount();  // all of it in view at once
      else
        whole = frame == resting;
    }
    EXPECT_TRUE(whole);
    EXPECT_EQ(FrameOf(run, run.Length() - 1).LitCount(), 0);
    EXPECT_NE(FrameOf(run, 0), resting);  // it comes in by its effect
  }
  EXPECT_GE(kinds.size(), 6u);
}

TEST(MarqueeEffects, AnEffectAloneDrawsItsPatternWithoutTheText) {
  for (int effect : kHostEffects) {
    SCOPED_TRACE(effect);
    const MarqueeRun withA(SetupOf(effect, false), Letters(20));
    const MarqueeRun withB(SetupOf(effect, false), Letters(45));
    ASSERT_GT(withA.Length(), 10);
    ASSERT_EQ(withA.Length(), withB.Length());
    int lit = 0;
    for (int f = 0; f < withA.Length(); ++f) {
      ASSERT_EQ(FrameOf(withA, f), FrameOf(withB, f)) << f;
      lit += FrameOf(withA, f).LitCount();
    }
    EXPECT_GT(lit, 0);  // a pause still shows something
  }
}

TEST(MarqueeEffects, APlainScrollMovesOneColumnATickFromEdgeToEdge) {
  const LampImage text = Letters(20);
  const MarqueeRun run(SetupOf(0), text);
  EXPECT_EQ(run.Length(), kColumns + 20 + 1);
  EXPECT_EQ(FrameOf(run, 0).LitCount(), 0);  // just off the right edge
  for (int f = 0; f < run.Length(); ++f)
    ASSERT_EQ(FrameOf(run, f), Placed(text, kColumns - f)) << f;
  // Effect 21 comes in from the left.
  const MarqueeRun right(SetupOf(21), text);
  EXPECT_EQ(FrameOf(right, 10), Placed(text, -20 + 10));
}

TEST(MarqueeEffects, ScrollOptionsStartAndStopTheTextInView) {
  const LampImage wide = Letters(100);  // wider than the panel
  // 3: the text's start shows at once, and it stops when its end is in view.
  const MarqueeRun both(SetupOf(0, true, 3), wide);
  EXPECT_EQ(FrameOf(both, 0), Placed(wide, 0));
  EXPECT_EQ(FrameOf(both, both.Length() - 1), Placed(wide, kColumns - 100));
  EXPECT_GT(both.Length(), 100 - kColumns);
  // 1 alone: comes in from the right edge, stops with its end in view.
  const MarqueeRun stops(SetupOf(0, true, 1), wide);
  EXPECT_EQ(FrameOf(stops, 0).LitCount(), 0);
  EXPECT_EQ(FrameOf(stops, stops.Length() - 1), Placed(wide, kColumns - 100));
  // A short text with 3 rests in the middle.
  const LampImage narrow = Letters(20);
  const MarqueeRun middle(SetupOf(0, true, 3), narrow);
  EXPECT_EQ(FrameOf(middle, 0), Placed(narrow, 20));
  EXPECT_EQ(FrameOf(middle, middle.Length() - 1), Placed(narrow, 20));
}

TEST(MarqueeEffects, ATextWiderThanThePanelRestsAtItsStartAndThenShowsItsEnd) {
  const LampImage wide = Letters(100);
  const MarqueeRun run(SetupOf(22), wide);  // splits open
  bool start = false, end = false;
  for (int f = 0; f < run.Length(); ++f) {
    const LampImage frame = FrameOf(run, f);
    start = start || frame == Placed(wide, 0);
    end = end || (start && frame == Placed(wide, kColumns - 100));
  }
  EXPECT_TRUE(start);
  EXPECT_TRUE(end);
}

TEST(MarqueeEffects, SparklingLampsStayLitOnceTheyHaveComeOn) {
  const LampImage text = Letters(30);
  const MarqueeRun run(SetupOf(24), text);
  LampImage before = FrameOf(run, 0);
  for (int f = 1; f < 36; ++f) {
    const LampImage now = FrameOf(run, f);
    for (int r = 0; r < kLampRows; ++r)
      for (int c = 0; c < kColumns; ++c) ASSERT_TRUE(!before.Lit(r, c) || now.Lit(r, c));
    before = now;
  }
  // The same run always sparkles the same way; another seed another way.
  EXPECT_EQ(FrameOf(MarqueeRun(SetupOf(24), text), 10), FrameOf(run, 10));
  RunSetup other = SetupOf(24);
  other.Seed = 8;
  EXPECT_NE(FrameOf(MarqueeRun(other, text), 10), FrameOf(run, 10));
}

TEST(MarqueeEffects, UnknownNumbersLookLikeThePlainScroll) {
  for (int effect : {-1, 34, 99}) {
    EXPECT_EQ(LookOfEffect(effect).Kind, EffectKind::Scroll);
    EXPECT_FALSE(LookOfEffect(effect).Reverse);
  }
  LampImage out;
  MarqueeRun().Render(5, out);  // a run of no frames is a dark panel
  EXPECT_EQ(out.LitCount(), 0);
}

}  // namespace
}  // namespace quarvell
