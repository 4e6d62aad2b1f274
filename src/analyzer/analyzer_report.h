#pragma once
// The NFL analyzer's outputs: the list as shown, with the title, the column header, the week
// range and the chosen options, sent to "Analyze.txt", the clipboard, the printer or
// "analyze.htm".

#include <string>
#include <vector>

#include "analyzer/nfl_analyzer.h"
#include "output/web_frame.h"
#include "platform/printer.h"

namespace quarvell {

inline constexpr const char* kAnalyzerTitle = "The NFL Analyzer";
inline constexpr const char* kAnalyzerTextFileName = "Analyze.txt";
inline constexpr const char* kAnalyzerClipboardMessage =
    "The NFL Benchmark Statistics are now on the clipboard";
inline constexpr const char* kAnalyzerWebTitle = "The NFL Analyzer Web Page";

struct AnalyzerReport {
  std::vector<std::string> Lines;  // the list's lines as shown
  int StartWeek = 1;
  int EndWeek = 1;
  std::string LeagueText;
  std::string HomeAwayText;
  std::string FavUndText;
  std::string PointSpreadText;
  std::string BenchmarkText;
};

AnalyzerReport MakeAnalyzerReport(const NflAnalyzer& analyzer);

// "                    Week 3 To Week 9" (20 blanks first)
std::string AnalyzerWeekLine(const AnalyzerReport& report);

// "Analyze.txt": the title (20 blanks first), an empty line, the header, an empty line, the
// list, an empty line, the week line, an empty line, the four option lines, an empty line and
// the benchmark line.
std::vector<std::string> AnalyzerTextFileLines(const AnalyzerReport& report);
// "A text file named Analyze.txt was created."
std::string AnalyzerTextFileMessage();

// The same lines without the empty lines after the week line and before the benchmark line,
// each ended by CR LF.
std::string AnalyzerClipboardText(const AnalyzerReport& report);

// One printed page: the title in Times New Roman 28 italic underlined; the header centred in
// Courier New 10 bold underlined, the underline staying on through the list, each line centred
// on its own width; the week range in Times New Roman 12 bold italic; the options two to a
// line (at 360 twips and at the page's middle); the benchmark centred.
void PrintAnalyzerCopy(Printer& printer, const AnalyzerReport& report);

// "analyze.htm": the lines of the text file in the preformatted block, the title, week and
// benchmark lines and every list line whose second character is not a blank (conference,
// division and empty lines) in the accent colour.
WebPage AnalyzerWebPage(const AnalyzerReport& report);
// "A Web Page named analyze.htm was created." and the reminder of the index page.
std::string AnalyzerWebMessage();

}  // namespace quarvell
