/*
 * Builds the frames of one marquee run from a RunSetup. The constructor picks one of four shapes:
 * a twinkle pause, a pattern tiled and scrolling, a scroll of text or pattern, or an in, rest and
 * out sequence. It fixes their lengths in in_, hold_ and out_ and in the scroll fields. Render
 * sends each frame number to RenderTwinkle, RenderScroll, the rest loop, RenderIn or RenderOut.
 * Each of these works the picture out from the setup, content_ and the frame number alone. Random
 * choices come from Hash over the seed and lamp position, so a frame looks the same each time it
 * is drawn.
 */
#include "widgets/marquee/marquee_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace quarvell {
namespace {

// Frames of each phase, at one frame a tick.
constexpr int kTextRest = 60;      // a text rests this long once it is in
constexpr int kPauseRest = 12;     // a pattern rests this long
constexpr int kOverflowRest = 20;  // a text wider than the panel rests before and after it moves
constexpr int kScrollRest = 25;    // a scroll that starts or stops in view rests there
constexpr int kSlideFrames = 30;
// A roll on a 10-row panel takes 20 frames in and 20 out.
constexpr int kRollTicksPerRow = 2;
// Wipes on panels wider than this move the bar more than one column a frame (see wipeStep_).
constexpr int kWipeFrames = 30;
constexpr int kSplitFrames = 24;
constexpr int kFlashPeriod = 8;  // a blink is half on, half off
constexpr int kFlashBlinks = 3;
constexpr int kFlashOutFrames = 13;  // two short blinks, then dark
constexpr int kSparkleFrames = 36;
constexpr int kTwinkleFrames = 60;
constexpr int kTileFrames = 60;  // a pattern scrolling by

using K = EffectKind;
using P = PausePattern;

// The look of effects 0..33; the hosts use 0-4, 7, 10, 14, 15, 18, 21-24 and 28-33.
constexpr std::array<EffectLook, 34> kLooks = {{
    {K::Scroll, false, P::Chevrons},  // 0: the plain scroll
    {K::Split, false, P::Border},     // 1
    {K::Roll, false, P::Stripes},     // 2
    {K::Slide, false, P::Border},     // 3
    {K::Roll, true, P::Checks},       // 4
    {K::Wipe, false, P::Full},        // 5
    {K::Wipe, true, P::Stripes},      // 6
    {K::Flash, false, P::Checks},     // 7
    {K::Sparkle, false, P::Twinkle},  // 8
    {K::Split, true, P::Full},        // 9
    {K::Sparkle, false, P::Twinkle},  // 10
    {K::Scroll, true, P::Chevrons},   // 11
    {K::Slide, true, P::Border},      // 12
    {K::Roll, true, P::Stripes},      // 13
    {K::Wipe, true, P::Full},         // 14
    {K::Scroll, false, P::Chevrons},  // 15
    {K::Flash, false, P::Full},       // 16
    {K::Split, false, P::Stripes},    // 17
    {K::Roll, false, P::Checks},      // 18
    {K::Sparkle, false, P::Stripes},  // 19
    {K::Wipe, false, P::Checks},      // 20
    {K::Scroll, true, P::Chevrons},   // 21
    {K::Split, false, P::Full},       // 22
    {K::Wipe, false, P::Stripes},     // 23
    {K::Sparkle, false, P::Twinkle},  // 24
    {K::Slide, false, P::Checks},     // 25
    {K::Roll, false, P::Full},        // 26
    {K::Flash, false, P::Border},     // 27
    {K::Flash, false, P::Full},       // 28
    {K::Roll, true, P::Stripes},      // 29
    {K::Split, true, P::Full},        // 30
    {K::Wipe, false, P::Stripes},     // 31
    {K::Slide, true, P::Border},      // 32
    {K::Sparkle, false, P::Twinkle},  // 33
}};

// Remainder and half that keep going the same way below zero (a scrolling pattern's columns
// may be negative).
int Modulo(int a, int m) { return (a % m + m) % m; }
// FloorHalf(3) is 1, FloorHalf(-1) is -1 and FloorHalf(-3) is -2, so columns -2 and -1 pair up
// just as 0 and 1 do.
int FloorHalf(int a) { return a >= 0 ? a / 2 : -((1 - a) / 2); }

// Whether a pattern lights a lamp of a panel `rows` by `columns`.
bool PatternLit(PausePattern pattern, int row, int column, int rows, int columns) {
  switch (pattern) {
    case P::Full:
      return true;
    case P::Border: {
      // Two rings: the panel's edge and one two lamps inside it.
      const int edge = std::min({row, column, rows - 1 - row, columns - 1 - column});
      // On a 10-row panel, row 2, column 5 has edge 2 and is lit, while row 1 there has edge 1 and
      // is dark.
      return edge == 0 || edge == 2;
    }
    case P::Chevrons: {
      // Arrows pointing left, eight columns apart.
      const int bend = std::abs(2 * row - (rows - 1)) / 2;
      return Modulo(column - bend, 8) < 2;
    }
    case P::Checks:
      // Lit and dark blocks two rows high and two columns wide alternate.
      return Modulo(row / 2 + FloorHalf(column), 2) == 0;
    case P::Stripes:
      // Diagonal stripes: three lamps lit, three dark, shifting one column per row.
      return Modulo(column + row, 6) < 3;
    case P::Twinkle:
      // Twinkle has no fixed picture. A pause with it is drawn by RenderTwinkle instead.
      return false;
  }
  return false;
}

// Scrambles x with shifts and multiplies, so close inputs give far-apart outputs.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Each argument passes through Mix in turn, so changing any one of them changes the result.
// Negative ints wrap to large unsigned values.
std::uint32_t Hash(std::uint32_t seed, int a, int b, int c) {
  std::uint32_t h = Mix(seed + 0x9e3779b9U);
  h = Mix(h ^ static_cast<std::uint32_t>(a));
  h = Mix(h ^ static_cast<std::uint32_t>(b) * 0x85ebca6bU);
  return Mix(h ^ static_cast<std::uint32_t>(c) * 0xc2b2ae35U);
}

// For positive numbers, CeilDiv(80, 30) is 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

EffectLook LookOfEffect(int effect) {
  if (effect < 0 || effect >= static_cast<int>(kLooks.size())) return kLooks[0];
  return kLooks[static_cast<std::size_t>(effect)];
}

MarqueeRun::MarqueeRun(const RunSetup& setup, LampImage text)
    : setup_(setup), look_(LookOfEffect(setup.Effect)) {
  // A zero or negative size from the host becomes 1, so every frame has at least one lamp.
  setup_.Rows = std::max(setup_.Rows, 1);
  setup_.Columns = std::max(setup_.Columns, 1);
  const int rows = setup_.Rows, columns = setup_.Columns;

  // A twinkle pause is only in_ frames long, with no rest or exit and no content.
  if (!setup_.WithText && look_.Pattern == P::Twinkle) {
    in_ = kTwinkleFrames;
    return;
  }
  // A scroll effect alone tiles its pattern and shifts it for 60 frames instead of crossing once.
  if (!setup_.WithText && look_.Kind == K::Scroll) {
    tile_ = true;
    in_ = kTileFrames;
    return;
  }
  if (setup_.WithText) {
    content_ = std::move(text);
    // A 7-row text on 10 rows gets top_ 1, since integer division drops the half row.
    top_ = (rows - content_.Rows()) / 2;
  } else {
    // A pause pattern is as wide as the panel, so it rests at column 0.
    content_.Reset(rows, columns);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        content_.Set(r, c, PatternLit(look_.Pattern, r, c, rows, columns));
  }
  const int width = content_.Columns();

  if (look_.Kind == K::Scroll) {
    // The text's left column moves from fromX_ to toX_, one column a tick.
    const bool fits = width <= columns;
    const int middle = (columns - width) / 2;
    const int option = setup_.ScrollOption;
    if (!look_.Reverse) {
      // Going forward, the text moves right to left. A text too wide to fit starts with its left
      // end at column 0 and stops with its right end at the panel's right edge.
      fromX_ = option & kScrollStartsInView ? (fits ? middle : 0) : columns;
      toX_ = option & kScrollStopsInView ? (fits ? middle : columns - width) : -width;
    } else {
      fromX_ = option & kScrollStartsInView ? (fits ? middle : columns - width) : -width;
      toX_ = option & kScrollStopsInView ? (fits ? middle : 0) : columns;
    }
    restBefore_ = option & kScrollStartsInView ? kScrollRest : 0;
    restAfter_ = option & kScrollStopsInView ? kScrollRest : 0;
    // Both end positions are frames, hence +1. With 80 columns, 30-wide text and option 0, it runs
    // from 80 to -30: 111 frames. With option 3 it runs 25 + 1 + 25 = 51 frames, standing at
    // column 25.
    in_ = restBefore_ + std::abs(toX_ - fromX_) + 1 + restAfter_;
    return;
  }

  const int rest = setup_.WithText ? kTextRest : kPauseRest;
  // With 80 columns and 120-wide text, hold_ = max(60, 40 + 40) = 80: it rests 20 frames at the
  // left, moves 40, and rests 20 at the right.
  hold_ = width <= columns ? rest : std::max(rest, 2 * kOverflowRest + (width - columns));
  switch (look_.Kind) {
    case K::Slide:
      in_ = out_ = kSlideFrames;
      break;
    case K::Roll:
      in_ = out_ = kRollTicksPerRow * rows;
      break;
    case K::Wipe:
      // With 80 columns the step is 3, giving in_ 28 and out_ 27. The extra in frame shows the
      // whole text after the bar has passed column 79.
      wipeStep_ = std::max(1, CeilDiv(columns, kWipeFrames));
      in_ = CeilDiv(columns, wipeStep_) + 1;
      out_ = CeilDiv(columns, wipeStep_);
      break;
    case K::Split:
      in_ = out_ = kSplitFrames;
      break;
    case K::Flash:
      // Three blinks of 8 frames, plus one frame lit at the end: 25 frames.
      in_ = kFlashBlinks * kFlashPeriod + 1;
      out_ = kFlashOutFrames;
      break;
    case K::Sparkle:
      in_ = out_ = kSparkleFrames;
      break;
    // Scrolls returned above, so they never reach this switch.
    case K::Scroll:
      break;
  }
}

bool MarqueeRun::Content(int row, int column, int x, int dy) const {
  // With top_ 1 and x 25, panel lamp (3, 30) reads content lamp (2, 5). Anything outside the
  // content reads dark.
  return content_.Lit(row - top_ - dy, column - x);
}

int MarqueeRun::RestX(int t) const {
  const int width = content_.Columns(), columns = setup_.Columns;
  // A text that fits rests centred: 30 wide on 80 columns rests at column 25.
  if (width <= columns) return (columns - width) / 2;
  // Wider than the panel: rest at the start, move along to the end, rest there.
  const int travel = width - columns;
  if (t < kOverflowRest) return 0;
  if (t < kOverflowRest + travel) return -(t - kOverflowRest);
  return -travel;
}

int MarqueeRun::SparkleFrame(int row, int column, int salt, int frames) const {
  // Gives each lamp a fixed frame from 0 to frames - 1. Salt 1 serves entry and salt 2 exit, so
  // the two orders differ.
  return static_cast<int>(Hash(setup_.Seed, row, column, salt) %
                          static_cast<std::uint32_t>(frames));
}

void MarqueeRun::Render(int frame, LampImage& out) const {
  const int rows = setup_.Rows, columns = setup_.Columns;
  out.Reset(rows, columns);
  // A default run has length 0 and stays dark.
  if (Length() == 0) return;
  // Frames past the end show the last picture.
  frame = std::clamp(frame, 0, Length() - 1);

  if (tile_) {
    // At frame f, panel column c shows pattern column c + f, so the pattern drifts left one column
    // a frame, or right when reversed.
    const int shift = look_.Reverse ? -frame : frame;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        out.Set(r, c, PatternLit(look_.Pattern, r, c + shift, rows, columns));
    return;
  }
  if (!setup_.WithText && look_.Pattern == P::Twinkle) {
    RenderTwinkle(frame, out);
    return;
  }
  if (look_.Kind == K::Scroll) {
    RenderScroll(frame, out);
    return;
  }
  // For a fitting text sliding on 80 columns, frames 0 to 29 bring it in, 30 to 89 rest, and 90 to
  // 119 take it out.
  if (frame < in_) {
    RenderIn(frame, out);
  } else if (frame < in_ + hold_) {
    const int x = RestX(frame - in_);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) out.Set(r, c, Content(r, c, x));
  } else {
    RenderOut(frame - in_ - hold_, out);
  }
}

void MarqueeRun::RenderScroll(int frame, LampImage& out) const {
  const int travel = std::abs(toX_ - fromX_);
  // During the rest before, moved stays 0. After travel frames it stays at toX_ for the rest
  // after. With 80 columns and 30-wide text, frame 10 puts the text at 70.
  const int moved = std::clamp(frame - restBefore_, 0, travel);
  const int x = fromX_ + (toX_ >= fromX_ ? moved : -moved);
  for (int r = 0; r < setup_.Rows; ++r)
    for (int c = 0; c < setup_.Columns; ++c) out.Set(r, c, Content(r, c, x));
}

void MarqueeRun::RenderTwinkle(int frame, LampImage& out) const {
  // Lamps flicker at random, more of them towards the middle of the run.
  const double density = 0.35 * std::sin(M_PI * (frame + 1) / (in_ + 1));
  const auto threshold = static_cast<std::uint32_t>(density * 4294967295.0);
  for (int r = 0; r < setup_.Rows; ++r)
    for (int c = 0; c < setup_.Columns; ++c)
      out.Set(r, c, Hash(setup_.Seed, r, c, frame + 1000) < threshold);
}

void MarqueeRun::RenderIn(int frame, LampImage& out) const {
  const int rows = setup_.Rows, columns = setup_.Columns;
  const int width = content_.Columns();
  const int x = RestX(0);
  const double half = columns / 2.0;
  // With in_ 30, frame 14 gives 0.5 and frame 29 gives 1.
  const double progress = static_cast<double>(frame + 1) / in_;  // 1 at the last frame
  switch (look_.Kind) {
    case K::Slide: {
      const int start = look_.Reverse ? -width : columns;
      // Eases out. At progress 0.5, from 80 toward 25 it is 0.75 of the way: 38.75 rounds to 39.
      const double eased = 1 - (1 - progress) * (1 - progress);
      const int at = static_cast<int>(std::lround(start + (x - start) * eased));
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.Set(r, c, Content(r, c, at));
      break;
    }
    case K::Roll: {
      // On 10 rows, frame 0 puts the text 10 rows down (out of sight), frame 1 puts it 9 rows
      // down, and frame 19 leaves it resting.
      const int below = rows - (frame + 1) / kRollTicksPerRow;
      const int dy = look_.Reverse ? -below : below;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.Set(r, c, Content(r, c, x, dy));
      break;
    }
    case K::Wipe: {
      // The bar is lit at column front, and columns already passed show the content. Reversed,
      // positions are counted from the right edge.
      const int front = frame * wipeStep_;
      for (int c = 0; c < columns; ++c) {
        const int along = look_.Reverse ? columns - 1 - c : c;
        for (int r = 0; r < rows; ++r)
          out.Set(r, c, along == front || (along < front && Content(r, c, x)));
      }
      break;
    }
    case K::Split: {
      const double reveal = half * progress;
      for (int c = 0; c < columns; ++c) {
        // d is a column's distance from the panel's centre. The text shows inside the reveal, or,
        // reversed, outside half minus the reveal.
        const double d = std::abs(c + 0.5 - half);
        const double edge = look_.Reverse ? half - reveal : reveal;
        const bool shown = look_.Reverse ? d >= edge : d < edge;
        // A one-lamp bar marks the moving edge, and it is gone on the last frame.
        const bool bar = frame < in_ - 1 &&
                         (look_.Reverse ? d >= edge - 1 && d < edge : d >= edge && d < edge + 1);
        for (int r = 0; r < rows; ++r) out.Set(r, c, bar || (shown && Content(r, c, x)));
      }
      break;
    }
    case K::Flash: {
      // Dark, lit, dark, ... and lit at the end.
      const bool on = frame == in_ - 1 || frame % kFlashPeriod >= kFlashPeriod / 2;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.Set(r, c, on && Content(r, c, x));
      break;
    }
    case K::Sparkle:
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
          out.Set(r, c, Content(r, c, x) && SparkleFrame(r, c, 1, in_) <= frame);
      break;
    case K::Scroll:
      break;
  }
}

void MarqueeRun::RenderOut(int frame, LampImage& out) const {
  const int rows = setup_.Rows, columns = setup_.Columns;
  const int width = content_.Columns();
  // Leaves from the last rest position: -travel for a wide text, centred for one that fits.
  const int x = RestX(hold_ - 1);
  const double half = columns / 2.0;
  const double progress = static_cast<double>(frame + 1) / out_;  // 1 at the last frame
  switch (look_.Kind) {
    case K::Slide: {
      const int end = look_.Reverse ? columns : -width;
      // Eases in: progress squared starts slowly and reaches end on the last frame.
      const int at = static_cast<int>(std::lround(x + (end - x) * progress * progress));
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.Set(r, c, Content(r, c, at));
      break;
    }
    case K::Roll: {
      // dy goes negative, moving the text up: on 10 rows, frame 19 lifts a 10-row text out of
      // sight.
      const int above = (frame + 1) / kRollTicksPerRow;
      const int dy = look_.Reverse ? above : -above;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.Set(r, c, Content(r, c, x, dy));
      break;
    }
    case K::Wipe: {
      // The front starts one step in, so the first exit frame already clears wipeStep_ columns. By
      // the last frame it lies past the edge, leaving the panel dark.
      const int front = (frame + 1) * wipeStep_;
      for (int c = 0; c < columns; ++c) {
        const int along = look_.Reverse ? columns - 1 - c : c;
        for (int r = 0; r < rows; ++r)
          out.Set(r, c, along == front || (along > front && Content(r, c, x)));
      }
      break;
    }
    case K::Split: {
      // Open: closes in from the edges; from the edges: clears from the middle outwards.
      const double edge = look_.Reverse ? half * progress : half * (1 - progress);
      for (int c = 0; c < columns; ++c) {
        const double d = std::abs(c + 0.5 - half);
        const bool shown = look_.Reverse ? d >= edge : d < edge;
        const bool bar = frame < out_ - 1 &&
                         (look_.Reverse ? d >= edge - 1 && d < edge : d >= edge && d < edge + 1);
        for (int r = 0; r < rows; ++r) out.Set(r, c, bar || (shown && Content(r, c, x)));
      }
      break;
    }
    case K::Flash: {
      // Frames 3 to 5 and 9 to 11 are lit, and the rest dark. With out_ 13, the last frame, 12, is
      // dark.
      const bool on = frame < out_ - 1 && frame % 6 >= 3;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.Set(r, c, on && Content(r, c, x));
      break;
    }
    case K::Sparkle:
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
          out.Set(r, c, Content(r, c, x) && SparkleFrame(r, c, 2, out_) > frame);
      break;
    case K::Scroll:
      break;
  }
}

}  // namespace quarvell
