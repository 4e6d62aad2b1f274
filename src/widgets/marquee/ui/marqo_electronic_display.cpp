/*
 * Wraps a LampPanel as the host's marquee object. Member writes go to the panel, a precise QTimer
 * drives its ticks, and an event filter on the display surface keeps the lamp widget's geometry
 * and the panel's column count in step with resizes and starts or stops the clock on show and
 * hide. The panel is given two callbacks: one rasterising a text through a bounded cache, one
 * posting a call to the event loop, which is how finished notices reach the host outside any
 * member write.
 */
#include "widgets/marquee/ui/marqo_electronic_display.h"

#include <QEvent>
#include <QWidget>

#include "widgets/marquee/ui/lamp_font.h"
#include "widgets/marquee/ui/lamp_painter.h"
#include "widgets/marquee/ui/lamp_panel_widget.h"

namespace quarvell {
namespace {

// Shared by every instance: while it is set, UpdateClock never starts any clock.
bool manualTicks = false;

// Messages kept at lamp resolution; a host shows a few dozen at most.
constexpr std::size_t kRasterCacheSize = 64;

}  // namespace

MarqoElectronicDisplay::MarqoElectronicDisplay(QObject* parent)
    : QObject(parent),
      panel_([this](const std::string& text) { return Raster(text); },
             [this](std::function<void()> call) {
               // Queued, so the call runs later from the event loop, never inside the member write
               // that caused it; bound to this object, it is not run once the object is destroyed.
               QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
             }) {
  panel_.SetFinishedHandler([this] {
    if (finished_) finished_(*this);
  });
  clock_.setTimerType(Qt::PreciseTimer);
  clock_.setInterval(panel_.TickInterval());
  connect(&clock_, &QTimer::timeout, this, &MarqoElectronicDisplay::Tick);
}

// widget_ is a child of the surface, not of this object, so it is deleted here by hand; if the
// surface already destroyed it, the QPointer is null and the delete does nothing.
MarqoElectronicDisplay::~MarqoElectronicDisplay() { delete widget_.data(); }

void MarqoElectronicDisplay::SetManualTicks(bool manual) { manualTicks = manual; }

void MarqoElectronicDisplay::StopDisplay() {
  panel_.StopDisplay();
  clock_.stop();
  emit stopped();
}

void MarqoElectronicDisplay::SetMessageText(const std::string& text) {
  panel_.SetMessageText(text);
}

void MarqoElectronicDisplay::SetDisplaySurface(QWidget* surface) {
  // Same surface: the widget, filter and clock are already right.
  if (surface == surface_) return;
  if (surface_) surface_->removeEventFilter(this);
  // The old lamp widget belongs to the old surface; a fresh one is made on the new surface.
  delete widget_.data();
  surface_ = surface;
  if (surface_) {
    widget_ = new LampPanelWidget(panel_, surface_);
    surface_->installEventFilter(this);
  }
  FitToSurface();
  // With a null surface this stops the clock.
  UpdateClock();
}

void MarqoElectronicDisplay::SetLampColor(long color) {
  panel_.SetLampColor(color);
  if (widget_) widget_->update();
}

void MarqoElectronicDisplay::SetPanelColor(long color) {
  panel_.SetPanelColor(color);
  if (widget_) widget_->update();
}

void MarqoElectronicDisplay::SetScrollRate(int rate) {
  panel_.SetScrollRate(rate);
  clock_.setInterval(panel_.TickInterval());
}

void MarqoElectronicDisplay::SetScrollOption(int option) { panel_.SetScrollOption(option); }

void MarqoElectronicDisplay::SetNotifyFinished(bool notify) { panel_.SetNotifyFinished(notify); }

void MarqoElectronicDisplay::SetGridVisible(bool visible) {
  panel_.SetGridVisible(visible);
  if (widget_) widget_->update();
}

void MarqoElectronicDisplay::SetEffectCode(int effect) { panel_.SetEffectCode(effect); }

void MarqoElectronicDisplay::SetDisplayMode(int mode) { panel_.SetDisplayMode(mode); }

void MarqoElectronicDisplay::Tick() {
  // A stopped panel does not advance, even when Tick is called by hand.
  if (panel_.Stopped()) return;
  panel_.Tick();
  // Under manual ticks the panel still advances while hidden; only the repaint is skipped.
  if (widget_ && widget_->isVisible()) widget_->update();
}

bool MarqoElectronicDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == surface_) {
    switch (event->type()) {
      case QEvent::Resize:
        FitToSurface();
        break;
      case QEvent::Show:
      case QEvent::Hide:
        UpdateClock();
        break;
      default:
        break;
    }
  }
  // The event is never consumed, so the surface still receives every event.
  return QObject::eventFilter(watched, event);
}

LampImage MarqoElectronicDisplay::Raster(const std::string& text) {
  // A hit returns the stored raster; at 64 entries the whole map is dropped before the new one is
  // added, so it never holds more than 64.
  if (const auto it = rasters_.find(text); it != rasters_.end()) return it->second;
  if (rasters_.size() >= kRasterCacheSize) rasters_.clear();
  return rasters_[text] = RenderLampText(text, kLampRows);
}

void MarqoElectronicDisplay::FitToSurface() {
  if (!surface_) return;
  if (widget_) widget_->setGeometry(surface_->rect());
  // Columns come from the layout: as many square cells as fit the surface for kLampRows rows.
  panel_.SetColumns(LayOutLamps(surface_->size(), kLampRows).Columns);
}

void MarqoElectronicDisplay::UpdateClock() {
  const bool run = !manualTicks && !panel_.Stopped() && surface_ && surface_->isVisible();
  // QTimer::start restarts a running timer, so a Show while ticking does not reset the tick
  // period.
  if (run && !clock_.isActive())
    clock_.start();
  else if (!run)
    clock_.stop();
}

}  // namespace quarvell
