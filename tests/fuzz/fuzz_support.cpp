#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quarvell::fuzz {
namespace fs = std::filesystem;

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    const fs::path f = base / ("quarvell-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(f);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Folder(), ignored);
    });
    return f;
  }();
  return folder;
}

std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

int Input::Number(int low, int high) {
  const unsigned range = static_cast<unsigned>(high - low) + 1;
  unsigned value = 0;
  for (unsigned span = 1; span < range && size_ > 0; span <<= 8)
    value = (value << 8) | data_[--size_];
  return low + static_cast<int>(value % range);
}

std::uint64_t Input::Word() {
  std::uint64_t word = 0;
  for (int i = 0; i < 8 && size_ > 0; ++i) word = (word << 8) | data_[--size_];
  return word;
}

std::string Input::Text() {
  if (size_ == 0) return {};
  const std::size_t length = data_[0];
  ++data_;
  --size_;
  return Front(length);
}

std::string Input::Front(std::size_t count) {
  count = std::min(count, size_);
  std::string part(reinterpret_cast<const char*>(data_), count);
  data_ += count;
  size_ -= count;
  return part;
}

std::string Input::Rest() { return Front(size_); }

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace quarvell::fuzz
