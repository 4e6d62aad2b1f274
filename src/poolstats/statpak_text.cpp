/*
 * Formats the fixed-width text both statpak reports share: rules, titles centred in 66 columns,
 * two-column average lines, and the week list. In that list the Post Season line is spliced in
 * before week 18. ListedLineCount and ListedLineAt define the list's indexing, and ListedLines and
 * StatPakReportTable are built on them.
 */
#include "poolstats/statpak_text.h"

namespace quarvell {

std::string StatPakRule1() { return " " + std::string(66, '-'); }
std::string StatPakRule2() { return " " + std::string(64, '-'); }

std::string CentreIn66(std::string_view text) {
  // A 20-character text gets 23 blanks and a 21-character one gets 22, the half blank being
  // dropped.
  const std::size_t blanks = text.size() < 66 ? (66 - text.size()) / 2 : 0;
  std::string line(blanks, ' ');
  line += text;
  return line;
}

std::string AverageLine(std::string_view left, std::string_view right) {
  std::string line(left);
  // "Avg Wins: 7.5" is padded to 40 columns, so the right text starts in column 41.
  if (line.size() < 40) line.resize(40, ' ');
  line += right;
  return line;
}

int ListedLineCount(int weekLines) {
  // 17 week lines list as 17 lines, and 18 list as 19.
  return weekLines >= kPostSeasonWeek ? weekLines + 1 : weekLines;
}

std::string ListedLineAt(const std::vector<std::string>& weekLines, int line) {
  const int count = static_cast<int>(weekLines.size());
  if (line < 0 || line >= ListedLineCount(count)) return {};
  // With 18 or more week lines, list index 17 is the Post Season line and index 18 shows
  // weekLines[17], week 18.
  const int postSeasonAt = kPostSeasonWeek - 1;  // the list line before week 18's
  if (count < kPostSeasonWeek || line < postSeasonAt)
    return weekLines[static_cast<std::size_t>(line)];
  if (line == postSeasonAt) return std::string(kPostSeasonLine);
  return weekLines[static_cast<std::size_t>(line - 1)];
}

std::vector<std::string> ListedLines(const std::vector<std::string>& weekLines) {
  std::vector<std::string> lines;
  const int count = ListedLineCount(static_cast<int>(weekLines.size()));
  lines.reserve(static_cast<std::size_t>(count));
  // Builds the list by index through ListedLineAt, so it follows the same splice rule.
  for (int i = 0; i < count; ++i) lines.push_back(ListedLineAt(weekLines, i));
  return lines;
}

std::vector<std::string> StatPakReportTable(const std::string& columnHeader,
                                            const std::vector<std::string>& weekLines) {
  std::vector<std::string> table{columnHeader, StatPakRule1()};
  for (std::string& line : ListedLines(weekLines)) table.push_back(std::move(line));
  table.push_back(StatPakRule2());
  return table;
}

}  // namespace quarvell
