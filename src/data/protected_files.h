#pragma once
// The data files that existed but could not be read in this run. The program holds empty
// data in their place, so a save would replace what they hold: every save over one of them
// is refused until the program is started again.

#include <filesystem>
#include <optional>
#include <vector>

#include "data/load_result.h"
#include "platform/safe_file.h"

namespace quarvell {

class ProtectedFiles {
 public:
  // Notes the file of an unreadable load (other loads change nothing). Returns whether it
  // was unreadable.
  bool Note(const LoadResult& load);

  bool Contains(const std::filesystem::path& file) const;
  // The unreadable load of `file`, or null when it may be saved.
  const LoadResult* Find(const std::filesystem::path& file) const;

  // The failure a save over `file` reports, with the reason, or nothing when it may be saved.
  std::optional<FileResult> Refusal(const std::filesystem::path& file) const;

  // The unreadable loads noted so far, in the order they happened.
  const std::vector<LoadResult>& Loads() const { return loads_; }

 private:
  std::vector<LoadResult> loads_;
};

}  // namespace quarvell
