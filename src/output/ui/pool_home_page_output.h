#pragma once
// The pool home page's two commands (the "Update Pool Home Page" and "View Web Pages"
// buttons of the pool options).

#include "data/program_state.h"

namespace quarvell {

// Writes "index.htm" into "Webpages" (the program folder when missing) with a link to each
// page present there, and confirms it with the list of links. Returns true when written.
bool UpdatePoolHomePage(const ProgramState& state);

// Opens the viewer (the desktop's browser) on "index.htm"; a viewer that cannot be started
// is reported in a box. Returns true when the viewer started.
bool ViewWebPages(const ProgramState& state);

}  // namespace quarvell
