#pragma once
// A failing or full disk for tests: while a ScopedWriteFault exists, every rewrite of a file
// of its name fails at its step with its error: a write at the rewrite's nth write of bytes
// (a disk that fills up part-way), the temporary file's sync, the rename, or, once the file
// is in place, the close or the folder's sync.

#include <memory>
#include <string>

#include "platform/safe_file.h"

namespace quarvell::test {

class ScopedWriteFault {
 public:
  ScopedWriteFault(std::string fileName, WriteStep step, int error, int nthWrite = 1);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

  // How many times a step failed by this fault, so that a test knows the fault was met.
  int Hits() const { return *hits_; }

 private:
  std::shared_ptr<int> hits_ = std::make_shared<int>(0);
  WriteFailureHandler previous_;
};

}  // namespace quarvell::test
