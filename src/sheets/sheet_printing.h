#pragma once
// Printing steps the pick-sheet printouts share, on the printer's model of a current position
// and font.

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace quarvell {

// The printer font of every pick sheet.
inline constexpr const char* kSheetFont = "Sans Serif";

// Where a text centred on `centre` starts: the centre less half its width in the current
// font, the half width rounded to a whole twip.
double CentredX(const Printer& printer, double centre, std::string_view text);

// Prints a text at x on the current line and stays on the line after it.
void PrintAt(Printer& printer, double x, std::string_view text);
// Prints a text centred on `centre` and ends the line.
void PrintCentredOn(Printer& printer, double centre, std::string_view text);

// Sets the font size (and weight) of the sheet font, keeping underline and italic.
void SetSize(Printer& printer, double size, int weight = 400);

// A team's record right after its name: in `size` points, 50 twips lower; then back up and to
// `bodySize`.
void PrintRecordText(Printer& printer, std::string_view record, double size, double bodySize);

// The whole-number part of a points text ends at `end`, so that the decimal points of the
// games stand one under the other.
void PrintPointsEndingAt(Printer& printer, double end, const std::string& whole,
                         const std::string& points);

// The maker's footer at the foot of a sheet: 720 twips above the bottom a rule 3 pixels wide
// across the page, "Brellmont Office Football Pools" centred in 8 point bold italic 50 twips
// lower, and 50 twips under that line a second rule.
void PrintMakerFooter(Printer& printer);

}  // namespace quarvell
