#pragma once
// The chart control of the graph windows: the chart's data (widgets/chart.h) drawn with
// QPainter. One drawing serves the screen, the printed page and the bitmap file: the
// chart as it stands on screen, drawn at a larger scale for paper.
//
//   Graph1 = form.Add(new ChartWidget(state.Printer, this), "Graph1", {60, 60, 9000, 3800});
//   Graph1->AutoAdvance(1);
//   Graph1->ChartReset(1);
//   for (...) Graph1->PointValue(v);
//   Graph1->ChartKind(kChartBar);
//   Graph1->ChartAction(kChartDraw);

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "widgets/chart.h"

class QPainter;

namespace quarvell {

class Printer;

class ChartWidget : public QWidget, public ChartData {
  Q_OBJECT

 public:
  // Prints on `printer` (the program's printer).
  explicit ChartWidget(Printer& printer, QWidget* parent = nullptr);

  // kChartDraw: shows what was written since the last draw. kChartPrint: prints the chart
  // as shown, one page scaled to the printable width, one copy; a failure shows the
  // printing failure box. kChartBitmap: writes the chart as shown as a Windows bitmap into
  // BitmapFile, whole or not at all; a failure shows the write failure box. Returns whether
  // the action was done.
  bool ChartAction(int action);

  // Where kChartBitmap writes.
  std::filesystem::path BitmapFile;
  // The report's name on the print job ("Quarvell - " and it); "Chart" when empty.
  std::string JobName;

  // What the chart shows: the data as it stood at the last draw.
  const ChartData& Shown() const { return shown_; }
  // Whether it was drawn at all; until then it shows (and prints) its empty white ground.
  bool Drawn() const { return drawn_; }

  // The chart as shown, drawn `scale` times its size on screen.
  QImage Picture(double scale) const;

  QSize sizeHint() const override { return {640, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Print();
  bool WriteBitmap();
  QSize DrawingSize() const;
  void Paint(QPainter& painter, const QRectF& area) const;

  Printer& printer_;
  ChartData shown_;
  bool drawn_ = false;
};

// Draws `chart` into `area` (logical units: pixels of the screen).
void PaintChart(QPainter& painter, const QRectF& area, const ChartData& chart);

}  // namespace quarvell
