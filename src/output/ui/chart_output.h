#pragma once
// A chart's two outputs beside the screen: its printout and its Windows bitmap, each of the
// chart as it is shown (widgets/ui/chart_widget.h).
//
//   connect(cmdPrint, &QPushButton::clicked, this,
//           [this] { PrintChart(*Graph1, state_.Printer, "Player Graph"); });
//   if (!WriteChartBitmap(*Graph1, state_.ProgramFolder / kPlayerGraphBitmap)) return;

#include <filesystem>
#include <string_view>

namespace quarvell {

class ChartWidget;
class Printer;

// Prints the chart as shown on `printer`: one page, the chart scaled to the printable width
// (or to the page's height when it is too high for that), one copy, the print job named
// after `report` ("Quarvell - " and it). A failure shows the printing failure box. Returns
// whether the page was printed.
bool PrintChart(const ChartWidget& chart, Printer& printer, std::string_view report);

// Writes the chart as shown, at its size on screen, as a Windows bitmap into `file`, whole or
// not at all; a failure shows the write failure box. Returns whether the file was written.
bool WriteChartBitmap(const ChartWidget& chart, const std::filesystem::path& file);

}  // namespace quarvell
