/*
 * Reads a file's bytes and turns the read status into a load status, optionally creating a missing
 * file empty; LoadProblemText builds the user's message from a failed result.
 */
#include "core/load_result.h"

#include "platform/safe_file.h"

namespace quarvell {

LoadedBytes LoadFileBytes(const std::filesystem::path& file, bool createWhenMissing) {
  LoadedBytes loaded;
  loaded.result.file = file;
  ReadResult read = ReadFileBytes(file);
  switch (read.status) {
    case ReadStatus::Read:
      loaded.bytes = std::move(read.bytes);
      loaded.result.status = LoadStatus::Loaded;
      break;
    case ReadStatus::Missing:
      loaded.result.status = LoadStatus::Missing;
      // The status stays Missing unless creation is asked for and succeeds; if creation fails, the
      // status is still Missing and the creation error becomes the reason.
      if (createWhenMissing) {
        const FileResult created = CreateEmptyFile(file);
        if (created) {
          loaded.result.status = LoadStatus::CreatedEmpty;
        } else {
          loaded.result.reason = created.error;
        }
      }
      break;
    case ReadStatus::Unreadable:
      loaded.result.status = LoadStatus::Unreadable;
      loaded.result.reason = read.reason;
      break;
  }
  return loaded;
}

std::string LoadProblemText(const LoadResult& result) {
  return "The file \"" + result.file.filename().string() + "\" could not be read (" + result.reason +
         ").\r\nThe program goes on without its data, and will not save over the file until it "
         "is started again.";
}

}  // namespace quarvell
