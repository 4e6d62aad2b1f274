#pragma once
// Printing steps the pick-sheet printouts share, on the printer's model of a current position
// and font.

#include <string>
#include <string_view>
#include <vector>

#include "output/report_printing.h"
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

// Texts that would run into the next one are drawn smaller until they fit their room (see
// ClearGap, FittingSize and PrintFittedAt in output/report_printing.h); their places stay.
// A team's name at x in `bodySize` and its record right after it in `recordSize`, `recordDrop`
// twips lower, both drawn smaller alike where they would run past `end`; then the position
// stands after the record, in `bodySize`.
void PrintTeamAndRecord(Printer& printer, double x, std::string_view name, std::string_view record,
                        double bodySize, double recordSize, double end, double recordDrop = 50);
// The room of a text centred on `centre` that keeps within [left, right].
double CommentRoom(double centre, double left, double right);
// The comment lines of a sheet centred on `centre` in a room `room` wide: a single line too wide
// for the room is split into two first; lines still too wide are drawn smaller, all of them in
// the one size the widest needs. Each line is printed centred and ends the line.
void PrintFittedComment(Printer& printer, const std::vector<std::string>& lines, double centre,
                        double room, int splitBack);

// The whole-number part of a points text ends at `end`, so that the decimal points of the
// games stand one under the other. With `start`, the whole part is drawn smaller where it
// would begin before it.
void PrintPointsEndingAt(Printer& printer, double end, const std::string& whole,
                         const std::string& points);
void PrintPointsBetween(Printer& printer, double start, double end, const std::string& whole,
                        const std::string& points);

// The maker's footer at the foot of a sheet: 720 twips above the bottom a rule 3 pixels wide
// across the page, "Brellmont Office Football Pools" centred in 8 point bold italic 50 twips
// lower, and 50 twips under that line a second rule.
void PrintMakerFooter(Printer& printer);

}  // namespace quarvell
