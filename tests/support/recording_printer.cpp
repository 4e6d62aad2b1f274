/*
 * Implements the recording printer: page size and text measures follow fixed rules, and each
 * drawing call appends one formatted line to the log instead of printing. BeginDocument sets the
 * page count to 1 and each BeginPage raises it, so that counter both numbers the page lines and
 * decides when a FailOnPage failure fires. Coordinates are rounded to whole twips only as they are
 * written.
 */
#include "support/recording_printer.h"

#include <cmath>
#include <sstream>

namespace quarvell {
namespace {

// Advance widths of the characters 32..126 of the common sans-serif face, in 1/1000 em.
constexpr int kSansWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '..'/'
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // '0'..'?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // '@'..'O'
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // 'P'..'_'
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // '`'..'o'
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // 'p'..'~'
};

// Case-insensitive substring test: a name that merely contains one of the three words anywhere
// counts as fixed pitch.
bool IsFixedPitch(const std::string& name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos ||
         lower.find("fixed") != std::string::npos;
}

// Rounds to the nearest twip, halves away from zero, so 10.5 becomes 11.
long Twips(double value) { return std::lround(value); }

const char* OrientationWord(PrinterOrientation orientation) {
  return orientation == PrinterOrientation::Landscape ? "landscape" : "portrait";
}

std::string Point(double x, double y) {
  return std::to_string(Twips(x)) + "," + std::to_string(Twips(y));
}

}  // namespace

PageExtent RecordingPrinterDevice::PrintableArea(PrinterOrientation orientation) const {
  // The sheet less a quarter inch on every side.
  const PageExtent sheet = SheetOf(paper_);
  // 720 twips is a quarter inch on each of two sides: a Letter sheet of 12240x15840 gives the
  // 11520x15120 the log shows.
  const PageExtent portrait{sheet.Width - 720, sheet.Height - 720};
  // Landscape swaps the portrait extent rather than measuring the sheet again.
  if (orientation == PrinterOrientation::Landscape) return {portrait.Height, portrait.Width};
  return portrait;
}

double RecordingPrinterDevice::TextWidth(const PrinterFont& font, std::string_view text) const {
  const bool fixed = IsFixedPitch(font.Name);
  long units = 0;
  // Bytes outside 32..126, each byte of a multi-byte character included, count 556 units each.
  for (unsigned char c : text) {
    if (fixed)
      units += 600;
    else if (c >= 32 && c <= 126)
      units += kSansWidths[c - 32];
    else
      units += 556;
  }
  // Units are thousandths of an em and a point is 20 twips: "Abc" in a 10-point fixed face is 1800
  // units, 1800 * 10 * 20 / 1000 = 360 twips.
  return units * font.Size * 20.0 / 1000.0;
}

double RecordingPrinterDevice::TextHeight(const PrinterFont& font) const {
  // 1.15 em: a 10-point line is 230 twips.
  return font.Size * 20.0 * 1.15;
}

void RecordingPrinterDevice::BeginDocument(PrinterOrientation orientation) {
  // Throws before anything changes, so a failed begin adds no log line and keeps the old page
  // count.
  if (!beginFailure_.empty()) throw PrinterError(beginFailure_);
  page_ = 1;
  const PageExtent area = PrintableArea(orientation);
  log_.push_back(std::string("begin ") + OrientationWord(orientation) + " " +
                 std::to_string(Twips(area.Width)) + "x" + std::to_string(Twips(area.Height)));
}

void RecordingPrinterDevice::BeginPage(PrinterOrientation orientation) {
  // Counted before the failure check, so FailOnPage(2) fails the first BeginPage after
  // BeginDocument, and that page gets no log line.
  ++page_;
  if (failPage_ != 0 && page_ == failPage_) throw PrinterError(pageFailure_);
  const PageExtent area = PrintableArea(orientation);
  log_.push_back("page " + std::to_string(page_) + " " + OrientationWord(orientation) + " " +
                 std::to_string(Twips(area.Width)) + "x" + std::to_string(Twips(area.Height)));
}

void RecordingPrinterDevice::DrawText(double x, double y, const PrinterFont& font,
                                      std::string_view text, double lineSize) {
  std::ostringstream line;
  std::ostringstream size;
  size << font.Size;
  // Exact comparison: any difference, however small, adds /LINE.
  if (lineSize != font.Size) size << "/" << lineSize;
  std::string flags;
  if (font.Italic) flags += 'i';
  if (font.Underline) flags += 'u';
  if (flags.empty()) flags = "-";
  line << "text " << Point(x, y) << " \"" << font.Name << "\" " << size.str() << " w" << font.Weight
       << " " << flags << " \"" << text << "\"";
  log_.push_back(line.str());
}

void RecordingPrinterDevice::DrawLine(double x1, double y1, double x2, double y2, int width) {
  log_.push_back("line " + Point(x1, y1) + " " + Point(x2, y2) + " w" + std::to_string(width));
}

void RecordingPrinterDevice::DrawBox(double x1, double y1, double x2, double y2, int width,
                                     bool filled) {
  log_.push_back("box " + Point(x1, y1) + " " + Point(x2, y2) + " w" + std::to_string(width) +
                 (filled ? " filled" : ""));
}

void RecordingPrinterDevice::DrawPicture(double x1, double y1, double x2, double y2,
                                         const PrinterPicture& picture) {
  log_.push_back("picture " + Point(x1, y1) + " " + Point(x2, y2) + " " +
                 std::to_string(picture.Width) + "x" + std::to_string(picture.Height));
}

void RecordingPrinterDevice::EndDocument() { log_.push_back("end"); }

void RecordingPrinterDevice::AbortDocument() noexcept { log_.push_back("abort"); }

std::string RecordingPrinterDevice::Text() const {
  std::string text;
  for (const std::string& line : log_) text += line + "\n";
  return text;
}

// An empty description turns the failure off, as BeginDocument only throws for a non-empty one.
void RecordingPrinterDevice::FailOnBegin(std::string description) {
  beginFailure_ = std::move(description);
}

// Page 0 turns it off; page 1 never fires after BeginDocument, which starts the count at 1.
void RecordingPrinterDevice::FailOnPage(int page, std::string description) {
  failPage_ = page;
  pageFailure_ = std::move(description);
}

}  // namespace quarvell
