#include "sheets/sheet_printing.h"

#include <cmath>

namespace quarvell {

constexpr double kRecordDrop = 50;   // twips
constexpr double kFooterRise = 720;  // the footer's first rule above the bottom
constexpr double kFooterGap = 50;
constexpr int kFooterRuleWidth = 3;

double CentredX(const Printer& printer, double centre, std::string_view text) {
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

void PrintRecordText(Printer& printer, std::string_view record, double size, double bodySize) {
  printer.Font.Size = size;
  printer.CurrentY += kRecordDrop;
  printer.PrintNoBreak(record);
  printer.CurrentY -= kRecordDrop;
  printer.Font.Size = bodySize;
}

void PrintPointsEndingAt(Printer& printer, double end, const std::string& whole,
                         const std::string& points) {
  PrintAt(printer, end - printer.TextWidth(whole), points);
}

void PrintMakerFooter(Printer& printer) {
  const double w = printer.ScaleWidth();
  printer.CurrentY = printer.ScaleHeight() - kFooterRise;
  printer.DrawWidth = kFooterRuleWidth;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
  printer.Font = PrinterFont{kSheetFont, 8, 700, true, false};
  printer.CurrentY += kFooterGap;
  PrintCentredOn(printer, w / 2, "Brellmont Office Football Pools");
  printer.Font.Italic = false;
  printer.CurrentY += kFooterGap;
  printer.Font.Weight = 400;
  printer.DrawWidth = kFooterRuleWidth;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
}

}  // namespace quarvell
