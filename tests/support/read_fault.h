#pragma once
// A failing disk for tests: while a ScopedReadFault exists, every read of a file of its name
// fails with its error once that many bytes of the file have been read.

#include <cstddef>
#include <string>

#include "platform/safe_file.h"

namespace quarvell::test {

class ScopedReadFault {
 public:
  ScopedReadFault(std::string fileName, std::size_t after, int error);
  ~ScopedReadFault();
  ScopedReadFault(const ScopedReadFault&) = delete;
  ScopedReadFault& operator=(const ScopedReadFault&) = delete;

 private:
  ReadFailureHandler previous_;
};

}  // namespace quarvell::test
