#pragma once
// The program state the standings benchmarks measure: a whole season of results and a pool
// of any size picking every game.

#include <filesystem>
#include <string>

#include "data/program_state.h"

namespace quarvell {

// The shipped 1997 schedule with every game of the 21 weeks scored, spreads on each game,
// and `players` players who pick every game with confidence points and a Monday guess;
// spreads in use, ranked by confidence points, the current week 21.
ProgramState FullSeason(int players);

// FullSeason of `players` players, made once per size and kept for the run; the current week
// set back to 21 at every call.
ProgramState& SharedFullSeason(int players);

// A folder of this run under the system's temporary folder, named after `name` and the
// process, made at the first call and removed when the run ends.
const std::filesystem::path& RunFolder(const std::string& name);

}  // namespace quarvell
