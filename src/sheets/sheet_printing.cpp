#include "sheets/sheet_printing.h"

#include <cmath>

namespace quarvell {

constexpr double kRecordDrop = 50;  // twips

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

}  // namespace quarvell
