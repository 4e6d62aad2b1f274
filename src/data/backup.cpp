/*
 * Copies the program's data files into a backup folder and builds the text that lists what was
 * copied. BackupDataFiles walks a fixed table in order. It skips files that are missing from the
 * program folder, and reads and writes each other file whole under the source's own name. The
 * first read or write failure stops the walk, and ErrorOf turns it into an error number and text.
 * BackupSummary turns the collected display names into the closing box's text.
 */
#include "data/backup.h"

#include <cerrno>

#include "platform/safe_file.h"

namespace quarvell {
namespace fs = std::filesystem;
namespace {

struct BackupFile {
  const char* Name;         // as the program spells it; found ignoring letter case
  const char* DisplayName;  // as the closing box names it
};

// This order is both the copy order and the summary order. A failure leaves every later entry
// uncopied.
constexpr BackupFile kBackupFiles[] = {
    {"Pool97.dat", "Pool97.dat"},     {"SBPlayer.dat", "SBPlayer.dat"},
    {"SportBox.Dat", "Sportbox.dat"}, {"Digital.dat", "Digital.dat"},
    {"1997.NFL", "1997.NFL"},
};

// The old run time's numbers and texts for the failures a copy meets.
CommandError ErrorOf(int err) {
  // For example, a read-only target (EROFS) gives 70 "Permission denied". Any code not listed
  // gives 75.
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return {76, "Path not found"};
    case EACCES:
    case EPERM:
    case EROFS:
      return {70, "Permission denied"};
    case ENOSPC:
      return {61, "Disk full"};
    default:
      return {75, "Path/File access error"};
  }
}

}  // namespace

BackupResult BackupDataFiles(const fs::path& programFolder, const fs::path& target) {
  BackupResult result;
  for (const BackupFile& file : kBackupFiles) {
    const auto source = FindIgnoringCase(programFolder, file.Name);
    // A missing file is skipped without any error.
    if (!source) continue;
    const ReadResult read = ReadFileBytes(*source);
    if (read.Status != ReadStatus::Read) {
      // A failure without an error code is treated as EIO, which maps to 75 "Path/File access
      // error".
      result.Error = ErrorOf(read.Code != 0 ? read.Code : EIO);
      return result;
    }
    // The target takes the found file's own spelling, while the summary uses DisplayName.
    const FileResult written = WriteWholeFile(target / source->filename(), read.Bytes);
    if (!written) {
      result.Error = ErrorOf(written.Code != 0 ? written.Code : EIO);
      return result;
    }
    // Warnings are joined with CR LF, and the file still counts as copied.
    if (!written.Warning.empty())
      result.Warning += (result.Warning.empty() ? "" : "\r\n") + written.Warning;
    result.Copied.emplace_back(file.DisplayName);
  }
  return result;
}

std::string BackupSummary(const std::vector<std::string>& copied) {
  std::string text = "The following files were copied:\r\n\r\n";
  for (const std::string& name : copied) text += name + "\r\n";
  return text;
}

}  // namespace quarvell
