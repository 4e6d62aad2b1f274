#pragma once
// The player statpak's report: the shown player's title, table and averages sent to the text
// file "StatPak.txt", the clipboard, the printer and the web page "statpak.htm". The writers'
// common frame (folders, files, copies, the page frame) lies outside; this is their content.

#include <string>
#include <vector>

#include "output/report_printing.h"
#include "output/web_frame.h"
#include "poolstats/player_statpak.h"

namespace quarvell {

struct PlayerStatPakReport {
  std::string Name;  // as listed: 18 characters, blank padded
  std::string ColumnHeader;
  std::vector<std::string> WeekLines;  // weeks 1..c, without the Post Season line
  StatPakLabels Labels;
  bool Confidence = false;  // the confidence points average is reported
};

// The report of the player shown now.
PlayerStatPakReport MakePlayerStatPakReport(const PlayerStatPak& statPak);

// The name without its blanks: the title of every box.
std::string StatPakBoxTitle(const PlayerStatPakReport& report);
// "Season Statistics for " and the name, centred in 66 columns.
std::string StatPakTitle(const PlayerStatPakReport& report);
// The column header, the first rule, the week lines with the Post Season line, the second rule.
std::vector<std::string> StatPakBody(const PlayerStatPakReport& report);
// The average lines; the printer's read "Avg. Wins: " and "Avg. Weekly Rank: ".
std::vector<std::string> StatPakAverageLines(const PlayerStatPakReport& report, bool printer);

inline constexpr const char* kStatPakTextFile = "StatPak.txt";
std::vector<std::string> StatPakTextFileLines(const PlayerStatPakReport& report);
std::string StatPakTextFileBoxText(const PlayerStatPakReport& report);

// Each line ended by CR LF, except the confidence average, which ends the text when present.
std::string StatPakClipboardText(const PlayerStatPakReport& report);
std::string StatPakClipboardBoxText(const PlayerStatPakReport& report);

// One page: "<name>'s Season Statistics" centred in Arial 16, bold and underlined; the
// header in Courier New 12, still bold and underlined; the lines, the rule and the averages
// in plain Courier New 12.
PrinterReport StatPakPrintout(const PlayerStatPakReport& report);

WebPage StatPakWebPage(const PlayerStatPakReport& report);
std::string StatPakWebBoxText(const PlayerStatPakReport& report);

}  // namespace quarvell
