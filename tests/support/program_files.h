#pragma once
// Everything the program reads at start-up from a folder, in one step: the start-up window's
// loads and then the main window's. What could not be read is in state.Protected.

#include <filesystem>

#include "data/program_state.h"

namespace quarvell::test {

inline void LoadProgramFiles(ProgramState& state, const std::filesystem::path& programFolder,
                             long colorCount) {
  LoadDataFiles(state, programFolder);
  static_cast<void>(LoadStartupValues(state, colorCount));
}

}  // namespace quarvell::test
