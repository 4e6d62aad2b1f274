/*
 * Holds the marquee's members as hosts write them and turns them into runs. Writing the text,
 * effect or mode marks a step, and the next Tick calls StartRun, which rasterises the text and
 * builds a MarqueeRun seeded with the number of runs started before it. Later ticks advance
 * frame_. At a run's end, Tick either starts a fresh run or, with notify_, keeps the last frame
 * and posts Deliver through post_. Deliver drops any notice that is no longer for the latest run.
 * RenderFrame draws run_ at frame_.
 */
#include "widgets/marquee/lamp_panel.h"

#include <algorithm>

namespace quarvell {

// For example, 0xFFFF gives red 255, green 255, blue 0.
Rgb WindowsColor(long value) {
  return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
          static_cast<int>((value >> 16) & 0xFF)};
}

LampPanel::LampPanel(TextRaster raster, Post post)
    : raster_(std::move(raster)), post_(std::move(post)) {}

void LampPanel::StopDisplay() {
  stopped_ = true;
  running_ = false;
  stepWritten_ = false;
}

void LampPanel::SetMessageText(std::string text) {
  text_ = std::move(text);
  StepWritten();
}

void LampPanel::SetEffectCode(int effect) {
  effect_ = effect;
  StepWritten();
}

void LampPanel::SetDisplayMode(int mode) {
  mode_ = mode;
  StepWritten();
}

void LampPanel::SetColumns(int columns) {
  // A width below 1 becomes 1, and an unchanged width leaves the run alone.
  columns = std::max(columns, 1);
  if (columns == columns_) return;
  columns_ = columns;
  // Before the first run there is nothing to rebuild. Afterwards the run is rebuilt with the same
  // seed and text, and the frame is clamped into the new length.
  if (runsStarted_ == 0) return;
  setup_.Columns = columns_;
  run_ = MarqueeRun(setup_, textLamps_);
  frame_ = std::min(frame_, std::max(run_.Length() - 1, 0));
}

int LampPanel::TickInterval() const {
  // At rate 200 this gives 40 * 100 / 200 = 20 ms. A rate of 0 or less counts as 1 and gives 4000
  // ms. Rates above 1000 are held at 4 ms.
  return std::clamp(kNormalTickMs * kDefaultScrollRate / std::max(scrollRate_, 1), 4, 4000);
}

void LampPanel::StartRun() {
  setup_ = RunSetup{.WithText = mode_ == kModeTextWithEffect,
                    .Effect = effect_,
                    .ScrollOption = scrollOption_,
                    .Rows = kLampRows,
                    .Columns = columns_,
                    .Seed = static_cast<std::uint32_t>(runsStarted_)};
  // With the effect alone, or with no raster, the run gets an empty image.
  textLamps_ = setup_.WithText && raster_ ? raster_(text_) : LampImage();
  run_ = MarqueeRun(setup_, textLamps_);
  ++runsStarted_;
  frame_ = 0;
  running_ = true;
}

void LampPanel::Tick() {
  if (stopped_) return;
  if (stepWritten_) {
    stepWritten_ = false;
    // The new run shows frame 0 on this very tick.
    StartRun();
    return;
  }
  if (!running_) return;
  if (++frame_ < run_.Length()) return;
  // The run has gone through.
  if (!notify_) {
    // Without notices, the same step starts again with the next seed, so sparkles light in a new
    // order.
    StartRun();
    return;
  }
  running_ = false;
  frame_ = std::max(run_.Length() - 1, 0);  // the last picture stays until the next step
  const int run = runsStarted_;
  // The run number lets Deliver recognise a stale notice, and the weak pointer keeps a notice
  // queued past the panel's end from touching it.
  post_([alive = std::weak_ptr<int>(alive_), this, run] {
    if (!alive.expired()) Deliver(run);
  });
}

void LampPanel::Deliver(int run) {
  // Only the notice of the latest run, while the host has written nothing since.
  if (stopped_ || !notify_ || run != runsStarted_ || running_ || stepWritten_) return;
  if (finished_) finished_();
}

void LampPanel::RenderFrame(LampImage& out) const {
  // Before any run, the panel is dark at its present width.
  if (runsStarted_ == 0) {
    out.Reset(kLampRows, columns_);
    return;
  }
  run_.Render(frame_, out);
}

}  // namespace quarvell
