/*
 * Finds fixture folders in the source tree and copies a program folder's entries into a test's
 * folder, skipping names that start with "." and reporting the first failure through `error`.
 */
#include "support/fixture_files.h"

namespace quarvell::test {
namespace fs = std::filesystem;

fs::path FixturePath(std::string_view name) {
  return fs::path(QUARVELL_SOURCE_DIR) / "tests/scenarios/fixtures" / name;
}

bool CopyProgramFolder(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::create_directories(to, ec);
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    if (entry.path().filename().string().starts_with(".")) continue;
    fs::copy(entry.path(), to / entry.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "cannot copy " + entry.path().string() + ": " + ec.message();
      return false;
    }
  }
  // Copy failures return inside the loop, so a set `ec` here comes from listing `from`, and it is
  // reported as a read error.
  if (ec) error = "cannot read " + from.string() + ": " + ec.message();
  return !ec;
}

}  // namespace quarvell::test
