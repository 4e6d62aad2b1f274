#pragma once
// The outcome of a save that writes several files one after another (the pool and then the
// settings file, the sports box's files): which files replaced their old ones and, when one
// failed or was left out, which and why. A failure ends the save: no file after it is written.
// The saves of the program folder's files make it through SaveFiles (data/data_saves.h), which
// also deals with the files this run will not write.

#include <functional>
#include <string>
#include <vector>

#include "platform/safe_file.h"

namespace quarvell {

class FilesSave {
 public:
  // Writes the file (named as a box names it: "Pool97.dat") by `write`, unless a file before
  // it failed.
  FilesSave& Then(const std::string& file, const std::function<FileResult()>& write);
  // Leaves the file out, unless a file before it failed: this run will not write it, as
  // `refusal` says. The save ends there as at a failure, but the file holds no unsaved change,
  // for a save again could not write it either.
  FilesSave& LeftOut(const std::string& file, const FileResult& refusal);

  // Whether the file replaced its old one, with a warning or without.
  bool Wrote(const std::string& file) const;
  // Whether the file holds no unsaved change after the save: it was written, or left out.
  bool Settled(const std::string& file) const { return Wrote(file) || file == leftOut_; }
  // Whether the save leaves nothing that a save again could write: it succeeded, or it ended
  // at a file left out.
  bool Finished() const { return result_.Ok || !leftOut_.empty(); }
  // The outcome to report: success, with the warnings of the files written; or the failure of
  // the file not saved, whose text, when files before it were saved, goes on to say which
  // were saved and which was not.
  const FileResult& Result() const { return result_; }
  explicit operator bool() const { return result_.Ok; }

 private:
  std::vector<std::string> written_;
  std::string leftOut_;
  FileResult result_;
};

}  // namespace quarvell
