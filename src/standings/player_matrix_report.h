#pragma once
// The player matrix's reports: the grid of one week's picks as a text file, the clipboard
// text, the printed copy and the web page "picks.htm". The writers' common frame (folders,
// files, copies, the page frame) lies outside; this is their content. Every output puts
// "  TB" after the third header line as it writes it; the header lines keep none.

#include <string>
#include <vector>

#include "output/web_frame.h"
#include "platform/printer.h"
#include "standings/player_matrix.h"

namespace quarvell {

struct MatrixReportPlayer {
  bool Included = false;   // listed: he picked, or Show All Players is checked
  std::string Confidence;  // his confidence row
  std::string Picks;       // his picks row
};

struct MatrixReport {
  MatrixHeaders Headers;
  int Week = 1;             // CurrentWeek
  std::string WeekLabel;    // the week label as it shows ("5", or " 5" after a step)
  bool Confidence = false;  // View Confidence Points
  std::vector<MatrixReportPlayer> Players;  // every player, in pool order
};

// The report of the grid as the matrix last built it, for CurrentWeek `week`.
MatrixReport MakeMatrixReport(const PlayerMatrix& matrix, int week, const std::string& weekLabel);

// The title of the text file, clipboard and web page; the printer's own title.
std::string MatrixTitle(int week);
std::string MatrixPrinterTitle(int week);

// Text file: "Picks", the week label and ".txt"; the title, an empty line, the header lines,
// then for each listed player the separator, his confidence row (with confidence points)
// and his picks row.
std::string MatrixTextFileName(const MatrixReport& report);
std::vector<std::string> MatrixTextFileLines(const MatrixReport& report);
inline constexpr const char* kMatrixTextFileTitle = "Player Selections Text File";

// Clipboard: the title and the header lines, then each listed player's picks row (with
// confidence points: his confidence row, his picks row and an empty line), every line
// ended by CR LF; no separators.
std::string MatrixClipboardText(const MatrixReport& report);
inline constexpr const char* kMatrixClipboardMessage = "Player Selections are now on the Clipboard";
inline constexpr const char* kMatrixClipboardTitle = "Player Selections";

// One printed copy: the title centred in "Sans Serif" 15 underlined at the top, then the
// header lines and each listed player's rows in "Courier New" 8. When the position passes
// the page limit (the printable height less 720 twips) before a player, a new page starts
// with an empty line and then the header lines again (with confidence points, in weight
// 500) or the word "Page" at its top. Failures are thrown as PrinterError.
inline constexpr double kMatrixBottomMargin = 720;
void PrintMatrixCopy(Printer& printer, const MatrixReport& report);

// Web page "picks.htm": the title in the line colour, an empty line, the header lines and
// the listed players' rows in a plain preformatted block.
WebPage MatrixWebPage(const MatrixReport& report);
inline constexpr const char* kMatrixWebMessageTitle = "Player Selections Web Page";

}  // namespace quarvell
