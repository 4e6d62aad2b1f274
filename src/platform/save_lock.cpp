#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace quarvell {

SaveLock::SaveLock(const std::filesystem::path& folder, int waitMs) {
  const std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : folder;
  fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    // A folder that may be written but not listed cannot be locked: the save goes on
    // unlocked, and its own writes say whether the folder takes them.
    error_ = errno == EACCES ? 0 : errno;
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  auto pause = std::chrono::microseconds(200);
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    const int err = errno;
    if (err == EINTR) continue;
    // A file system without locks: the save goes on unlocked, as it would have before.
    if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL || err == EBADF) return;
    if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      error_ = err;
      ::close(fd_);
      fd_ = -1;
      return;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(10000));
  }
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace quarvell
