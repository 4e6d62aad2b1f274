#pragma once
// What loading one of the program's data files found, and the box text that reports a file
// that exists but could not be read.

#include <filesystem>
#include <string>

namespace quarvell {

enum class LoadStatus {
  Loaded,        // the file was read whole
  CreatedEmpty,  // it did not exist and was created empty
  Missing,       // it does not exist (and was not, or could not be, created): empty data
  Unreadable,    // it exists but could not be read: empty data, and never saved over this run
};

struct [[nodiscard]] LoadResult {
  std::filesystem::path File;
  LoadStatus Status = LoadStatus::Loaded;
  std::string Reason;  // why it could not be read or created; empty otherwise

  bool Unreadable() const { return Status == LoadStatus::Unreadable; }
};

// A file's bytes and what reading them found.
struct LoadedBytes {
  std::string Bytes;
  LoadResult Result;
};

// Reads a whole data file. A missing file is created empty when `createWhenMissing` says so.
// A file that cannot be read whole gives no bytes at all, never the part that was read.
LoadedBytes LoadFileBytes(const std::filesystem::path& file, bool createWhenMissing);

// The box that tells of an unreadable file: it names the file and the reason, and says that
// the program goes on without the file's data and will not save over it.
inline constexpr const char* kLoadProblemTitle = "Quarvell 2.2";
std::string LoadProblemText(const LoadResult& result);

}  // namespace quarvell
