#pragma once
// The pool experts' report: the same 28 lines in the text file "Experts.txt", on the
// clipboard and in the web page "experts.htm", and a printed page of the title, the game
// table and the two week records.

#include <string>
#include <vector>

#include "output/report_printing.h"
#include "output/web_frame.h"
#include "poolstats/pool_experts.h"

namespace quarvell {

inline constexpr const char* kExpertsBoxTitle = "The Pool Experts";
inline constexpr const char* kExpertsWebBoxTitle = "The Pool Experts Web Page";
inline constexpr const char* kExpertsTextFile = "Experts.txt";
inline constexpr const char* kExpertsClipboardBoxText =
    "The Pool Expert stats are on the clipboard";

// One row of the game table: the game right-aligned in 10 columns (a longer one written
// whole), the expert and the columns after the record left-aligned, the record unpadded, so
// a record of 10 losses or more moves the rest of the line one column right. A slot without
// a game gives 60 blanks.
std::string ExpertsGameLine(const ExpertGameLine& line);

// The 28 lines: the title, the heading and its rule, the 15 game rows, the two records.
std::vector<std::string> ExpertsReportLines(const ExpertsView& view);

// The 28 lines, each ended by CR LF (the last one too).
std::string ExpertsClipboardText(const ExpertsView& view);

// One page: the title in Arial 20 bold and underlined, 360 twips from the top; then in
// Courier New 12 the heading and the game rows underlined and the two records, without the
// text's title line and the rule under the heading.
PrintCopyFunction ExpertsPrintout(const ExpertsView& view);

WebPage ExpertsWebPage(const ExpertsView& view);

}  // namespace quarvell
