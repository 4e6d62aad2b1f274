/*
 * Swaps in a read-failure handler and keeps the one it replaced, for the destructor to put back.
 */
#include "support/read_fault.h"

#include <utility>

namespace quarvell::test {

ScopedReadFault::ScopedReadFault(std::string fileName, std::size_t after, int error)
    : previous_(SetReadFailureHandler(
          [fileName = std::move(fileName), after,
           error](const std::filesystem::path& path) -> std::optional<ReadFailure> {
            // Matched by file name alone, in any folder.
            if (path.filename() != fileName) return std::nullopt;
            return ReadFailure{after, error};
          })) {}

ScopedReadFault::~ScopedReadFault() { SetReadFailureHandler(std::move(previous_)); }

}  // namespace quarvell::test
