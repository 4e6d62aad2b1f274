#pragma once
// The marquee class: a lamp panel drawn on a host window's picture box, one object per host.
// Its members are written as the host's steps go; each text or effect that has run through
// is reported to the host (with NotifyFinished) through the event loop.
//
// How a host window uses it (the About box is the worked example, shell/ui/about_window.*):
//
//   - At load: `marquee_ = new MarqoElectronicDisplay(this);`, then the finished handler
//     (hosts with notices) and the members of its load in one `SetupMarquee` call
//     (marquee_operations.h): colours as Windows values (red in the low byte), NotifyFinished,
//     DisplayMode and EffectCode, the picture box as DisplaySurface, the first MessageText.
//     On screens of more than 256 colours a visible host calls `InvertGridAboveColors`.
//   - Each step: `ShowMarqueeStep(*marquee_, effect, text)` (a text with its effect) or
//     `ShowMarqueeStep(*marquee_, effect)` (the effect alone, a pause). The members written for
//     one step start one run at the next tick; a new text replaces the run under way.
//   - With NotifyFinished the handler is called once per text or effect that has run through
//     (the first after the text written at load), always from the event loop, never inside a
//     member write; it answers with its next step. Without NotifyFinished the last step
//     repeats until another is written.
//   - The grid button: `ToggleGrid(*marquee_, cmdGrid)`.
//   - Every way the host closes (OK, Escape, its close box, the main window closing) ends in
//     `ReleaseMarquee(marquee_)`: a QDialog host does it in `done()`. Nothing is drawn or called
//     after it, also when it is released from within its own finished call.
//
// Texts are Windows-1252 and drawn with a font at lamp resolution (lamp_font.h); the panel is
// kLampRows lamps high and as many columns wide as square lamps fit the surface's height. The
// looks of the effect numbers are in marquee_effects.h. The panel ticks while its surface is
// shown; a panel on a hidden surface costs nothing. Tests and the frame tool drive the ticks
// themselves (SetManualTicks, then Tick() and QCoreApplication::sendPostedEvents() for the
// notices).

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "widgets/marquee/lamp_panel.h"

class QWidget;

namespace quarvell {

class LampPanelWidget;

class MarqoElectronicDisplay : public QObject {
  Q_OBJECT

 public:
  // The host's MarqoElectronicDisplay_Finished, given the object itself.
  using FinishedHandler = std::function<void(MarqoElectronicDisplay& roEDisp)>;

  explicit MarqoElectronicDisplay(QObject* parent = nullptr);
  ~MarqoElectronicDisplay() override;

  // The members, in the order of the class's interface. Text is Windows-1252.
  void StopDisplay();
  void SetMessageText(const std::string& text);
  void SetDisplaySurface(QWidget* surface);
  void SetLampColor(long color);
  void SetPanelColor(long color);
  void SetScrollRate(int rate);
  void SetScrollOption(int option);
  void SetNotifyFinished(bool notify);
  bool GridVisible() const { return panel_.GridVisible(); }
  void SetGridVisible(bool visible);
  void SetEffectCode(int effect);
  void SetDisplayMode(int mode);

  void SetFinishedHandler(FinishedHandler handler) { finished_ = std::move(handler); }

  // One tick of the panel, as its clock gives them.
  void Tick();
  // Whether the clock runs: the surface is shown, the panel not stopped, ticks not manual.
  bool Ticking() const { return clock_.isActive(); }
  // With `manual` set no panel's clock runs: whoever drives them calls Tick().
  static void SetManualTicks(bool manual);

  const LampPanel& Panel() const { return panel_; }
  QWidget* DisplaySurface() const { return surface_; }

 signals:
  // StopDisplay was called.
  void stopped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LampImage Raster(const std::string& text);
  void FitToSurface();
  void UpdateClock();

  LampPanel panel_;
  QTimer clock_;
  QPointer<QWidget> surface_;
  QPointer<LampPanelWidget> widget_;
  FinishedHandler finished_;
  std::map<std::string, LampImage> rasters_;  // messages already drawn at lamp resolution
};

}  // namespace quarvell
