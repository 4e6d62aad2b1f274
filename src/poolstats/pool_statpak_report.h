#pragma once
// The pool statpak's report: the table and the current week's averages sent to the text file
// "PoolPak.txt", the clipboard, the printer and the web page "poolstat.htm". The writers'
// common frame lies outside; this is their content.

#include <string>
#include <vector>

#include "output/report_printing.h"
#include "output/web_frame.h"
#include "poolstats/pool_statpak.h"

namespace quarvell {

struct PoolStatPakReport {
  int Week = 0;  // the current week
  std::string ColumnHeader;
  std::vector<std::string> WeekLines;  // weeks 1..Week, without the Post Season line
  PoolStatLabels Labels;
  bool Confidence = false;  // the confidence points average is reported
};

PoolStatPakReport MakePoolStatPakReport(const PoolStatPak& statPak);

inline constexpr const char* kPoolStatPakBoxTitle = "The Pool StatPak";
inline constexpr const char* kPoolStatPakWebBoxTitle = "The Pool StatPak Web Page";
inline constexpr const char* kPoolStatPakTextFile = "PoolPak.txt";

// The column header, the first rule, the week lines with the Post Season line, the second rule.
std::vector<std::string> PoolStatPakBody(const PoolStatPakReport& report);
// The average lines; the printer's first reads "Avg. Wins: ".
std::vector<std::string> PoolStatPakAverageLines(const PoolStatPakReport& report, bool printer);

// Titled "Pool Statistics for Week " and the week, then the averages under "Player Averages
// for Week " and the week, both centred.
std::vector<std::string> PoolStatPakTextFileLines(const PoolStatPakReport& report);
std::string PoolStatPakTextFileBoxText();

// Titled "Pool StatPak for Week " and the week; each line ended by CR LF, except the
// confidence average, which ends the text when present.
std::string PoolStatPakClipboardText(const PoolStatPakReport& report);
std::string PoolStatPakClipboardBoxText(const PoolStatPakReport& report);

// One copy: "Pool StatPak for Week: " and the week centred in Arial 16, bold and underlined;
// the header in Courier New 12, still bold and underlined; the lines, the rule, "Player
// Averages for Week: " and the week centred with blanks, and the averages in plain Courier
// New 12.
PrinterReport PoolStatPakPrintout(const PoolStatPakReport& report);

WebPage PoolStatPakWebPage(const PoolStatPakReport& report);

}  // namespace quarvell
