#pragma once
// The backup of the data files to a chosen folder (the old floppy drive A:).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/menu_rules.h"

namespace quarvell {

struct BackupResult {
  std::vector<std::string> Copied;    // display names of the files copied, in order
  std::optional<CommandError> Error;  // the copy that failed; nothing after it was copied
  std::string Warning;  // the copies made whose files may not yet be safe on disk; else empty
};

// Copies "Pool97.dat", "SBPlayer.dat", "SportBox.Dat", "Digital.dat" and "1997.NFL", those
// that exist in the program folder (found ignoring letter case), to `target` under the
// names they have. Each copy replaces the target file whole or leaves it as it was.
BackupResult BackupDataFiles(const std::filesystem::path& programFolder,
                             const std::filesystem::path& target);

// The closing box's text: "The following files were copied:", an empty line, then each
// display name followed by a line break.
std::string BackupSummary(const std::vector<std::string>& copied);

}  // namespace quarvell
