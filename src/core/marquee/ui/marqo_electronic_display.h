#pragma once
// The marquee class: a lamp panel drawn on a host window's picture box, one object per host.
// Its members are written as the host's steps go; each text or effect that has run through
// is reported to the host (with NotifyFinished) through the event loop.
//
// The panel ticks while its surface is shown; a panel on a hidden surface costs nothing.
// Tests and the frame tool drive the ticks themselves (SetManualTicks).

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "core/marquee/lamp_panel.h"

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
