#pragma once
// The pieces of text both statpaks share: their week lists with the Post Season line, the
// titles centred in 66 columns, the two rules and the average lines.

#include <string>
#include <string_view>
#include <vector>

namespace quarvell {

// Stands before week 18 in the lists and reports (65 characters).
inline constexpr std::string_view kPostSeasonLine =
    " ------------------------- Post Season --------------------------";
inline constexpr int kPostSeasonWeek = 18;

// The rules of the reports: a blank and 66 hyphens, and a blank and 64 hyphens.
std::string StatPakRule1();
std::string StatPakRule2();

// The text preceded by (66 - its length) / 2 blanks, the half blank dropped (none when it
// is longer).
std::string CentreIn66(std::string_view text);

// `left` filled with blanks to 40 columns (a longer text stays whole), then `right`.
std::string AverageLine(std::string_view left, std::string_view right);

// The listed lines of weeks 1..c from their week lines (entry w is week w + 1), with the
// Post Season line before week 18.
int ListedLineCount(int weekLines);
// Line `line` of that list; "" outside it.
std::string ListedLineAt(const std::vector<std::string>& weekLines, int line);
// Every listed line, in order.
std::vector<std::string> ListedLines(const std::vector<std::string>& weekLines);

// The table of both reports: the column header, the first rule, the listed lines, the second
// rule.
std::vector<std::string> StatPakReportTable(const std::string& columnHeader,
                                            const std::vector<std::string>& weekLines);

}  // namespace quarvell
