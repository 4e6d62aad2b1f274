#pragma once
// The chart control of the graph windows: the chart's data (widgets/chart.h) drawn with
// QPainter. One drawing serves the screen, the printed page and the bitmap file: the
// chart as it stands on screen, drawn at a larger scale for paper (the printout and the
// bitmap are the output layer's, output/ui/chart_output.h).
//
//   Graph1 = form.Add(new ChartWidget(this), "Graph1", {60, 60, 9000, 3800});
//   Graph1->AutoAdvance(1);
//   Graph1->ChartReset(1);
//   for (...) Graph1->PointValue(v);
//   Graph1->ChartKind(kChartBar);
//   Graph1->Draw();

#include <QImage>
#include <QWidget>

#include "widgets/chart.h"

class QPainter;

namespace quarvell {

class ChartWidget : public QWidget, public ChartData {
  Q_OBJECT

 public:
  explicit ChartWidget(QWidget* parent = nullptr);

  // Shows what was written since the last draw.
  void Draw();

  // What the chart shows: the data as it stood at the last draw.
  const ChartData& Shown() const { return shown_; }
  // Whether it was drawn at all; until then it shows (and prints) its empty white ground.
  bool Drawn() const { return drawn_; }

  // The chart as shown, drawn `scale` times its size on screen.
  QImage Picture(double scale) const;
  // Its size on screen (its size hint before it is laid out): the size of Picture(1).
  QSize DrawingSize() const;

  QSize sizeHint() const override { return {640, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Paint(QPainter& painter, const QRectF& area) const;

  ChartData shown_;
  bool drawn_ = false;
};

// Draws `chart` into `area` (logical units: pixels of the screen).
void PaintChart(QPainter& painter, const QRectF& area, const ChartData& chart);

}  // namespace quarvell
