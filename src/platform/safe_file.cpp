#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

namespace quarvell {
namespace fs = std::filesystem;

namespace {

const char* const kFolderInTheWay = "a folder of that name is in the way";
const char* const kNotAFile = "it is not a file";

// The read fault that tests may set (SetReadFault); none when the name is empty.
struct ReadFault {
  std::string fileName;
  std::size_t after = 0;
  int error = 0;
};
ReadFault gReadFault;

std::string Describe(const std::string& what, const fs::path& path, int err) {
  return what + " \"" + path.filename().string() + "\": " + std::strerror(err);
}

fs::path UniqueTempPath(const fs::path& target) {
  static std::mt19937 gen{std::random_device{}()};
  std::ostringstream name;
  name << "." << target.filename().string() << ".tmp" << std::hex << gen();
  return target.parent_path() / name.str();
}

// Write permission as a user sees it: no write bit at all means read-only even for
// the superuser, as a read-only attribute does.
bool IsWritable(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;  // missing: creating it decides
  return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ReadResult ReadFileBytes(const fs::path& path) {
  ReadResult result;
  const auto fail = [&result](int err, std::string reason = {}) {
    result.status = ReadStatus::Unreadable;
    result.bytes.clear();
    result.code = err;
    result.reason = reason.empty() ? std::string(std::strerror(err)) : std::move(reason);
    return result;
  };

  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    if (err != ENOENT) return fail(err);
    result.status = ReadStatus::Missing;
    result.code = err;
    result.reason = std::strerror(err);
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
  result.bytes.reserve(static_cast<std::size_t>(st.st_size));
  const bool faulty = !gReadFault.fileName.empty() && path.filename() == gReadFault.fileName;
  char buffer[64 * 1024];
  for (;;) {
    std::size_t want = sizeof buffer;
    if (faulty) {
      if (result.bytes.size() >= gReadFault.after) {
        ::close(fd);
        return fail(gReadFault.error);
      }
      want = std::min(want, gReadFault.after - result.bytes.size());
    }
    const ssize_t n = ::read(fd, buffer, want);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail(err);
    }
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  ReadResult read = ReadFileBytes(path);
  if (read.status != ReadStatus::Read) return std::nullopt;
  return std::move(read.bytes);
}

FileResult CannotReadBeforeWriting(const fs::path& path, const ReadResult& read) {
  return FileResult::Failure("Cannot write \"" + path.filename().string() + "\": it could not be read (" +
                                 read.reason + ")",
                             read.code);
}

void SetReadFault(const std::string& fileName, std::size_t after, int error) {
  gReadFault = {fileName, after, error};
}

FileResult WriteWholeFile(const fs::path& path, const std::string& bytes,
                          const std::string& tempName) {
  std::error_code ec;
  if (fs::is_directory(path, ec))
    return FileResult::Failure(Describe("Cannot write", path, EISDIR), EISDIR);

  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (!IsWritable(folder)) return FileResult::Failure(Describe("Cannot write", path, EACCES), EACCES);
  if (!IsWritable(path)) return FileResult::Failure(Describe("Cannot write", path, EACCES), EACCES);

  const fs::path temp = tempName.empty() ? UniqueTempPath(path) : path.parent_path() / tempName;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int openErr = errno;
    return FileResult::Failure(Describe("Cannot write", path, openErr), openErr);
  }

  bool ok = WriteAll(fd, bytes);
  int err = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) {
    // Keep the permission bits of the file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::chmod(temp.c_str(), st.st_mode & 07777);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
      ok = false;
      err = errno;
    }
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return FileResult::Failure(Describe("Cannot write", path, err), err);
  }
  return FileResult::Success();
}

bool CanWrite(const fs::path& path) { return IsWritable(path); }

FileResult CreateEmptyFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    if (err == EEXIST) return FileResult::Success();
    return FileResult::Failure(Describe("Cannot create", path, err), err);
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
