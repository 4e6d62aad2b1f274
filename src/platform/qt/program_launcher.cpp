/*
 * Finds programs by walking the colon-separated search path, and starts them detached through
 * QProcess. The search path override and the replacement starter live in function-local statics.
 * StartProgram uses the starter whenever one is set.
 */
#include "platform/qt/program_launcher.h"

#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>

namespace quarvell {
namespace {

std::optional<std::string>& SearchPathOverride() {
  static std::optional<std::string> path;
  return path;
}

ProgramStarter& Starter() {
  static ProgramStarter starter;
  return starter;
}

std::string SearchPath() {
  if (SearchPathOverride()) return *SearchPathOverride();
  const char* env = std::getenv("PATH");
  return env ? env : "";
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(const std::vector<std::string>& names) {
  const std::string path = SearchPath();
  // Names are tried in order, each against every folder, so an earlier name found in a late folder
  // wins over a later name found in the first folder.
  for (const std::string& name : names) {
    std::size_t start = 0;
    // The loop runs while start is at most the size so that the last folder is reached: "a:b"
    // yields "a", then "b". Empty folders, as in "a::b" or a leading ":", are skipped rather than
    // meaning the current folder.
    while (start <= path.size()) {
      const std::size_t end = std::min(path.find(':', start), path.size());
      const std::string folder = path.substr(start, end - start);
      start = end + 1;
      if (folder.empty()) continue;
      const std::filesystem::path candidate = std::filesystem::path(folder) / name;
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
  }
  return std::nullopt;
}

void SetProgramSearchPath(std::optional<std::string> path) {
  SearchPathOverride() = std::move(path);
}

bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
  if (Starter()) return Starter()(program, args);
  QStringList arguments;
  for (const std::string& a : args) arguments << QString::fromStdString(a);
  return QProcess::startDetached(QString::fromStdString(program.string()), arguments);
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  ProgramStarter previous = std::move(Starter());
  Starter() = std::move(starter);
  return previous;
}

}  // namespace quarvell
