#pragma once
// The points for and against report: three title lines (what is ranked, the weeks, the
// location's statistics), then the two lists under their caption, sent to "Points.txt", the
// clipboard, the printer or "points.htm".

#include <array>
#include <string>
#include <vector>

#include "nfl/points.h"
#include "output/web_frame.h"
#include "platform/printer.h"

namespace quarvell {

// The caption of both list frames (31 characters, one trailing blank).
inline constexpr const char* kPointsCaption = "Rank Team           Pts    Gms ";

inline constexpr const char* kPointsTextFileName = "Points.txt";
inline constexpr const char* kPointsTextFileTitle = "PF/PA  Text File";
inline constexpr const char* kPointsClipboardMessage = "PF/PA Stats Are Now On The Clipboard";
inline constexpr const char* kPointsClipboardTitle = "PF/PA";
inline constexpr const char* kPointsWebTitle = "NFL Statistics Web Page";

struct PointsReport {
  // "Points Scored" or "Points Allowed"; "Between Week " & start & " And Week " & end; the
  // offensive or defensive statistics of the location's games.
  std::array<std::string, 3> Titles;
  std::vector<std::string> Left;   // the left list's lines
  std::vector<std::string> Right;  // the right list's lines
};

// The titles from the choices and the texts of the two week labels.
std::array<std::string, 3> PointsTitles(const PointsChoice& choice, const std::string& startLabel,
                                        const std::string& endLabel);
PointsReport MakePointsReport(const PointsChoice& choice, const std::string& startLabel,
                              const std::string& endLabel, const PointsLists& lists);

// The text file: each title led by (66 - its length) / 2 blanks, an empty line, the caption
// and the left lines, an empty line, the caption and the right lines.
std::vector<std::string> PointsTextLines(const PointsReport& report);
// The same lines, each ended by CR LF.
std::string PointsClipboardText(const PointsReport& report);

// One printed copy: the titles centred in Arial 16, weight 600, underlined; then in Courier
// New 14 (weight 600 still) an empty line, the caption underlined and the left lines, an empty
// line, the caption underlined and the right lines.
void PrintPointsCopy(Printer& printer, const PointsReport& report);

// "points.htm": the titles as they are, an empty line and the two lists under their caption,
// the whole block in the line colour.
WebPage PointsWebPage(const PointsReport& report);
// "An NFL Team Webpage named points.htm was created." and the home page reminder.
std::string PointsWebMessage();

}  // namespace quarvell
