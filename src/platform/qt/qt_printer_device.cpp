/*
 * Draws printouts through a QPrinter, either the system printer or, when none is installed, one
 * PDF file per document in the printouts folder. Positions and sizes arrive in twips (1440 per
 * inch) and are converted with the printer's resolution. BeginDocument opens the QPainter that
 * BeginPage and the draw calls need; without it they throw PrinterError. AbortDocument drops an
 * open document and deletes its PDF, and BeginDocument calls it first. ShowPrinterSetup runs the
 * system dialog or a replacement handler on the device's QPrinter.
 */
#include "platform/qt/qt_printer_device.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <system_error>

#include "platform/paper.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"

namespace quarvell {
namespace fs = std::filesystem;

namespace {

// A size of zero or less becomes 1 point and the weight is clamped to 1..1000. A family containing
// "courier" or "mono" is hinted as typewriter so that a substitute face stays fixed-width.
QFont ToQFont(const PrinterFont& font) {
  // "Sans Serif" names no face of its own: it is drawn in the sans-serif face with Arial's
  // widths (Liberation Sans), which the printouts' layouts are measured in. The desktop's
  // default sans-serif face runs wider and would push columns into each other.
  const QString name = QString::fromStdString(font.Name);
  const bool sansSerif = name.compare(QStringLiteral("Sans Serif"), Qt::CaseInsensitive) == 0;
  QFont q(sansSerif ? QStringLiteral("Arial") : name);
  if (sansSerif) q.setStyleHint(QFont::SansSerif);
  q.setPointSizeF(font.Size > 0 ? font.Size : 1);
  q.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight, 1, 1000)));
  q.setItalic(font.Italic);
  q.setUnderline(font.Underline);
  QString lower = q.family().toLower();
  if (lower.contains(QStringLiteral("courier")) || lower.contains(QStringLiteral("mono")))
    q.setStyleHint(QFont::TypeWriter);
  return q;
}

// A PDF file's name before its number: the job's report with "/", "\" and control characters
// made "_"; "Printout" for a job that names no report (or only "." or "..").
std::string PdfFileStem(std::string_view jobName) {
  std::string stem = ReportOfJob(jobName);
  for (char& c : stem)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
  // Spaces are trimmed from both ends after the replacements, so " a/b " becomes "a_b". A name of
  // nothing but spaces ends up empty and falls back to "Printout".
  const std::size_t first = stem.find_first_not_of(' ');
  stem =
      first == std::string::npos ? "" : stem.substr(first, stem.find_last_not_of(' ') - first + 1);
  if (stem.empty() || stem == "." || stem == "..") return "Printout";
  return stem;
}

QPageLayout::Orientation ToQt(PrinterOrientation orientation) {
  return orientation == PrinterOrientation::Landscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait;
}

}  // namespace

QtPrinterDevice::QtPrinterDevice(fs::path printoutsFolder)
    : printoutsFolder_(std::move(printoutsFolder)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // With no installed printer the device writes PDFs from the start; otherwise it prints on the
  // QPrinter's default printer.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) UsePdfOutput();
}

QtPrinterDevice::~QtPrinterDevice() { AbortDocument(); }

void QtPrinterDevice::UsePdfOutput() {
  toPdf_ = true;
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setPageSize(
      QPageSize(PaperOfLocale() == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
  // A quarter inch all round, as a printer's unprintable edge.
  printer_->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

double QtPrinterDevice::ToDevice(double twips) const {
  // Example: at 1200 dots per inch, 1440 twips become 1200 device pixels.
  return twips * printer_->resolution() / 1440.0;
}

void QtPrinterDevice::ApplyOrientation(PrinterOrientation orientation) const {
  printer_->setPageOrientation(ToQt(orientation));
}

PageExtent QtPrinterDevice::PrintableArea(PrinterOrientation orientation) const {
  QPageLayout layout = printer_->pageLayout();
  layout.setOrientation(ToQt(orientation));
  const QRect paint = layout.paintRectPixels(printer_->resolution());
  const double toTwips = 1440.0 / printer_->resolution();
  return {paint.width() * toTwips, paint.height() * toTwips};
}

double QtPrinterDevice::TextWidth(const PrinterFont& font, std::string_view text) const {
  const QFontMetricsF metrics(ToQFont(font), printer_.get());
  // The text is measured against the printer as paint device, so widths match what DrawText puts
  // on the page, then turned back into twips.
  return metrics.horizontalAdvance(ToQString(std::string(text))) * 1440.0 / printer_->resolution();
}

double QtPrinterDevice::TextHeight(const PrinterFont& font) const {
  const QFontMetricsF metrics(ToQFont(font), printer_.get());
  return metrics.height() * 1440.0 / printer_->resolution();
}

QString PdfPrintoutText(const fs::path& folder, const std::string& fileName) {
  return QStringLiteral(
             "There is no printer on this system, so the printout was saved as the PDF "
             "file\r\n\r\n") +
         QString::fromStdString(fileName) + QStringLiteral("\r\n\r\nin the folder\r\n\r\n") +
         QString::fromStdString(folder.string()) +
         QStringLiteral(
             "\r\n\r\nEvery printout goes there, each in a file named after its report.");
}

fs::path QtPrinterDevice::NextPdfFile() const {
  const std::string stem = PdfFileStem(jobName_);
  // Counts up from 1 and takes the first name not present. After "Report 1.pdf" and "Report 3.pdf"
  // the next file is "Report 2.pdf". An error while checking counts as absent.
  for (int n = 1;; ++n) {
    const fs::path candidate = printoutsFolder_ / (stem + " " + std::to_string(n) + ".pdf");
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

void QtPrinterDevice::SetJobName(std::string_view name) {
  jobName_ = name;
  printer_->setDocName(ToQString(jobName_));
}

void QtPrinterDevice::BeginDocument(PrinterOrientation orientation) {
  // Any document still open is abandoned first, so it never shares the new painter.
  AbortDocument();
  if (toPdf_) {
    std::error_code ec;
    // A failure to make the folder is ignored here; it shows up in the CanWrite check below.
    fs::create_directories(printoutsFolder_, ec);
    lastPdf_ = NextPdfFile();
    printer_->setOutputFileName(QString::fromStdString(lastPdf_.string()));
  }
  ApplyOrientation(orientation);
  painter_ = std::make_unique<QPainter>();
  // The folder is checked before the painter begins, so no file is started in an unwritable
  // folder. That failure names the file and folder rather than giving the no-printer text. A
  // failed start leaves no painter.
  if ((toPdf_ && !CanWrite(printoutsFolder_)) || !painter_->begin(printer_.get())) {
    painter_.reset();
    if (toPdf_)
      throw PrinterError("The printout file \"" + lastPdf_.filename().string() +
                         "\" cannot be written in the folder \"" +
                         printoutsFolder_.filename().string() + "\"");
    throw PrinterError(kNoPrinterText);
  }
}

void QtPrinterDevice::BeginPage(PrinterOrientation orientation) {
  if (!painter_) throw PrinterError(kPageRefusedText);
  ApplyOrientation(orientation);
  // The orientation is applied before newPage so that the new page takes it; a refused page
  // throws.
  if (!printer_->newPage()) throw PrinterError(kPageRefusedText);
}

void QtPrinterDevice::DrawText(double x, double y, const PrinterFont& font, std::string_view text,
                               double lineSize) {
  if (!painter_) throw PrinterError(kPageRefusedText);
  // The text is drawn in `font` but placed by the ascent of that font at `lineSize`. `y` is
  // therefore the top of a line of that size, and texts of mixed sizes on one line share a
  // baseline.
  PrinterFont lineFont = font;
  lineFont.Size = lineSize;
  const QFontMetricsF line(ToQFont(lineFont), printer_.get());
  painter_->setFont(ToQFont(font));
  painter_->setPen(QPen(Qt::black));
  painter_->drawText(QPointF(ToDevice(x), ToDevice(y) + line.ascent()),
                     ToQString(std::string(text)));
}

void QtPrinterDevice::DrawLine(double x1, double y1, double x2, double y2, int width) {
  if (!painter_) throw PrinterError(kPageRefusedText);
  // The width is in pixels of a 600 dots-per-inch printer.
  QPen pen(Qt::black);
  // A width of zero or less draws as 1. Width 2 at 1200 dots per inch gives a pen 4 device pixels
  // wide.
  pen.setWidthF(std::max(1, width) * printer_->resolution() / 600.0);
  painter_->setPen(pen);
  painter_->drawLine(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2)));
}

void QtPrinterDevice::DrawBox(double x1, double y1, double x2, double y2, int width, bool filled) {
  if (!painter_) throw PrinterError(kPageRefusedText);
  // The corners may come in either order; normalized() orders them before drawing.
  const QRectF rect(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2)));
  if (filled) {
    painter_->fillRect(rect.normalized(), Qt::black);
    return;
  }
  QPen pen(Qt::black);
  pen.setWidthF(std::max(1, width) * printer_->resolution() / 600.0);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(rect.normalized());
}

void QtPrinterDevice::DrawPicture(double x1, double y1, double x2, double y2,
                                  const PrinterPicture& picture) {
  if (!painter_) throw PrinterError(kPageRefusedText);
  // A picture with no size, or with fewer pixels than width times height, is skipped. A 10 by 10
  // picture needs at least 100.
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() < static_cast<std::size_t>(picture.Width) * picture.Height)
    return;
  // The image reads the pixels where they are; it lives only while it is drawn.
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                     picture.Height, picture.Width * 4, QImage::Format_ARGB32);
  const QRectF rect(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2)));
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_->drawImage(rect.normalized(), image);
}

void QtPrinterDevice::EndDocument() {
  if (!painter_) return;
  // The painter is released before any throw, so a later AbortDocument finds nothing to do and
  // leaves the PDF in place.
  const bool ended = painter_->end();
  painter_.reset();
  if (!ended || printer_->printerState() == QPrinter::Error) throw PrinterError(kPageRefusedText);
  if (toPdf_ && !toldWhere_) TellWhereItWent();
}

void QtPrinterDevice::TellWhereItWent() {
  toldWhere_ = true;
  const bool hourglass = IsHourglass();
  SetHourglass(false);
  // The folder is made absolute and normalized, so a relative printouts folder is shown as a full
  // path.
  ShowMessage(PdfPrintoutText(fs::absolute(printoutsFolder_).lexically_normal(),
                              lastPdf_.filename().string()),
              QString::fromLatin1(kPdfPrintoutTitle), MsgIcon::Information);
  SetHourglass(hourglass);
}

void QtPrinterDevice::AbortDocument() noexcept {
  if (!painter_) return;
  // The printer is aborted before the painter ends, so ending does not complete the job.
  printer_->abort();
  if (painter_->isActive()) painter_->end();
  painter_.reset();
  // Only the abandoned document's PDF is deleted. Errors are swallowed because this is noexcept
  // and runs from the destructor.
  if (toPdf_ && !lastPdf_.empty()) {
    std::error_code ec;
    fs::remove(lastPdf_, ec);
  }
}

namespace {

PrinterSetupHandler& SetupHandler() {
  static PrinterSetupHandler handler;
  return handler;
}

}  // namespace

PrinterSetupHandler SetPrinterSetupHandler(PrinterSetupHandler handler) {
  PrinterSetupHandler previous = std::move(SetupHandler());
  SetupHandler() = std::move(handler);
  return previous;
}

bool ShowPrinterSetup(Printer& printer, QWidget* parent) {
  if (SetupHandler()) return SetupHandler()(printer);
  auto* device = dynamic_cast<QtPrinterDevice*>(printer.Device());
  if (!device) return false;
  QPrinter& qprinter = device->SystemPrinter();
  qprinter.setPageOrientation(ToQt(printer.ChosenOrientation()));
  bool accepted = false;
  if (device->PrintsToPdf()) {
    QPageSetupDialog dialog(&qprinter, parent);
    accepted = dialog.exec() == QDialog::Accepted;
  } else {
    QPrintDialog dialog(&qprinter, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The dialog chooses the printer; nothing is printed on its confirmation.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
      if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
        confirm->setText(QStringLiteral("OK"));
    accepted = dialog.exec() == QDialog::Accepted;
    // The reports print their own copies, one after another.
    qprinter.setCopyCount(1);
    qprinter.setPrintRange(QPrinter::AllPages);
  }
  // Only a confirmed dialog changes the chosen orientation, and the orientation is read back from
  // the QPrinter's layout.
  if (accepted)
    printer.ChooseOrientation(qprinter.pageLayout().orientation() == QPageLayout::Landscape
                                  ? PrinterOrientation::Landscape
                                  : PrinterOrientation::Portrait);
  return accepted;
}

}  // namespace quarvell
