#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <spawn.h>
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

namespace {

// Removes the folder when this process ends, however it ends: a shell started beside it waits
// on a pipe that only this process holds open, and the system closes the pipe when the process
// ends, by a return from main, by libFuzzer's _Exit after a crash, a timeout or its time
// limit, by a signal or by a kill. The shell runs in a session of its own, so that an
// interrupt from the terminal does not end it before it has removed the folder, and it holds
// none of this process's output.
void RemoveWhenTheProcessEnds(const fs::path& folder) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::string shell = "sh", command = "-c", script = "cat >/dev/null; exec rm -rf -- \"$0\"";
  std::string path = folder.string();
  char* const args[] = {shell.data(), command.data(), script.data(), path.data(), nullptr};
  pid_t watcher = 0;
  ::posix_spawn(&watcher, "/bin/sh", &actions, &attributes, args, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);  // the writing end stays open until this process ends
}

}  // namespace

const fs::path& Folder() {
  // Never destroyed, so that the cleanup at exit still finds it after the statics are gone.
  static const fs::path* const folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    const auto* f = new fs::path(base / ("quarvell-fuzz-" + std::to_string(::getpid())));
    fs::create_directories(*f);
    RemoveWhenTheProcessEnds(*f);
    // A normal end removes it at once.
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Folder(), ignored);
    });
    return f;
  }();
  return *folder;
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
