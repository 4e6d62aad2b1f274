/*
 * Draws a chart in three layers: a white ground in a grey frame, then texts and axes laid out
 * around a plot, then bars or lines. PaintChart picks the value axis first, because LayOut needs
 * the width of its widest number to place the plot. The key, axes and bars or lines are then drawn
 * into the rectangles LayOut returns. ChartWidget is itself a ChartData that callers write into.
 * Draw copies that data into shown_, and every later paint, on screen or into Picture, draws only
 * shown_.
 */
#include "widgets/ui/chart_widget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

// Blank pixels kept inside the area on every side before the title, key, numbers and titles are
// placed.
constexpr double kMargin = 8;

QColor ToQColor(const ChartColor& c) { return QColor(c.Red, c.Green, c.Blue); }

// The edge of a bar or marker: darker than its fill, grey around white.
QColor EdgeOf(const QColor& fill) {
  // A fill of lightness above 200 gets a fixed grey edge; any other fill is darkened by a factor
  // of 1.7, so a value of 255 becomes 150.
  return fill.lightness() > 200 ? QColor(96, 96, 96) : fill.darker(170);
}

// Sizes are whole pixels in the drawing's logical units, so text scales with the rest of the chart
// when Picture draws at a larger scale.
QFont ChartFont(double pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  font.setBold(bold);
  return font;
}

QString AxisNumber(double value, const ValueAxis& axis) {
  return ToQString(AxisLabel(value, axis));
}

// The plot and the places of the texts around it.
struct Frame {
  QRectF Title, Key, Plot, Labels, BottomTitle, LeftTitle;
};

// Works down from the top (title, key) and up from the bottom (bottom title, label row). The left
// edge comes after the left title and the widest number, and the plot takes what is left. The side
// titles and the label row are stretched to the plot last.
Frame LayOut(const QRectF& area, const ChartData& chart, const ValueAxis& axis) {
  const QFontMetricsF title(ChartFont(15, true));
  const QFontMetricsF text(ChartFont(12));
  const QRectF inner = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  Frame f;
  double top = inner.top();
  f.Title =
      QRectF(inner.left(), top, inner.width(), chart.ChartTitle().empty() ? 0 : title.height());
  top = f.Title.bottom() + 4;
  f.Key = QRectF(inner.left(), top, inner.width(), text.height());
  top = f.Key.bottom() + 8;

  // The widest number over all steps sets the room left of the plot, so every right-aligned number
  // fits beside the axis.
  double numbers = 0;
  for (int i = 0; i <= axis.Steps(); ++i)
    numbers = std::max(numbers, text.horizontalAdvance(AxisNumber(i * axis.Step, axis)));
  double left = inner.left();
  if (!chart.LeftTitle.empty()) {
    f.LeftTitle = QRectF(left, top, text.height(), 0);
    left += text.height() + 4;
  }
  // With inner left 8, no left title and a widest number of 30 px, the plot starts at 8 + 30 + 8 =
  // 46.
  left += numbers + 8;

  double bottom = inner.bottom();
  f.BottomTitle = QRectF(inner.left(), bottom - text.height(), inner.width(), text.height());
  bottom = f.BottomTitle.top() - 2;
  const double labelHeight = text.height() + 4;
  f.Labels = QRectF(left, bottom - labelHeight, 0, labelHeight);
  bottom = f.Labels.top();
  // The top is lowered by half a text line, so the top step's number, centred on its rule, stays
  // clear of the key row.
  f.Plot = QRectF(QPointF(left, top + text.height() / 2), QPointF(inner.right() - 6, bottom));
  // The label row, left title and bottom title are sized only now, once the plot's width and
  // height are known.
  f.Labels.setWidth(f.Plot.width());
  f.LeftTitle.setHeight(f.Plot.height());
  f.LeftTitle.moveTop(f.Plot.top());
  f.BottomTitle.setLeft(f.Plot.left());
  f.BottomTitle.setWidth(f.Plot.width());
  return f;
}

void PaintKey(QPainter& p, const QRectF& row, const ChartData& chart) {
  const QFont font = ChartFont(12);
  const QFontMetricsF metrics(font);
  // Each swatch is a square 70 percent of a text line high.
  const double box = metrics.height() * 0.7;
  const double gap = 18;
  double width = 0;
  for (const std::string& text : chart.KeyText)
    width += box + 5 + metrics.horizontalAdvance(ToQString(text)) + gap;
  // The trailing gap is dropped, so the row of swatches and texts is centred exactly on the row's
  // middle.
  width -= gap;
  double x = row.center().x() - width / 2;
  p.setFont(font);
  // Series are numbered from 1; series s takes key text s - 1.
  for (int s = 1; s <= kChartSeries; ++s) {
    const QColor colour = ToQColor(DrawnColor(chart.ColorOf(s)));
    const QRectF swatch(x, row.center().y() - box / 2, box, box);
    p.setPen(QPen(EdgeOf(colour), 1));
    p.setBrush(colour);
    p.drawRect(swatch);
    x += box + 5;
    const QString text = ToQString(chart.KeyText[static_cast<std::size_t>(s - 1)]);
    p.setPen(Qt::black);
    p.drawText(QRectF(x, row.top(), metrics.horizontalAdvance(text) + 2, row.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
    x += metrics.horizontalAdvance(text) + gap;
  }
}

void PaintAxes(QPainter& p, const Frame& f, const ChartData& chart, const ValueAxis& axis) {
  const QRectF& plot = f.Plot;
  p.setFont(ChartFont(12));
  const QFontMetricsF metrics(p.font());
  // The value steps: a light rule across the plot and the number beside the axis.
  for (int i = 0; i <= axis.Steps(); ++i) {
    const double value = i * axis.Step;
    // ValueHeight's result is scaled by the plot's height and measured up from its bottom.
    const double y = plot.bottom() - ValueHeight(value, axis) * plot.height();
    p.setPen(QPen(QColor(215, 215, 215), 1));
    // At step 0 only the tick and the number are drawn, with no grey rule.
    if (i > 0) p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(Qt::black);
    p.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
    const QString number = AxisNumber(value, axis);
    // The number's box ends 8 pixels left of the axis, the same 8 pixels LayOut reserved after the
    // widest number.
    p.drawText(
        QRectF(plot.left() - 8 - metrics.horizontalAdvance(number) - 2, y - metrics.height() / 2,
               metrics.horizontalAdvance(number) + 2, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, number);
  }
  // A tick under every point and its label, when it has one.
  for (int point = 1; point <= kChartPoints; ++point) {
    const double x = plot.left() + PointCentre(point) * plot.width();
    p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
    const QString label = ToQString(chart.ShownLabel(point));
    if (!label.isEmpty()) {
      // Each label gets a box two point-shares wide, centred under its point, so a long label may
      // run into its neighbours' halves.
      const double share = plot.width() / kChartPoints;
      p.drawText(QRectF(x - share, f.Labels.top() + 4, 2 * share, f.Labels.height() - 4),
                 Qt::AlignHCenter | Qt::AlignTop, label);
    }
  }
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());

  p.drawText(f.BottomTitle, Qt::AlignCenter, ToQString(chart.BottomTitle));
  if (!chart.LeftTitle.empty()) {
    // The left title is turned a quarter turn anticlockwise about its room's centre. Its box is
    // given with width and height swapped because it is drawn in the turned coordinates.
    p.save();
    p.translate(f.LeftTitle.center());
    p.rotate(-90);
    p.drawText(QRectF(-f.LeftTitle.height() / 2, -f.LeftTitle.width() / 2, f.LeftTitle.height(),
                      f.LeftTitle.width()),
               Qt::AlignCenter, ToQString(chart.LeftTitle));
    p.restore();
  }
}

void PaintBars(QPainter& p, const QRectF& plot, const ChartData& chart, const ValueAxis& axis) {
  for (int s = 1; s <= kChartSeries; ++s) {
    const QColor colour = ToQColor(DrawnColor(chart.ColorOf(s)));
    p.setPen(QPen(EdgeOf(colour), 1));
    p.setBrush(colour);
    for (int point = 1; point <= kChartPoints; ++point) {
      const double height = ValueHeight(chart.Value(s, point), axis) * plot.height();
      // A value whose height is zero or less draws no bar.
      if (height <= 0) continue;
      const Span span = BarSpan(s, point);
      p.drawRect(QRectF(QPointF(plot.left() + span.Left * plot.width(), plot.bottom() - height),
                        QPointF(plot.left() + span.Right * plot.width(), plot.bottom())));
    }
  }
}

void PaintLines(QPainter& p, const QRectF& plot, const ChartData& chart, const ValueAxis& axis) {
  // Antialiasing is on for curves and markers only and is turned off again at the end.
  p.setRenderHint(QPainter::Antialiasing);
  for (int s = 1; s <= kChartSeries; ++s) {
    const QColor colour = ToQColor(DrawnColor(chart.ColorOf(s)));
    QPainterPath path;
    std::vector<QPointF> points;
    for (int point = 1; point <= kChartPoints; ++point) {
      const QPointF at(plot.left() + PointCentre(point) * plot.width(),
                       plot.bottom() - ValueHeight(chart.Value(s, point), axis) * plot.height());
      points.push_back(at);
      if (point == 1)
        path.moveTo(at);
      else
        path.lineTo(at);
    }
    // The line is drawn before the markers, so each marker sits on top of it.
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(EdgeOf(colour), 1));
    p.setBrush(colour);
    for (const QPointF& at : points) {
      // Series 1 is marked with circles; every other series gets squares of about the same size.
      if (s == 1)
        p.drawEllipse(at, 3.5, 3.5);
      else
        p.drawRect(QRectF(at.x() - 3.2, at.y() - 3.2, 6.4, 6.4));
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
}

// The chart's white ground in its grey frame: all there is before the first drawing.
void PaintGround(QPainter& p, const QRectF& area) {
  p.save();
  p.fillRect(area, Qt::white);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.setBrush(Qt::NoBrush);
  // The frame is inset by half a pixel, so its 1-pixel line falls on whole pixels inside the area.
  p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

}  // namespace

// The painter's state is saved and restored around the whole drawing, so callers keep their own
// font, pen and brush.
void PaintChart(QPainter& p, const QRectF& area, const ChartData& chart) {
  p.save();
  PaintGround(p, area);
  const ValueAxis axis = ChooseValueAxis(chart);
  const Frame f = LayOut(area, chart, axis);
  if (!chart.ChartTitle().empty()) {
    p.setFont(ChartFont(15, true));
    p.setPen(Qt::black);
    p.drawText(f.Title, Qt::AlignCenter, ToQString(chart.ChartTitle()));
  }
  PaintKey(p, f.Key, chart);
  PaintAxes(p, f, chart, axis);
  if (chart.ChartKind() == kChartLine)
    PaintLines(p, f.Plot, chart, axis);
  else
    PaintBars(p, f.Plot, chart, axis);
  p.restore();
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  // Paint fills the whole rectangle in every case, so Qt need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::Draw() {
  // Copies only the ChartData part of the widget. Writes made after this leave the picture
  // unchanged until the next Draw.
  shown_ = *this;
  drawn_ = true;
  update();
}

// Before layout the widget may be 0 by 0, so its size hint of 640 by 300 is used instead.
QSize ChartWidget::DrawingSize() const { return width() > 0 && height() > 0 ? size() : sizeHint(); }

QImage ChartWidget::Picture(double scale) const {
  const QSize logical = DrawingSize();
  // At scale 2, a 640 by 300 chart makes a 1280 by 600 image. The device pixel ratio lets the
  // painter keep working in 640 by 300 logical units.
  QImage image(QSize(static_cast<int>(std::lround(logical.width() * scale)),
                     static_cast<int>(std::lround(logical.height() * scale))),
               QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  Paint(painter, QRectF(QPointF(0, 0), QSizeF(logical)));
  return image;
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, QRectF(rect()));
}

void ChartWidget::Paint(QPainter& painter, const QRectF& area) const {
  // Until the first Draw, only the white ground is drawn.
  if (drawn_)
    PaintChart(painter, area, shown_);
  else
    PaintGround(painter, area);
}

}  // namespace quarvell
