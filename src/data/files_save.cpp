/*
 * Keeps the running outcome of a multi-file save. `Then` runs each write only while the result so
 * far is a success, and records the name of each file written. On the first failure it adds a
 * sentence naming the files already saved and the one that was not. `LeftOut` goes through `Then`
 * with the refusal, then remembers the file so `Settled` and `Finished` can tell it apart from a
 * failure.
 */
#include "data/files_save.h"

#include <algorithm>

namespace quarvell {
namespace {

std::string Quoted(const std::string& file) { return "\"" + file + "\""; }

// "\"A\" was saved." or "\"A\", \"B\" and \"C\" were saved.", then the file not saved.
std::string SavedAndNotSaved(const std::vector<std::string>& saved, const std::string& notSaved) {
  // `Then` calls this only when at least one file has been written, so the list is never empty
  // here.
  std::string text;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (i > 0) text += i + 1 == saved.size() ? " and " : ", ";
    text += Quoted(saved[i]);
  }
  text += saved.size() == 1 ? " was saved. " : " were saved. ";
  return text + Quoted(notSaved) + " was not saved.";
}

}  // namespace

FilesSave& FilesSave::Then(const std::string& file, const std::function<FileResult()>& write) {
  // After a failure every later `Then` and `LeftOut` does nothing, so the first failure is the one
  // reported.
  if (!result_) return *this;
  // The earlier result is passed along with this write's outcome, so that a success keeps the
  // warnings of the files written before.
  FileResult outcome = WithEarlierWarning(result_, write());
  if (outcome)
    written_.push_back(file);
  else if (!written_.empty())
    outcome.Error += "\r\n\r\n" + SavedAndNotSaved(written_, file);
  result_ = std::move(outcome);
  return *this;
}

FilesSave& FilesSave::LeftOut(const std::string& file, const FileResult& refusal) {
  if (!result_) return *this;
  Then(file, [&refusal] { return refusal; });
  // Set after `Then` has turned the result into the refusal, so `Finished` then reports true.
  leftOut_ = file;
  return *this;
}

bool FilesSave::Wrote(const std::string& file) const {
  return std::find(written_.begin(), written_.end(), file) != written_.end();
}

}  // namespace quarvell
