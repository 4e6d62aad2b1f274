/*
 * Installs a handler that fails matching file rewrites and restores the previous handler when the
 * fault is destroyed. A call whose file name or step differs returns 0, so it does not fail.
 */
#include "support/write_fault.h"

#include <utility>

namespace quarvell::test {

// hits_ is declared before previous_, so the counter exists when the lambda copies it. The test
// keeps a share of it and can read the count through Hits().
ScopedWriteFault::ScopedWriteFault(std::string fileName, WriteStep step, int error, int nthWrite)
    : previous_(SetWriteFailureHandler(
          [fileName = std::move(fileName), step, error, nthWrite, hits = hits_](
              const std::filesystem::path& path, WriteStep at, int count) {
            if (path.filename() != fileName || at != step) return 0;
            // Only the Write step checks `count`. With nthWrite 3, the first two writes go through
            // and the third fails.
            if (step == WriteStep::Write && count != nthWrite) return 0;
            ++*hits;
            return error;
          })) {}

ScopedWriteFault::~ScopedWriteFault() { SetWriteFailureHandler(std::move(previous_)); }

}  // namespace quarvell::test
