#pragma once
// The printer as the reports see it: a page measured in twips (1,440 to the inch) from the
// top-left corner of its printable area, a current position, a current font, text printed
// with or without a line end, lines and boxes, new pages and the end of the document.
//
// The job starts at the first thing drawn, and a new page starts only when something is
// drawn on it: a printout of 0 copies opens no job, and a new page asked for after the
// last line leaves no blank page behind. A line of text that would cross the bottom of the
// printable area goes to a new page first.
//
// The orientation belongs to one job: every job starts in the orientation chosen in Printer
// Setup (portrait until one is chosen), a layout may set another for its own job, and when the
// job ends (printed, abandoned, or with nothing drawn) the printer is back in the chosen one.
//
// Where the output goes is the device's business (system printer, PDF file, recording log).
// Any failure of the device is thrown as a PrinterError with a description for the user.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarvell {

enum class PrinterOrientation { Portrait = 1, Landscape = 2 };

struct PrinterFont {
  std::string Name = "Arial";
  double Size = 10;  // points
  int Weight = 400;  // 100..900; 400 normal, 700 bold
  bool Italic = false;
  bool Underline = false;

  bool bold() const { return Weight >= 600; }
  bool operator==(const PrinterFont&) const = default;
};

// The name of a report's print job: "Quarvell - Pool Standings"; "Quarvell" for no name.
std::string PrintJobName(std::string_view report);
// The report a job's name names: "Pool Standings" for "Quarvell - Pool Standings"; empty for
// "Quarvell" and for a name given otherwise.
std::string ReportOfJob(std::string_view jobName);

class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Texts the printer gives when the device gives none of its own.
inline constexpr const char* kNoPrinterText = "No printer is available";
inline constexpr const char* kPageRefusedText = "The printer did not accept the page";

// A picture to print: Width by Height pixels, row by row from the top left, each pixel
// 0xAARRGGBB.
struct PrinterPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

struct PageExtent {
  double Width = 0;   // twips
  double Height = 0;  // twips
};

// What a printer stand-in provides. Positions are twips from the printable area's top-left
// corner; a text's position is the top-left corner of its line. The drawing members throw
// PrinterError on failure.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  virtual PageExtent PrintableArea(PrinterOrientation orientation) const = 0;
  virtual double TextWidth(const PrinterFont& font, std::string_view text) const = 0;
  virtual double TextHeight(const PrinterFont& font) const = 0;

  // The name the print queue shows for the next job.
  virtual void SetJobName(std::string_view) {}
  virtual void BeginDocument(PrinterOrientation orientation) = 0;  // the job and its first page
  virtual void BeginPage(PrinterOrientation orientation) = 0;      // each later page
  // `text` in `font` on the line whose top-left corner is (x, y): it stands on the baseline
  // that the line's own size `lineSize` gives (the font's size, or a larger one for a text drawn
  // smaller to fit its room).
  virtual void DrawText(double x, double y, const PrinterFont& font, std::string_view text,
                        double lineSize) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, int width) = 0;
  virtual void DrawBox(double x1, double y1, double x2, double y2, int width, bool filled) = 0;
  // The picture scaled into the rectangle from (x1, y1) to (x2, y2).
  virtual void DrawPicture(double x1, double y1, double x2, double y2,
                           const PrinterPicture& picture) = 0;
  virtual void EndDocument() = 0;
  virtual void AbortDocument() noexcept = 0;
};

class Printer {
 public:
  Printer() = default;  // no device: a printout fails with kNoPrinterText
  explicit Printer(std::shared_ptr<PrinterDevice> device) : device_(std::move(device)) {}

  void SetDevice(std::shared_ptr<PrinterDevice> device);
  PrinterDevice* Device() const { return device_.get(); }

  // The state a printout sets and reads, as the old printer object had it.
  double CurrentX = 0;
  double CurrentY = 0;
  PrinterFont Font;
  int DrawWidth = 1;    // pen width of lines and boxes, in printer pixels
  std::string JobName;  // what the print queue calls the next job

  void SetFontBold(bool on) { Font.Weight = on ? 700 : 400; }

  // The orientation of the job being prepared or printed; a layout sets its own before it
  // reads the page.
  PrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(PrinterOrientation orientation);
  // The orientation chosen in Printer Setup, in which every job starts.
  PrinterOrientation ChosenOrientation() const { return chosenOrientation_; }
  void ChooseOrientation(PrinterOrientation orientation);

  // The printable area of a page in the current orientation, in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;

  double TextWidth(std::string_view text) const;
  double TextWidth(const PrinterFont& font, std::string_view text) const;  // in another font
  double TextHeight() const;  // the height of one line in the current font

  // Prints at the current position and ends the line: back to x 0, one line height down.
  void Print(std::string_view text = {});
  // Prints at the current position and stays on the line, just after the text.
  void PrintNoBreak(std::string_view text);
  // Prints at the current position in `size` points, at most the font's (a text drawn smaller
  // to fit its room): it keeps the current line's baseline. Stays on the line after the text.
  void PrintNoBreakFitted(std::string_view text, double size);

  void Line(double x1, double y1, double x2, double y2);
  void Box(double x1, double y1, double x2, double y2, bool filled = false);
  // Draws the picture scaled into the rectangle; the current position stays where it was.
  void Picture(double x1, double y1, double x2, double y2, const PrinterPicture& picture);

  void NewPage();  // the next drawing starts a new page; the position goes to 0, 0
  // Ends the job (nothing when nothing was drawn); the orientation is the chosen one again.
  void EndDoc();
  void KillDoc();  // abandons the job; the orientation is the chosen one again

  bool JobStarted() const { return jobStarted_; }
  int Page() const { return page_; }  // 1 while no job runs

 private:
  PrinterDevice& RequireDevice() const;
  void BeforeDrawing();
  void DrawTextHere(std::string_view text, const PrinterFont& font);
  void Reset();

  std::shared_ptr<PrinterDevice> device_;
  PrinterOrientation orientation_ = PrinterOrientation::Portrait;
  PrinterOrientation chosenOrientation_ = PrinterOrientation::Portrait;
  bool jobStarted_ = false;
  bool pageHasInk_ = false;
  bool pageBreakPending_ = false;
  int page_ = 1;
};

}  // namespace quarvell
