#pragma once
// Starting another program: found by name on the search path and started with an argument
// list, never through a shell; the caller goes on at once. Tests may set the search path and
// replace the starter to see what would have been started.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarvell {

// The first of `names` that is an executable file in a folder of the search path.
std::optional<std::filesystem::path> FindProgram(const std::vector<std::string>& names);

// The folders searched, ":"-separated; nothing restores the PATH of the environment.
void SetProgramSearchPath(std::optional<std::string> path);

// Starts the program detached from this one. False when it could not be started.
bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args = {});

using ProgramStarter =
    std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& args)>;
// Replaces how programs are started (nullptr restores the real start). Returns the previous.
ProgramStarter SetProgramStarter(ProgramStarter starter);

}  // namespace quarvell
