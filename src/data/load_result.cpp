/*
 * Turns the platform's read result into a `LoadResult`, and creates a missing file empty when
 * asked. A failed creation leaves the status `Missing` with the creation error as its reason.
 * `LoadProblemText` builds the box text for a file that exists but could not be read.
 */
#include "data/load_result.h"

#include "platform/safe_file.h"

namespace quarvell {

LoadedBytes LoadFileBytes(const std::filesystem::path& file, bool createWhenMissing) {
  LoadedBytes loaded;
  loaded.Result.File = file;
  ReadResult read = ReadFileBytes(file);
  switch (read.Status) {
    case ReadStatus::Read:
      // Bytes are set only on a whole read; every other case leaves them empty.
      loaded.Bytes = std::move(read.Bytes);
      loaded.Result.Status = LoadStatus::Loaded;
      break;
    case ReadStatus::Missing:
      loaded.Result.Status = LoadStatus::Missing;
      if (createWhenMissing) {
        const FileResult created = CreateEmptyFile(file);
        if (created) {
          // Only a successful creation changes `Missing` to `CreatedEmpty`.
          loaded.Result.Status = LoadStatus::CreatedEmpty;
        } else {
          // On failure the status stays `Missing`, and `Reason` carries the creation error.
          loaded.Result.Reason = created.Error;
        }
      }
      break;
    case ReadStatus::Unreadable:
      loaded.Result.Status = LoadStatus::Unreadable;
      loaded.Result.Reason = read.Reason;
      break;
  }
  return loaded;
}

std::string LoadProblemText(const LoadResult& result) {
  // Only the file name is shown, not its folder.
  return "The file \"" + result.File.filename().string() + "\" could not be read (" +
         result.Reason +
         ").\r\nThe program goes on without its data, and will not save over the file until it "
         "is started again.";
}

}  // namespace quarvell
