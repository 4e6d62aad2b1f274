/*
 * Sends a ChartWidget's current drawing to a printer or to a BMP file. PrintChart fits the chart's
 * on-screen proportions into the printable area and renders it at 200 dots per inch. It then hands
 * the ARGB pixels to the Printer through PrintCopies. WriteChartBitmap renders at screen scale
 * into memory and writes the bytes as one file.
 */
#include "output/ui/chart_output.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdint>

#include "output/report_printing.h"
#include "platform/printer.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"
#include "widgets/ui/chart_widget.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {
namespace {

constexpr double kPrintDotsPerInch = 200;  // the printed picture's resolution

// The picture's pixels as the printer takes them.
PrinterPicture ToPrinterPicture(const QImage& image) {
  // Converting first guarantees 32-bit pixels, so each scan line can be read as uint32_t values
  // whatever format the chart drew in.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  PrinterPicture picture{argb.width(), argb.height(), {}};
  picture.Pixels.resize(static_cast<std::size_t>(argb.width()) * argb.height());
  // Copies row by row into a packed buffer of width*height pixels, where row y starts at y*width.
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
    std::copy(row, row + argb.width(),
              picture.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb.width());
  }
  return picture;
}

}  // namespace

bool PrintChart(const ChartWidget& chart, Printer& printer, std::string_view report) {
  const QSize logical = chart.DrawingSize();
  printer.JobName = PrintJobName(report);
  // One copy; the lambda draws the single page on the printer PrintCopies passes and ignores the
  // copy index.
  const PrintOutcome outcome = PrintCopies(printer, 1, [&](Printer& page, int) {
    // Across the printable width, or less when the page is too short for that.
    double width = page.ScaleWidth();
    // Example: a printable width of 10000 and a 400x300 chart give a height of 7500; if the page
    // height is only 6000, height becomes 6000 and width 8000.
    double height = width * logical.height() / logical.width();
    if (height > page.ScaleHeight()) {
      height = page.ScaleHeight();
      width = height * logical.width() / logical.height();
    }
    // The printed width goes from twips to inches to dots at 200 per inch, divided by the
    // on-screen width: a 5-inch print is 1000 dots, so a 400-pixel chart is rendered at scale 2.5.
    const double scale = width / kTwipsPerInch * kPrintDotsPerInch / logical.width();
    page.Picture(0, 0, width, height, ToPrinterPicture(chart.Picture(scale)));
  });
  if (!outcome.Ok)
    ShowMessage(ToQString(outcome.Error), QString::fromLatin1(kPrintFailureTitle),
                MsgIcon::Exclamation);
  return outcome.Ok;
}

bool WriteChartBitmap(const ChartWidget& chart, const std::filesystem::path& file) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Scale 1 renders at the on-screen size; RGB888 drops alpha, so the bitmap is 24-bit.
  chart.Picture(1).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  // ReportSave shows the failure box itself; the result only tells the caller whether to go on.
  return ReportSave(WriteWholeFile(file, bytes.toStdString()));
}

}  // namespace quarvell
