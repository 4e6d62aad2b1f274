#pragma once
// Checks the pages of a recording printer's log as the real printers would draw them: each
// text's box is measured in the face a printer draws for its font (see font_faces.h), from the
// left edge of its first non-blank character to the right edge of its last, and from the
// face's typographic ascender above its baseline to its descender below (the baseline stands
// the face's line ascent below the text's place). A page is clean when no text leaves the
// printable area, no two boxes overlap, and two texts side by side on one line keep a clear
// gap between them (a fifth of an em of the larger; a text printed right where the one before
// it ended continues it).

#include <string>
#include <vector>

namespace quarvell::test {

// One finding per fault, naming the job, the page and the texts: empty for clean pages.
std::vector<std::string> PageFaults(const std::vector<std::string>& log);

}  // namespace quarvell::test
