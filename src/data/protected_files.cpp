/*
 * Keeps the unreadable loads in a vector and matches files by lexically normalized path, so
 * "a/./b" and "a/b" count as one file. Note records each file at most once, and Refusal builds a
 * save failure from the stored load's file name and reason.
 */
#include "data/protected_files.h"

#include <cerrno>

namespace quarvell {
namespace {

// Normalization is purely lexical, with no filesystem lookup. A relative and an absolute path to
// the same file therefore do not match.
std::filesystem::path Normal(const std::filesystem::path& file) { return file.lexically_normal(); }

}  // namespace

// Returns true for an unreadable load even when its file is already noted. In that case the first
// load's reason is the one kept.
bool ProtectedFiles::Note(const LoadResult& load) {
  if (!load.Unreadable()) return false;
  if (!Find(load.File)) loads_.push_back(load);
  return true;
}

bool ProtectedFiles::Contains(const std::filesystem::path& file) const {
  return Find(file) != nullptr;
}

std::optional<FileResult> ProtectedFiles::Refusal(const std::filesystem::path& file) const {
  const LoadResult* load = Find(file);
  if (!load) return std::nullopt;
  // The failure carries EACCES as its error number.
  return FileResult::Failure("\"" + load->File.filename().string() +
                                 "\" was not saved: the file could not be read (" + load->Reason +
                                 "), and saving would replace what it holds.\r\n"
                                 "Make the file readable and start the program again.",
                             EACCES);
}

const LoadResult* ProtectedFiles::Find(const std::filesystem::path& file) const {
  const auto wanted = Normal(file);
  for (const LoadResult& load : loads_)
    if (Normal(load.File) == wanted) return &load;
  return nullptr;
}

}  // namespace quarvell
