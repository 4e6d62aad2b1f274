#pragma once
// The outcome of a save that writes several files one after another (the pool and then the
// settings file, the sports box's files): which files replaced their old ones and, when one
// failed, which and why. A failure ends the save: no file after it is written.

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

  // Whether the file replaced its old one, with a warning or without.
  bool Wrote(const std::string& file) const;
  // The outcome to report: success, with the warnings of the files written; or the failure of
  // the file not saved, whose text, when files before it were saved, goes on to say which
  // were saved and which was not.
  const FileResult& Result() const { return result_; }
  explicit operator bool() const { return result_.Ok; }

 private:
  std::vector<std::string> written_;
  FileResult result_;
};

}  // namespace quarvell
