#pragma once
// The lamp panel of the marquee class: its members as the host windows write them, the runs
// they start, the ticks that advance a run, and the finished notices.
//
// The members a host writes for one step (the mode, the effect, the text) start one run
// together: the run begins at the next tick. When a run has gone through, the panel either
// tells its host (with NotifyFinished) and waits for the next step, or starts the same run
// again. A notice is posted through the host's event loop, never delivered inside a member
// write or a tick, and is dropped when it arrives after StopDisplay or after the host has
// started another run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "widgets/background.h"
#include "widgets/marquee/lamp_image.h"
#include "widgets/marquee/marquee_effects.h"

namespace quarvell {

// The panel's height in lamps; its width follows from the surface it is drawn on.
inline constexpr int kLampRows = 10;

// DisplayMode values: the text with its effect, or the effect alone (a pause).
inline constexpr int kModeEffectAlone = 0;
inline constexpr int kModeTextWithEffect = 3;

// A colour as Windows writes it, red in the low byte: &HFFFF00 is cyan, &HFFFF yellow.
Rgb WindowsColor(long value);

inline constexpr int kDefaultScrollRate = 100;  // percent of the normal speed
inline constexpr int kNormalTickMs = 40;

class LampPanel {
 public:
  // Turns a message (Windows-1252) into lamps, kLampRows high.
  using TextRaster = std::function<LampImage(const std::string& text)>;
  // Queues a call on the host's event loop.
  using Post = std::function<void(std::function<void()>)>;

  LampPanel(TextRaster raster, Post post);
  LampPanel(const LampPanel&) = delete;
  LampPanel& operator=(const LampPanel&) = delete;

  // Stops the panel for good: no tick changes it and no notice is delivered afterwards.
  void StopDisplay();
  bool Stopped() const { return stopped_; }

  void SetMessageText(std::string text);
  const std::string& MessageText() const { return text_; }
  void SetLampColor(long color) { lampColor_ = color; }
  long LampColor() const { return lampColor_; }
  void SetPanelColor(long color) { panelColor_ = color; }
  long PanelColor() const { return panelColor_; }
  // The speed in percent of the normal speed (1 and up), from the next tick on.
  void SetScrollRate(int rate) { scrollRate_ = rate; }
  int ScrollRate() const { return scrollRate_; }
  // How a scrolling text enters and leaves (kScrollStopsInView, kScrollStartsInView), from
  // the next run on.
  void SetScrollOption(int option) { scrollOption_ = option; }
  int ScrollOption() const { return scrollOption_; }
  void SetNotifyFinished(bool notify) { notify_ = notify; }
  bool NotifyFinished() const { return notify_; }
  void SetGridVisible(bool visible) { gridVisible_ = visible; }
  bool GridVisible() const { return gridVisible_; }
  void SetEffectCode(int effect);
  int EffectCode() const { return effect_; }
  void SetDisplayMode(int mode);
  int DisplayMode() const { return mode_; }

  // Called (through the event loop) when a text or an effect has run through.
  void SetFinishedHandler(std::function<void()> handler) { finished_ = std::move(handler); }

  // The panel's width in lamps, from its surface. A run under way keeps its frame.
  void SetColumns(int columns);
  int Columns() const { return columns_; }
  int Rows() const { return kLampRows; }

  // One tick: a step written since the last tick starts its run, otherwise the run moves on
  // a frame; a run that has gone through notifies or starts again.
  void Tick();
  // Milliseconds between ticks at the present ScrollRate.
  int TickInterval() const;

  // The picture the panel shows now.
  void RenderFrame(LampImage& out) const;

  // Runs started so far (a repeated message counts each time).
  int RunsStarted() const { return runsStarted_; }
  // A run is being shown (not waiting for the host's next step, not stopped).
  bool Running() const { return running_ && !stopped_; }
  int Frame() const { return frame_; }
  int RunLength() const { return run_.Length(); }

 private:
  void StepWritten() { stepWritten_ = true; }
  void StartRun();
  void Deliver(int run);

  TextRaster raster_;
  Post post_;
  std::function<void()> finished_;
  // Dropped with the panel: a notice still queued then finds it expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  std::string text_;
  long lampColor_ = 0xFFFF;
  long panelColor_ = 0;
  int scrollRate_ = kDefaultScrollRate;
  int scrollOption_ = 0;
  bool notify_ = false;
  bool gridVisible_ = true;
  int effect_ = 0;
  int mode_ = kModeTextWithEffect;
  int columns_ = 1;

  bool stopped_ = false;
  bool stepWritten_ = false;
  bool running_ = false;
  int runsStarted_ = 0;
  int frame_ = 0;
  RunSetup setup_;
  LampImage textLamps_;
  MarqueeRun run_;
};

}  // namespace quarvell
