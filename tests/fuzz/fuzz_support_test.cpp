// The fuzz targets' scratch folder goes however their process ends: a return from main, the
// _Exit with which libFuzzer ends a run at its time limit or after a crash or a hang, an abort
// (a failed check), a kill.
#include "fuzz/fuzz_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace quarvell {
namespace {
namespace fs = std::filesystem;

enum class Ending { Exit, QuickExit, Abort, Kill };

// Whether the folder is gone within a few seconds (the cleanup of an abnormal end runs beside
// the process, a moment after it ended).
bool GoesSoon(const fs::path& folder) {
  for (int i = 0; i < 500; ++i) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(FuzzScratchFolder, GoesHoweverTheProcessEnds) {
  for (const Ending ending : {Ending::Exit, Ending::QuickExit, Ending::Abort, Ending::Kill}) {
    SCOPED_TRACE(static_cast<int>(ending));
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      const std::string path = fuzz::Folder().string();
      fuzz::WriteFile(fuzz::Folder() / "Pool97.dat", "bytes");
      if (::write(report[1], path.data(), path.size()) < 0) ::_exit(2);
      ::close(report[1]);
      switch (ending) {
        case Ending::Exit:
          std::exit(0);
        case Ending::QuickExit:
          std::_Exit(1);
        case Ending::Abort:
          ::signal(SIGABRT, SIG_DFL);
          std::abort();
        case Ending::Kill:
          ::raise(SIGKILL);
      }
      ::_exit(3);
    }
    ::close(report[1]);
    std::string path;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
      path.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(GoesSoon(path)) << path;
  }
}

}  // namespace
}  // namespace quarvell
