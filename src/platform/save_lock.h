#pragma once
// The save lock of a folder: an exclusive lock that every save into the folder holds while it
// reads what it keeps, writes its temporary file and renames it over the target. Two copies
// of the program saving into one folder therefore follow one another, and the start-up's
// removal of stale temporary files never meets a save in progress.
//
// The lock is the folder's own (flock on the folder), so it leaves no file behind and is
// released by the system when a copy of the program dies. Within one process a folder's lock
// is taken by one save at a time: a save never takes it twice.

#include <filesystem>

namespace quarvell {

// How long a save waits for another copy's save in the same folder before it gives up.
inline constexpr int kSaveLockWaitMs = 10000;

class SaveLock {
 public:
  explicit SaveLock(const std::filesystem::path& folder, int waitMs = kSaveLockWaitMs);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // Whether the lock is held (also when the folder's file system keeps no locks, or the
  // folder may not be listed).
  bool Held() const { return error_ == 0; }
  // Why it is not held: the system's error number (EWOULDBLOCK: another copy kept it).
  int Error() const { return error_; }
  // The open folder while the lock is held, for syncing it after a rename; -1 otherwise.
  int FolderDescriptor() const { return fd_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace quarvell
