// Quarvell: an office football pool for one NFL season.
#include <cstdio>
#include <filesystem>

#include "core/program_state.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path folder = argc > 1 ? fs::absolute(argv[1])
                                   : fs::canonical("/proc/self/exe").parent_path();
  quarvell::ProgramState state;
  quarvell::LoadProgramFiles(state, folder, 1L << 24);
  std::printf("Quarvell: %d players, week %d, program folder %s\n", state.PoolSize(),
              state.CurrentWeek, folder.c_str());
  return 0;
}
