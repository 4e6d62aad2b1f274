// Saves in more than one process: two copies of the program saving into one folder, and a
// copy killed in the middle of its saves. The saving is done by the program save_loop.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "data/player_record.h"
#include "data/save_versions.h"
#include "data/season_file.h"
#include "data/settings.h"
#include "platform/profile_file.h"
#include "platform/safe_file.h"
#include "support/temp_folder.h"

extern char** environ;

namespace quarvell {
namespace fs = std::filesystem;
namespace {

pid_t StartSaveLoop(const std::vector<std::string>& args) {
  std::vector<std::string> all = {SAVE_LOOP_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// The exit code of a process that ended by itself, or -1.
int ExitCode(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool Running(pid_t pid, int* exitCode) {
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) == 0) return true;
  *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

// The temporary files and other leftovers of the folder: every name but the data files.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != "Pool97.dat" && name != "1997.NFL" && name != "Vorn97.ini") names.push_back(name);
  }
  return names;
}

// Two copies saving the pool file at once, each its own version, half of the saves through
// "Temp.dat": every read of the file in the meantime finds one version whole, and so does
// the end.
TEST(ConcurrentSaves, TwoCopiesSavingThePoolFollowOneAnother) {
  test::TempFolder folder;
  folder.Write("Pool97.dat", test::PoolVersionBytes('0'));
  const std::string versions[] = {test::PoolVersionBytes('0'), test::PoolVersionBytes('A'),
                                  test::PoolVersionBytes('B')};
  const pid_t a = StartSaveLoop({folder.path().string(), "pool", "A", "150"});
  const pid_t b = StartSaveLoop({folder.path().string(), "pool", "B", "150"});
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  int exitA = -1, exitB = -1, reads = 0, torn = 0;
  bool runningA = true, runningB = true;
  while (runningA || runningB) {
    if (runningA) runningA = Running(a, &exitA);
    if (runningB) runningB = Running(b, &exitB);
    const ReadResult read = ReadFileBytes(folder / "Pool97.dat");
    ASSERT_EQ(read.Status, ReadStatus::Read) << read.Reason;
    ++reads;
    if (std::find(std::begin(versions), std::end(versions), read.Bytes) == std::end(versions))
      ++torn;
  }
  EXPECT_EQ(exitA, 0);
  EXPECT_EQ(exitB, 0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  const std::string last = folder.Read("Pool97.dat");
  EXPECT_TRUE(last == versions[1] || last == versions[2]);
  EXPECT_EQ(Leftovers(folder.path()), std::vector<std::string>{});
}

// Two copies writing settings at once: each write reads the file and writes it back under
// the lock, so no copy's write is lost.
TEST(ConcurrentSaves, TwoCopiesWritingSettingsLoseNoWrite) {
  test::TempFolder folder;
  const pid_t a = StartSaveLoop({folder.path().string(), "setting", "KeyA", "200"});
  const pid_t b = StartSaveLoop({folder.path().string(), "setting", "KeyB", "200"});
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_EQ(ExitCode(a), 0);
  EXPECT_EQ(ExitCode(b), 0);
  const std::string text = folder.Read("Vorn97.ini");
  EXPECT_EQ(FindProfileValue(text, "Quarvell", "KeyA"), "200") << text;
  EXPECT_EQ(FindProfileValue(text, "Quarvell", "KeyB"), "200") << text;
}

// A copy saving the pool, a season and the settings in turn is killed at random moments:
// after each kill every file loads whole and holds the old or the new version. The
// temporary files the kills leave are removed by the start-up's cleanup, and nothing else.
TEST(KillDuringSave, EveryFileHoldsTheOldOrTheNewVersion) {
  const char* runsText = std::getenv("QUARVELL_KILL_RUNS");
  const int runs = runsText && std::atoi(runsText) > 0 ? std::atoi(runsText) : 300;
  test::TempFolder folder;
  ASSERT_TRUE(SavePoolFile(folder.path(), test::PoolVersion('A')));
  ASSERT_TRUE(SaveSeasonFile(folder.path(), test::SeasonVersion('A')));
  folder.Write("Vorn97.ini", test::SettingsVersionBytes('A'));
  const std::string pools[] = {test::PoolVersionBytes('A'), test::PoolVersionBytes('B')};
  const std::string seasons[] = {EncodeSeason(test::SeasonVersion('A')),
                                 EncodeSeason(test::SeasonVersion('B'))};
  const std::string settings[] = {test::SettingsVersionBytes('A'), test::SettingsVersionBytes('B')};
  const auto isOneOf = [](const std::string& bytes, const std::string(&versions)[2]) {
    return bytes == versions[0] || bytes == versions[1];
  };

  std::mt19937 gen(19);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  for (int run = 0; run < runs; ++run) {
    const pid_t pid = StartSaveLoop({folder.path().string(), "cycle"});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(gen)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "save_loop ended by itself in run " << run;

    const PoolLoad pool = LoadPoolFile(folder.path());
    ASSERT_EQ(pool.Result.Status, LoadStatus::Loaded) << "run " << run;
    ASSERT_TRUE(isOneOf(folder.Read("Pool97.dat"), pools)) << "run " << run;
    const SeasonLoad season = LoadSeasonFile(folder / "1997.NFL");
    ASSERT_EQ(season.Result.Status, LoadStatus::Loaded) << "run " << run;
    ASSERT_TRUE(isOneOf(folder.Read("1997.NFL"), seasons)) << "run " << run;
    ASSERT_TRUE(isOneOf(folder.Read("Vorn97.ini"), settings)) << "run " << run;
  }
  const std::vector<std::string> left = Leftovers(folder.path());
  std::printf("%d kills left %zu temporary files\n", runs, left.size());
  for (const std::string& name : left)
    EXPECT_TRUE(name == "Temp.dat" || IsOwnTempFileName(name)) << name;
  folder.Write("notes.tmp", "kept");
  RemoveStaleTempFiles(folder.path(), {"Temp.dat"});
  EXPECT_EQ(Leftovers(folder.path()), std::vector<std::string>{"notes.tmp"});
}

}  // namespace
}  // namespace quarvell
