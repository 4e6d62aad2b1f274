#pragma once
// Checks the pages of a recording printer's log as the real printers would draw them: each
// text's box is measured in the face a printer draws for its font (see font_faces.h), from the
// left edge of its first non-blank character to the right edge of its last, and from the
// face's typographic ascender above its baseline to its descender below (the baseline stands
// the face's line ascent below the text's place, in the size of its line: a text drawn smaller
// than its line, SIZE/LINE in the log, stands on the line's baseline). A page is clean when no text
// leaves the printable area, no two boxes overlap, and two texts side by side on one line keep a
// clear gap between them (a fifth of an em of the larger; a text printed right where the one before
// it ended continues it).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvell::test {

// One finding per fault, naming the job, the page and the texts: empty for clean pages.
std::vector<std::string> PageFaults(const std::vector<std::string>& log);

// Texts printed at the top of one line in one face that do not stand on one baseline (a text
// drawn smaller to fit its room keeps its line's): one finding per pair. For printouts whose
// layouts set no texts of different sizes side by side on a line.
std::vector<std::string> BaselineFaults(const std::vector<std::string>& log);

// What a printed text is to the page breaks: a line of a report, a heading (or the column heads
// under one), or a heading that starts a block. A block is its headings and the lines under
// them up to the next block or the end of the job (a page's column heads repeated among its
// lines are none of its); texts before a job's first block belong to none.
enum class TextRole { Line, Heading, BlockStart };
using TextRoles = std::function<TextRole(std::string_view text)>;

// How the pages of a recording printer's log break: one finding per page (but a job's last)
// whose last text is a heading, its first line on the next page; and one per block split over
// two pages though its lines would have fit on the later one from where its rest starts there.
std::vector<std::string> BreakFaults(const std::vector<std::string>& log, const TextRoles& roleOf);

}  // namespace quarvell::test
