/*
 * Positions and fits text on the printer's running cursor. Each helper sets CurrentX, and
 * sometimes CurrentY or the size, before it prints; then it either stays on the line (the
 * PrintNoBreak calls) or ends it (Print). Fitting lowers a size, stepwise or through FittingSize,
 * until the measured width fits its room, and start positions stay where they were. Most helpers
 * measure with a copy of the font and leave printer.Font as they found it. SetSize and
 * PrintMakerFooter set the font, and PrintTeamAndRecord ends on bodySize.
 */
#include "sheets/sheet_printing.h"

#include <algorithm>
#include <cmath>

#include "sheets/pick_sheet_comment.h"

namespace quarvell {

constexpr double kFooterRise = 720;  // the footer's first rule above the bottom
constexpr double kFooterGap = 50;
constexpr int kFooterRuleWidth = 3;
constexpr double kSizeStep = kFitSizeStep;
constexpr double kLeastSize = kFitLeastSize;

double CentredX(const Printer& printer, double centre, std::string_view text) {
  // The half width is rounded so the start lands on a whole twip. A text 1000.8 twips wide centred
  // on 4000 starts at 4000 − 500 = 3500.
  return centre - std::nearbyint(printer.TextWidth(text) / 2);
}

void PrintAt(Printer& printer, double x, std::string_view text) {
  printer.CurrentX = x;
  printer.PrintNoBreak(text);
}

void PrintCentredOn(Printer& printer, double centre, std::string_view text) {
  printer.CurrentX = CentredX(printer, centre, text);
  printer.Print(text);
}

void SetSize(Printer& printer, double size, int weight) {
  printer.Font.Name = kSheetFont;
  printer.Font.Size = size;
  printer.Font.Weight = weight;
}

void PrintTeamAndRecord(Printer& printer, double x, std::string_view name, std::string_view record,
                        double bodySize, double recordSize, double end, double recordDrop) {
  double scale = 1;
  auto width = [&] {
    PrinterFont font = printer.Font;
    font.Size = bodySize * scale;
    const double nameWidth = printer.TextWidth(font, name);
    font.Size = recordSize * scale;
    return nameWidth + printer.TextWidth(font, record);
  };
  while (bodySize * scale > kLeastSize && x + width() > end) scale -= kSizeStep / bodySize;
  printer.Font.Size = bodySize;
  printer.CurrentX = x;
  printer.PrintNoBreakFitted(name, bodySize * scale);
  printer.Font.Size = recordSize;
  // The record is lowered only while it prints, and CurrentY is then restored, so the next text on
  // the line keeps the name's CurrentY.
  printer.CurrentY += recordDrop;
  printer.PrintNoBreakFitted(record, recordSize * scale);
  printer.CurrentY -= recordDrop;
  // Leaves the body size in force for the rest of the line.
  printer.Font.Size = bodySize;
}

double CommentRoom(double centre, double left, double right) {
  // Taking the nearer edge keeps a text centred on centre off both edges. Centre 3000 within
  // [1000, 7000] gives 2 × 2000 = 4000.
  return 2 * std::min(centre - left, right - centre);
}

void PrintFittedComment(Printer& printer, const std::vector<std::string>& lines, double centre,
                        double room, int splitBack) {
  std::vector<std::string> printed = lines;
  // Only a single-line comment is split. When SplitComment finds no place, the line stays whole
  // and is only drawn smaller below.
  if (printed.size() == 1 && printer.TextWidth(printed[0]) > room)
    if (const auto split = SplitComment(printed[0], 0, splitBack))
      printed = {split->Line1, split->Line2};
  double size = printer.Font.Size;
  // Every line takes the smallest size any line needs, and never more than the current font, so
  // the lines never come out in different sizes.
  for (const std::string& line : printed) size = std::min(size, FittingSize(printer, line, room));
  PrinterFont font = printer.Font;
  font.Size = size;
  for (const std::string& line : printed) {
    // Each line is centred by its width in the chosen size, not the current font's, so a shrunk
    // line stays centred.
    printer.CurrentX = centre - std::nearbyint(printer.TextWidth(font, line) / 2);
    printer.PrintNoBreakFitted(line, size);
    printer.Print();
  }
}

void PrintPointsBetween(Printer& printer, double start, double end, const std::string& whole,
                        const std::string& points) {
  PrinterFont font = printer.Font;
  // The size is chosen from the whole part alone, in the room end − start, so the whole part can
  // end exactly at end and the decimal points line up.
  font.Size = FittingSize(printer, whole, end - start);
  printer.CurrentX = end - printer.TextWidth(font, whole);
  printer.PrintNoBreakFitted(points, font.Size);
}

void PrintPointsEndingAt(Printer& printer, double end, const std::string& whole,
                         const std::string& points) {
  // The text is never shrunk here: a wider whole part such as "10" just starts further left than
  // "7".
  PrintAt(printer, end - printer.TextWidth(whole), points);
}

void PrintMakerFooter(Printer& printer) {
  const double w = printer.ScaleWidth();
  // The footer is placed from the page's bottom, not from where the body ended.
  printer.CurrentY = printer.ScaleHeight() - kFooterRise;
  printer.DrawWidth = kFooterRuleWidth;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
  printer.Font = PrinterFont{kSheetFont, 8, 700, true, false};
  printer.CurrentY += kFooterGap;
  PrintCentredOn(printer, w / 2, "Brellmont Office Football Pools");
  // After the title, italic goes off and the weight returns to 400, so 8-point normal text is left
  // in force.
  printer.Font.Italic = false;
  printer.CurrentY += kFooterGap;
  printer.Font.Weight = 400;
  printer.DrawWidth = kFooterRuleWidth;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
}

}  // namespace quarvell
