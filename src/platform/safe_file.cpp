#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "platform/save_lock.h"

namespace quarvell {
namespace fs = std::filesystem;

namespace {

const char* const kFolderInTheWay = "a folder of that name is in the way";
const char* const kNotAFile = "it is not a file";

ReadFailureHandler& FailureHandler() {
  static ReadFailureHandler handler;
  return handler;
}

WriteFailureHandler& WriteFaults() {
  static WriteFailureHandler handler;
  return handler;
}

// The reason of a failure, as a message box tells it.
std::string Reason(int err) {
  if (err == EISDIR) return kFolderInTheWay;
  return std::strerror(err);
}

std::string Describe(const fs::path& path, int err) {
  return "Cannot write \"" + path.filename().string() + "\": " + Reason(err);
}

// A failure of the temporary file names it, and the file it stands in for.
std::string DescribeTemp(const fs::path& temp, const fs::path& path, int err) {
  return "Cannot write \"" + temp.filename().string() + "\", the temporary file of \"" +
         path.filename().string() + "\": " + Reason(err);
}

fs::path UniqueTempPath(const fs::path& target) {
  static std::mt19937 gen{std::random_device{}()};
  // A long target name is cut, so that the temporary name stays within the system's limit.
  const std::string name = target.filename().string().substr(0, 200);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(gen()));
  return target.parent_path() / ("." + name + "." + hex + ".tmp");
}

// Write permission as a user sees it: no write bit at all means read-only even for the
// superuser, as a read-only attribute does. Returns 0 when writable, else the error number
// (EROFS on a read-only file system). A missing path is writable: creating it decides.
int WriteError(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  if ((st.st_mode & 0222) == 0) return EACCES;
  if (::access(path.c_str(), W_OK) != 0) return errno;
  return 0;
}

// The temporary file of one rewrite: its descriptor, and the faults a test gives its steps.
class TempFile {
 public:
  TempFile(int fd, const fs::path& target) : fd_(fd), target_(target) {}

  // The error number a test makes `step` fail with, or 0.
  int Fault(WriteStep step, int count = 0) const {
    return WriteFaults() ? WriteFaults()(target_, step, count) : 0;
  }

  // Writes every byte; false with errno set when a write fails.
  bool WriteAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      if (const int err = Fault(WriteStep::Write, ++writes_)) {
        errno = err;
        return false;
      }
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  // Writes every piece of the source; false with errno set when a write fails.
  bool WriteSource(const ByteSource& source) {
    std::string piece;
    for (bool more = true; more;) {
      piece.clear();
      more = source(piece);
      if (!WriteAll(piece)) return false;
    }
    return true;
  }

 private:
  int fd_;
  const fs::path& target_;
  int writes_ = 0;
};

// A system call's result as an error number: 0 when it succeeded, else errno; a test's fault
// of the step comes first, in place of the call.
template <class Call>
int StepError(const TempFile& file, WriteStep step, Call call) {
  if (const int err = file.Fault(step)) return err;
  return call() == 0 ? 0 : errno;
}

fs::path FolderOf(const fs::path& path) {
  return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// The warning of a save done whose last steps failed.
FileResult WrittenButNotSafe(const fs::path& path, int err) {
  return FileResult::WrittenWithWarning("\"" + path.filename().string() +
                                            "\" was written, but it may not yet be safe on "
                                            "disk: " +
                                            Reason(err),
                                        err);
}

// The rewrite itself, while the folder's save lock is held: the file's content is what
// `write` puts into the temporary file it is given (false with errno set when it fails).
FileResult WriteLocked(const SaveLock& lock, const fs::path& path,
                       const std::function<bool(TempFile& file)>& write,
                       const std::string& tempName) {
  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) return FileResult::Failure(Describe(path, EISDIR), EISDIR);
  if (const int err = WriteError(FolderOf(path)))
    return FileResult::Failure(Describe(path, err), err);
  if (const int err = WriteError(path)) return FileResult::Failure(Describe(path, err), err);

  const bool named = !tempName.empty();
  const fs::path temp = named ? path.parent_path() / tempName : UniqueTempPath(path);
  const auto fail = [&](int err) {
    return FileResult::Failure(named ? DescribeTemp(temp, path, err) : Describe(path, err), err);
  };
  // A named temporary file may be left from a save that was killed: it goes first, and
  // anything else of that name is in the way.
  if (named && ::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    const int err = errno;
    struct stat st {};
    return fail(::lstat(temp.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : err);
  }

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return fail(errno);
  // Held while it is written, so that a removal of stale temporary files leaves it alone.
  ::flock(fd, LOCK_EX | LOCK_NB);
  TempFile file(fd, path);

  int err = write(file) ? 0 : errno;
  if (err == 0) err = StepError(file, WriteStep::FileSync, [fd] { return ::fsync(fd); });
  // Keep the permission bits of the file being replaced.
  if (err == 0 && exists) ::fchmod(fd, target.st_mode & 07777);
  if (err == 0)
    err = StepError(file, WriteStep::Rename, [&] { return ::rename(temp.c_str(), path.c_str()); });
  if (err != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(err);
  }

  // The rename is done, and with it the save: what fails from here on is a warning about the
  // file in place, never about the temporary file, whose name is gone.
  int warning = StepError(file, WriteStep::Close, [fd] { return ::close(fd); });
  // The new name is on disk only once the folder is.
  int folder = lock.FolderDescriptor();
  const bool ownFolder = folder < 0;
  if (ownFolder) folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    const int synced = StepError(file, WriteStep::FolderSync, [folder] { return ::fsync(folder); });
    // A folder that cannot be synced at all (some file systems) is not a failure.
    if (warning == 0 && synced != EINVAL && synced != EROFS) warning = synced;
    if (ownFolder) ::close(folder);
  }
  if (warning != 0) return WrittenButNotSafe(path, warning);
  return FileResult::Success();
}

// The file a save replaces: a symbolic link is followed, through every link of a chain, to
// the file it names, so that the link stays a link and its target takes the new bytes (a
// link to nothing yet makes its target). Nothing when the links go round in a loop.
std::optional<fs::path> SaveTarget(const fs::path& path) {
  constexpr int kMostLinks = 40;  // as many as the system follows in one path
  fs::path target = path;
  for (int i = 0; i < kMostLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return target;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return std::nullopt;
}

FileResult LockFailure(const fs::path& path, const SaveLock& lock) {
  if (lock.Error() == EWOULDBLOCK)
    return FileResult::Failure("Cannot write \"" + path.filename().string() +
                                   "\": another copy of the program is saving in its folder",
                               EWOULDBLOCK);
  return FileResult::Failure(Describe(path, lock.Error()), lock.Error());
}

// Runs a save of `path` on the file it replaces (a link followed to its target) while the
// target folder's save lock is held.
FileResult UnderSaveLock(
    const fs::path& path,
    const std::function<FileResult(const SaveLock& lock, const fs::path& target)>& save) {
  const std::optional<fs::path> target = SaveTarget(path);
  if (!target) return FileResult::Failure(Describe(path, ELOOP), ELOOP);
  const SaveLock lock(FolderOf(*target));
  if (!lock.Held()) return LockFailure(*target, lock);
  return save(lock, *target);
}

}  // namespace

ReadResult ReadFileBytes(const fs::path& path, std::size_t from) {
  ReadResult result;
  const auto fail = [&result](int err, std::string reason = {}) {
    result.Status = ReadStatus::Unreadable;
    result.Bytes.clear();
    result.Code = err;
    result.Reason = reason.empty() ? std::string(std::strerror(err)) : std::move(reason);
    return result;
  };

  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    if (err != ENOENT) return fail(err);
    result.Status = ReadStatus::Missing;
    result.Code = err;
    result.Reason = std::strerror(err);
    return result;
  }
  if (S_ISDIR(st.st_mode)) return fail(EISDIR, kFolderInTheWay);
  if (!S_ISREG(st.st_mode)) return fail(EINVAL, kNotAFile);
  if ((st.st_mode & 0444) == 0) return fail(EACCES);

  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fail(errno);
  // The name may have been replaced since it was looked at: judge what was opened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return S_ISDIR(st.st_mode) ? fail(EISDIR, kFolderInTheWay) : fail(EINVAL, kNotAFile);
  }
  // Read straight into a string of the file's size; a file that grows meanwhile is read on
  // to its end.
  const auto size = static_cast<std::size_t>(st.st_size);
  if (from > 0 && ::lseek(fd, static_cast<off_t>(std::min(from, size)), SEEK_SET) < 0) {
    const int err = errno;
    ::close(fd);
    return fail(err);
  }
  from = std::min(from, size);
  result.Bytes.resize(size - from);
  // A test's failing disk: the read fails with `failError` at byte `failAt` of the file.
  std::size_t failAt = std::numeric_limits<std::size_t>::max();
  int failError = 0;
  if (FailureHandler())
    if (const std::optional<ReadFailure> failure = FailureHandler()(path)) {
      failAt = failure->After;
      failError = failure->Error;
    }
  std::size_t got = 0;
  for (;;) {
    if (got == result.Bytes.size()) result.Bytes.resize(got + 64 * 1024);
    std::size_t want = result.Bytes.size() - got;
    if (from + got >= failAt) {
      ::close(fd);
      return fail(failError);
    }
    want = std::min(want, failAt - from - got);
    const ssize_t n = ::read(fd, result.Bytes.data() + got, want);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail(err);
    }
    got += static_cast<std::size_t>(n);
  }
  result.Bytes.resize(got);
  ::close(fd);
  return result;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  ReadResult read = ReadFileBytes(path);
  if (read.Status != ReadStatus::Read) return std::nullopt;
  return std::move(read.Bytes);
}

FileResult CannotReadBeforeWriting(const fs::path& path, const ReadResult& read) {
  return FileResult::Failure("Cannot write \"" + path.filename().string() +
                                 "\": it could not be read (" + read.Reason + ")",
                             read.Code);
}

ReadFailureHandler SetReadFailureHandler(ReadFailureHandler handler) {
  ReadFailureHandler previous = std::move(FailureHandler());
  FailureHandler() = std::move(handler);
  return previous;
}

WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler) {
  WriteFailureHandler previous = std::move(WriteFaults());
  WriteFaults() = std::move(handler);
  return previous;
}

FileResult WithEarlierWarning(const FileResult& earlier, FileResult later) {
  if (earlier.Warning.empty()) return later;
  later.Warning =
      later.Warning.empty() ? earlier.Warning : earlier.Warning + "\r\n" + later.Warning;
  return later;
}

FileResult WriteWholeFile(const fs::path& path, const std::string& bytes,
                          const std::string& tempName) {
  return UnderSaveLock(path, [&](const SaveLock& lock, const fs::path& target) {
    return WriteLocked(
        lock, target, [&](TempFile& file) { return file.WriteAll(bytes); }, tempName);
  });
}

FileResult WriteWholeFile(const fs::path& path, const ByteSource& source,
                          const std::string& tempName) {
  return UnderSaveLock(path, [&](const SaveLock& lock, const fs::path& target) {
    return WriteLocked(
        lock, target, [&](TempFile& file) { return file.WriteSource(source); }, tempName);
  });
}

FileResult UpdateWholeFile(const fs::path& path,
                           const std::function<FileUpdate(const ReadResult&)>& change,
                           const std::string& tempName, std::size_t readFrom) {
  return UpdateWholeFile(path, change, tempName, [readFrom](std::size_t) { return readFrom; });
}

FileResult UpdateWholeFile(const fs::path& path,
                           const std::function<FileUpdate(const ReadResult&)>& change,
                           const std::string& tempName, const ReadOffset& readFrom) {
  return UnderSaveLock(path, [&](const SaveLock& lock, const fs::path& target) {
    struct stat st {};
    const auto size = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)
                          ? static_cast<std::size_t>(st.st_size)
                          : std::size_t{0};
    FileUpdate update = change(ReadFileBytes(target, readFrom(size)));
    if (!update.Bytes && !update.Source) return update.Result;
    if (update.Source)
      return WriteLocked(
          lock, target, [&](TempFile& file) { return file.WriteSource(update.Source); }, tempName);
    return WriteLocked(
        lock, target, [&](TempFile& file) { return file.WriteAll(*update.Bytes); }, tempName);
  });
}

bool IsOwnTempFileName(const std::string& name) {
  // "." + target + "." + 8 hex digits + ".tmp", the target at least one character.
  constexpr std::size_t kTail = 1 + 8 + 4;
  if (name.size() < 2 + kTail || name.front() != '.') return false;
  const std::string tail = name.substr(name.size() - kTail);
  if (tail.front() != '.' || tail.substr(9) != ".tmp") return false;
  return std::all_of(tail.begin() + 1, tail.begin() + 9,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::vector<std::string> RemoveStaleTempFiles(const fs::path& folder,
                                              const std::vector<std::string>& alsoNames) {
  std::vector<std::string> removed;
  const SaveLock lock(folder);
  if (!lock.Held()) return removed;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsOwnTempFileName(name) &&
        std::find(alsoNames.begin(), alsoNames.end(), name) == alsoNames.end())
      continue;
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A save of a copy of the program that keeps no save lock may still be writing it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(entry.path().c_str()) == 0)
      removed.push_back(name);
    ::close(fd);
  }
  return removed;
}

bool CanWrite(const fs::path& path) { return WriteError(path) == 0; }

FileResult CreateEmptyFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    if (err == EEXIST) return FileResult::Success();
    return FileResult::Failure("Cannot create \"" + path.filename().string() + "\": " + Reason(err),
                               err);
  }
  ::close(fd);
  return FileResult::Success();
}

std::optional<fs::path> FindIgnoringCase(const fs::path& folder, const std::string& name) {
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  const fs::path exact = folder / name;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  const std::string wanted = lower(name);
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (lower(entry.path().filename().string()) == wanted) return entry.path();
  }
  return std::nullopt;
}

}  // namespace quarvell
