#pragma once
// The looks of the marquee's effect numbers and the frames of one run: a text shown with its
// effect, or an effect alone (a pause). A run is a fixed number of frames; frame n is the
// picture the panel shows at its n-th tick. Every frame is computed from the run's setup, so
// a run can be shown from any frame without replaying the ones before.

#include <cstdint>

#include "widgets/marquee/lamp_image.h"

namespace quarvell {

// The handful of kinds every effect number is one of.
enum class EffectKind {
  Scroll,   // the text crosses the panel one column a tick
  Slide,    // the text glides in, rests in the middle, glides out
  Roll,     // the text rolls in from below, rests, rolls on out at the top
  Wipe,     // a bar sweeps across lighting the text behind it, then sweeps it off
  Split,    // the text opens from the middle outwards, rests, closes in from the edges
  Flash,    // the text blinks on, rests, blinks off
  Sparkle,  // the text's lamps light one by one at random, rest, and go out the same way
};

// What an effect shows when it runs alone: a pattern over the whole panel.
enum class PausePattern { Full, Border, Chevrons, Checks, Stripes, Twinkle };

struct EffectLook {
  EffectKind Kind;
  // The other way round: Scroll and Slide come in from the left, Roll from above, Wipe
  // from the right, Split from both edges inwards.
  bool Reverse;
  PausePattern Pattern;
};

// The look of an effect number; numbers without a look of their own look like 0, the plain
// scroll.
EffectLook LookOfEffect(int effect);

// ScrollOption bits of a scrolling text: 1 stops the text once its end is in view (a text
// narrower than the panel stops in the middle); 2 starts it already in view.
inline constexpr int kScrollStopsInView = 1;
inline constexpr int kScrollStartsInView = 2;

struct RunSetup {
  bool WithText = true;  // DisplayMode 3; otherwise the effect runs alone
  int Effect = 0;
  int ScrollOption = 0;
  int Rows = 0;
  int Columns = 0;
  std::uint32_t Seed = 0;  // the order in which sparkling lamps light
};

class MarqueeRun {
 public:
  MarqueeRun() = default;  // no frames: a dark panel
  // `text` is the message at lamp resolution (ignored when the effect runs alone); it is
  // centred in the panel's height.
  MarqueeRun(const RunSetup& setup, LampImage text);

  int Length() const { return in_ + hold_ + out_; }
  // The picture of frame `frame` (0 .. Length() - 1) into `out`, sized to the panel.
  void Render(int frame, LampImage& out) const;

 private:
  // The content's lamp at a panel lamp, the content's left column lying at panel column x
  // and its top row `dy` rows below where it rests.
  bool Content(int row, int column, int x, int dy = 0) const;
  // Where the content's left column lies while it rests, `t` frames into the rest.
  int RestX(int t) const;
  void RenderScroll(int frame, LampImage& out) const;
  void RenderTwinkle(int frame, LampImage& out) const;
  void RenderIn(int frame, LampImage& out) const;
  void RenderOut(int frame, LampImage& out) const;
  // The frame at which a lamp lights (sparkle in) or goes out (sparkle out).
  int SparkleFrame(int row, int column, int salt, int frames) const;

  RunSetup setup_;
  EffectLook look_{EffectKind::Scroll, false, PausePattern::Full};
  LampImage content_;
  bool tile_ = false;  // a pause pattern repeating across the panel as it scrolls
  int top_ = 0;        // the panel row of the content's top row
  int in_ = 0, hold_ = 0, out_ = 0;
  // Scroll: where the text starts and stops, and the rests before and after it moves.
  int fromX_ = 0, toX_ = 0, restBefore_ = 0, restAfter_ = 0;
  int wipeStep_ = 1;  // columns a wipe moves each tick
};

}  // namespace quarvell
