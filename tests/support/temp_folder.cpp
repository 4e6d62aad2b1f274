/*
 * Makes a folder with a random name under the system's temporary folder for one test. It offers
 * byte-for-byte file writes and reads inside that folder and removes the folder with all its
 * contents on destruction. ShippedFile reads the project's data files in the same binary way.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quarvell::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device rd;
  // create_directory returns false when the name already exists, so a clash just tries new random
  // numbers; after 100 clashes the constructor throws.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    name << "quarvell-test-" << std::hex << rd() << rd();
    const fs::path p = fs::temp_directory_path() / name.str();
    if (fs::create_directory(p)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
  // Every call takes the error_code, so the destructor never throws, even when the folder is
  // already gone.
  std::error_code ec;
  // Restore write permission that a test may have taken away, so removal succeeds.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& e : fs::recursive_directory_iterator(path_, ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as empty text; Write likewise reports no failure.
std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ShippedFile(const std::string& name) {
  std::ifstream in(fs::path(QUARVELL_SOURCE_DIR) / "data" / name, std::ios::binary);
  // Unlike Read, a file that cannot be opened throws, naming the file.
  if (!in) throw std::runtime_error("missing shipped file " + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace quarvell::test
