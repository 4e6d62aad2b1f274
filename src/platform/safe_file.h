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
  bool Ok = true;
  std::string Error;  // why it failed, for the message box; empty when ok
  int Code = 0;       // the system's error number of the failure, when known

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why, int code = 0) { return {false, std::move(why), code}; }
  explicit operator bool() const { return Ok; }
};

// The file's bytes, or nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `bytes`. `tempName`, when given, names the temporary file in the
// same folder (the player files go through "Temp.dat"); otherwise a unique name is used.
// The temporary file is removed whatever happens.
FileResult WriteWholeFile(const std::filesystem::path& path, const std::string& bytes,
                          const std::string& tempName = {});

// Whether a file or folder may be written as a user sees it: no write bit at all means
// read-only, even for the superuser. A missing path counts as writable.
bool CanWrite(const std::filesystem::path& path);

// Creates an empty file when none exists. Returns false when it could not.
bool EnsureFileExists(const std::filesystem::path& path);

// The entry of `folder` whose name equals `name` ignoring letter case, or nothing.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& name);

}  // namespace quarvell
