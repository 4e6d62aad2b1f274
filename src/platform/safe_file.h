#pragma once
// Whole-file reads and atomic whole-file rewrites.
//
// A rewrite goes to a temporary file in the target's folder and is renamed over
// the target only once every byte is on disk: a failure leaves the old file whole.

#include <filesystem>
#include <optional>
#include <string>

namespace quarvell {

struct FileResult {
  bool ok = true;
  std::string error;  // why it failed, for the message box; empty when ok
  int code = 0;       // the system's error number of the failure, when known

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why, int code = 0) { return {false, std::move(why), code}; }
  explicit operator bool() const { return ok; }
};

// What reading a whole file found.
enum class ReadStatus {
  Read,        // every byte was read
  Missing,     // nothing of that name exists
  Unreadable,  // it exists but could not be read whole: a folder, no permission, a read error
};

struct ReadResult {
  ReadStatus status = ReadStatus::Read;
  std::string bytes;   // the whole file when read; empty otherwise
  std::string reason;  // why it could not be read, for a message box; empty when read
  int code = 0;        // the system's error number of the failure, when known
};

// Reads the whole file. A file without any read permission bit counts as unreadable even for
// the superuser (as CanWrite treats one without write bits), and a read that fails part-way
// is a failure, never an early end of the file.
ReadResult ReadFileBytes(const std::filesystem::path& path);

// The file's bytes, or nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The failure of a write that must first read the file it replaces (to keep bytes beyond
// what it writes) and could not.
FileResult CannotReadBeforeWriting(const std::filesystem::path& path, const ReadResult& read);

// For tests: makes every read of a file named `fileName` fail with `error` once `after`
// bytes of it have been read, as a failing disk would. An empty name turns the fault off.
void SetReadFault(const std::string& fileName, std::size_t after, int error);

// Replaces the file with `bytes`. `tempName`, when given, names the temporary file in the
// same folder (the player files go through "Temp.dat"); otherwise a unique name is used.
// The temporary file is removed whatever happens.
FileResult WriteWholeFile(const std::filesystem::path& path, const std::string& bytes,
                          const std::string& tempName = {});

// Whether a file or folder may be written as a user sees it: no write bit at all means
// read-only, even for the superuser. A missing path counts as writable.
bool CanWrite(const std::filesystem::path& path);

// Creates an empty file where nothing of that name exists; a file that is already there is
// left as it is.
FileResult CreateEmptyFile(const std::filesystem::path& path);

// The entry of `folder` whose name equals `name` ignoring letter case, or nothing.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);

}  // namespace quarvell
