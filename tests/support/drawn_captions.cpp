/*
 * Records the text a widget paints and judges whether each line fits. DrawnLines renders the
 * widget alone onto a device whose engine draws nothing: each text item is kept with its font and
 * a box built from the font's metrics, mapped through the painter's current transform into widget
 * pixels. LineFits tests a box against CaptionRoom (the contents rectangle, a combo box's edit
 * field, or a group box's full width) and against the widget's visible region. CaptionOverflows
 * runs the whole chain for one widget and describes every line that fails.
 */
#include "support/drawn_captions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <sstream>

namespace quarvell::test {
namespace {

// A paint engine that draws nothing and keeps the text it is given, placed as drawn and
// measured by its font's metrics on the control's screen.
class TextRecorder : public QPaintEngine {
 public:
  // Claiming every feature lets the painter pass its calls straight to this engine rather than
  // turning them into other calls, so text reaches drawTextItem.
  explicit TextRecorder(const QWidget* control)
      : QPaintEngine(QPaintEngine::AllFeatures), control_(control) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  // Only the transform is tracked, since it alone is needed to place text boxes in widget pixels.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  // The metrics are taken against the control, so the DPI of its screen applies. Example: baseline
  // (4,16), ascent 12, descent 3 and advance 50 give the box (4,4) 50×15 before mapping.
  void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
    const QFontMetricsF metrics(item.font(), control_);
    const QRectF box(baseline.x(), baseline.y() - metrics.ascent(),
                     metrics.horizontalAdvance(item.text()), metrics.ascent() + metrics.descent());
    Lines.push_back({item.text(), item.font(), transform_.mapRect(box)});
  }

  std::vector<DrawnLine> Lines;

 private:
  const QWidget* control_;
  QTransform transform_;
};

// A device of the control's size and screen that records what is drawn on it.
class RecordingDevice : public QPaintDevice {
 public:
  // The engine is built with the same control, so device metrics and font metrics agree.
  explicit RecordingDevice(const QWidget* control) : control_(control), engine_(control) {}
  ~RecordingDevice() override = default;
  // paintEngine is const, hence the mutable engine.
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<DrawnLine>& Lines() { return engine_.Lines; }

 protected:
  // Each metric is the control's own, so layout and font sizing during render match what the
  // control shows on screen.
  int metric(PaintDeviceMetric which) const override {
    switch (which) {
      case PdmWidth:
        return control_->width();
      case PdmHeight:
        return control_->height();
      case PdmWidthMM:
        return control_->widthMM();
      case PdmHeightMM:
        return control_->heightMM();
      case PdmNumColors:
        return control_->colorCount();
      case PdmDepth:
        return control_->depth();
      case PdmDpiX:
        return control_->logicalDpiX();
      case PdmDpiY:
        return control_->logicalDpiY();
      case PdmPhysicalDpiX:
        return control_->physicalDpiX();
      case PdmPhysicalDpiY:
        return control_->physicalDpiY();
      case PdmDevicePixelRatio:
        return control_->devicePixelRatio();
      case PdmDevicePixelRatioScaled:
        // The scaled ratio is an integer: the fractional ratio times Qt's fixed scale factor.
        return static_cast<int>(control_->devicePixelRatioF() *
                                QPaintDevice::devicePixelRatioFScale());
    }
    // Any metric not listed reads as 0.
    return 0;
  }

 private:
  const QWidget* control_;
  mutable TextRecorder engine_;
};

}  // namespace

std::vector<DrawnLine> DrawnLines(QWidget* control) {
  RecordingDevice device(control);
  // The flags leave out DrawChildren, so the text of child widgets is not recorded.
  control->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  // The lines are moved out before the device and its engine are destroyed.
  return std::move(device.Lines());
}

bool HasCaption(const QWidget* control) {
  // QAbstractButton covers push, tool, check and radio buttons alike.
  return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
         qobject_cast<const QGroupBox*>(control) || qobject_cast<const QComboBox*>(control);
}

QRect CaptionRoom(const QWidget* control) {
  // A group box's caption sits on its frame line above the contents, so its whole rectangle is the
  // room.
  if (qobject_cast<const QGroupBox*>(control)) return control->rect();
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // The edit field excludes the arrow, so text running under the arrow is out of room.
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
  }
  return control->contentsRect();
}

// A hidden widget has an empty visible region, so none of its lines fit.
QRegion PartInSight(const QWidget* control) { return control->visibleRegion(); }

bool LineFits(const QWidget* control, const DrawnLine& line) {
  QRectF room = CaptionRoom(control);
  QRectF box = line.Box;
  // A frame's line runs through its caption's middle: only the width is judged.
  if (qobject_cast<const QGroupBox*>(control)) {
    // Taking the room's top and bottom from the box makes the vertical test always pass: a caption
    // is judged on width only.
    room.setTop(box.top());
    room.setBottom(box.bottom());
    // The box is clamped to the control's height so that the part of the caption drawn above the
    // top edge is not counted as out of sight. Example: a top of -3 is judged from 0.
    box.setTop(std::max(box.top(), 0.0));
    box.setBottom(std::min(box.bottom(), static_cast<qreal>(control->height())));
  }
  // Every pixel the line touches is one the control's painting reaches on the screen.
  const bool inSight = (QRegion(box.toAlignedRect()) - PartInSight(control)).isEmpty();
  return room.contains(line.Box) && inSight;
}

std::vector<std::string> CaptionOverflows(QWidget* control) {
  std::vector<std::string> overflows;
  // Widgets of kinds not judged report nothing.
  if (!HasCaption(control)) return overflows;
  for (const DrawnLine& line : DrawnLines(control)) {
    if (LineFits(control, line)) continue;
    const QRect room = CaptionRoom(control);
    std::ostringstream out;
    // The message carries the name, class, text, font, drawn box, room and every visible
    // rectangle, so a failure can be placed without rerunning.
    out << control->objectName().toStdString() << " [" << control->metaObject()->className()
        << "] \"" << line.Text.toStdString() << "\" at " << line.Font.family().toStdString() << " "
        << line.Font.pointSizeF() << " pt stands at " << line.Box.x() << "," << line.Box.y() << " "
        << line.Box.width() << "x" << line.Box.height() << "; room " << room.x() << "," << room.y()
        << " " << room.width() << "x" << room.height() << ", in sight";
    for (const QRect& part : PartInSight(control))
      out << " " << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    overflows.push_back(out.str());
  }
  return overflows;
}

}  // namespace quarvell::test
