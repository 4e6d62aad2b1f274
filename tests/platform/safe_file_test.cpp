#include "platform/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/save_lock.h"
#include "support/read_fault.h"
#include "support/temp_folder.h"
#include "support/write_fault.h"

namespace quarvell {
namespace fs = std::filesystem;

TEST(SafeFile, ReplacesTheWholeFile) {
  test::TempFolder folder;
  folder.Write("a.dat", "old contents that are longer");
  ASSERT_TRUE(WriteWholeFile(folder / "a.dat", "new"));
  EXPECT_EQ(folder.Read("a.dat"), "new");
  ASSERT_TRUE(WriteWholeFile(folder / "b.dat", "made", "Temp.dat"));
  EXPECT_EQ(folder.Read("b.dat"), "made");
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 2);
}

TEST(SafeFile, LinksStayLinksAndTheirTargetsTakeTheBytes) {
  test::TempFolder folder;
  fs::create_directory(folder / "shared");
  folder.Write("shared/a.dat", "old");
  fs::create_symlink("shared/a.dat", folder / "relative.dat");
  fs::create_symlink(folder / "relative.dat", folder / "chain.dat");  // a link to a link
  fs::create_symlink("shared/new.dat", folder / "dangling.dat");
  ASSERT_TRUE(WriteWholeFile(folder / "relative.dat", "first"));
  EXPECT_EQ(folder.Read("shared/a.dat"), "first");
  ASSERT_TRUE(WriteWholeFile(folder / "chain.dat", "second", "Temp.dat"));
  EXPECT_EQ(folder.Read("shared/a.dat"), "second");
  ASSERT_TRUE(UpdateWholeFile(folder / "chain.dat", [](const ReadResult& old) {
    return FileUpdate::Write(old.Bytes + " and third");
  }));
  EXPECT_EQ(folder.Read("shared/a.dat"), "second and third");
  ASSERT_TRUE(WriteWholeFile(folder / "dangling.dat", "made"));
  EXPECT_EQ(folder.Read("shared/new.dat"), "made");
  for (const char* link : {"relative.dat", "chain.dat", "dangling.dat"})
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  // The temporary files went beside the target and are gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "shared"), fs::directory_iterator{}), 2);

  // Links that go round in a loop are not replaced.
  fs::create_symlink("loop2.dat", folder / "loop1.dat");
  fs::create_symlink("loop1.dat", folder / "loop2.dat");
  const FileResult loop = WriteWholeFile(folder / "loop1.dat", "lost");
  EXPECT_FALSE(loop);
  EXPECT_EQ(loop.Code, ELOOP);
  EXPECT_TRUE(fs::is_symlink(folder / "loop1.dat"));
}

TEST(SafeFile, ReadOnlyFileOrFolderKeepsTheOldFile) {
  test::TempFolder folder;
  folder.Write("ro.dat", "keep me");
  fs::permissions(folder / "ro.dat", fs::perms::owner_read | fs::perms::group_read);
  const FileResult r = WriteWholeFile(folder / "ro.dat", "lost");
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Error.find("ro.dat"), std::string::npos);
  EXPECT_EQ(folder.Read("ro.dat"), "keep me");

  fs::create_directory(folder / "locked");
  { std::ofstream(folder / "locked" / "f.dat") << "whole"; }
  fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(WriteWholeFile(folder / "locked" / "f.dat", "x").Ok);
  EXPECT_FALSE(WriteWholeFile(folder / "locked" / "new.dat", "x").Ok);
  fs::permissions(folder / "locked", fs::perms::owner_all);
  EXPECT_EQ(folder.Read("locked/f.dat"), "whole");
  EXPECT_FALSE(fs::exists(folder / "locked" / "new.dat"));
}

TEST(SafeFile, FolderInPlaceOfTheFileFails) {
  test::TempFolder folder;
  fs::create_directory(folder / "dir.dat");
  EXPECT_FALSE(WriteWholeFile(folder / "dir.dat", "x").Ok);
  EXPECT_FALSE(ReadWholeFile(folder / "dir.dat"));
}

TEST(SafeFile, FindsNamesIgnoringCase) {
  test::TempFolder folder;
  folder.Write("pool97.DAT", "x");
  EXPECT_EQ(FindIgnoringCase(folder.path(), "Pool97.dat"), folder / "pool97.DAT");
  EXPECT_FALSE(FindIgnoringCase(folder.path(), "SportBox.Dat"));
}

}  // namespace quarvell

namespace quarvell {

TEST(SafeFile, ReadSaysWhatItFound) {
  test::TempFolder folder;
  folder.Write("a.dat", "bytes");
  folder.Write("locked.dat", "secret");
  fs::permissions(folder / "locked.dat", fs::perms::owner_write);
  fs::create_directory(folder / "dir.dat");
  struct Case {
    std::string name;
    ReadStatus status;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"a.dat", ReadStatus::Read, "bytes", ""},
      {"none.dat", ReadStatus::Missing, "", "No such file or directory"},
      // No read bit at all is unreadable even for the superuser.
      {"locked.dat", ReadStatus::Unreadable, "", "Permission denied"},
      {"dir.dat", ReadStatus::Unreadable, "", "a folder of that name is in the way"},
  };
  for (const Case& c : cases) {
    const ReadResult r = ReadFileBytes(folder / c.name);
    EXPECT_EQ(r.Status, c.status) << c.name;
    EXPECT_EQ(r.Bytes, c.bytes) << c.name;
    EXPECT_EQ(r.Reason, c.reason) << c.name;
  }
  EXPECT_TRUE(CreateEmptyFile(folder / "new.dat"));
  EXPECT_TRUE(CreateEmptyFile(folder / "a.dat"));  // an existing file is left alone
  EXPECT_EQ(folder.Read("a.dat"), "bytes");
  EXPECT_EQ(folder.Read("new.dat"), "");
}

}  // namespace quarvell

namespace quarvell {

// Only the program's own temporary names: a dot, the target's name, a dot, eight hex digits,
// ".tmp".
TEST(StaleTempFiles, OwnNamesOnly) {
  for (const char* own :
       {".Pool97.dat.0123abcd.tmp", ".x.ffffffff.tmp", ".PStnd5.txt.00000000.tmp"})
    EXPECT_TRUE(IsOwnTempFileName(own)) << own;
  for (const char* other : {"Pool97.dat.0123abcd.tmp", "..0123abcd.tmp", ".x.0123abcg.tmp",
                            ".x.0123ABCD.tmp", ".x.0123abc.tmp", ".x.0123abcd.tmp~", ".bashrc",
                            "notes.tmp", "Temp.dat", ".x.0123abcd.TMP"})
    EXPECT_FALSE(IsOwnTempFileName(other)) << other;
}

// The start-up's cleanup removes the temporary files that killed saves left, and the extra
// names it is given, never another file; a temporary file that a save holds stays.
TEST(StaleTempFiles, RemovesLeftoversAndKeepsEverythingElse) {
  test::TempFolder folder;
  for (const char* name : {".Pool97.dat.0123abcd.tmp", ".Vorn97.ini.89abcdef.tmp", "Temp.dat",
                           "Pool97.dat", ".hidden", "notes.tmp", ".held.00000001.tmp"})
    folder.Write(name, "x");
  fs::create_directory(folder / ".dir.0123abcd.tmp");
  const int held = ::open((folder / ".held.00000001.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  auto removed = RemoveStaleTempFiles(folder.path(), {"Temp.dat"});
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{".Pool97.dat.0123abcd.tmp",
                                               ".Vorn97.ini.89abcdef.tmp", "Temp.dat"}));
  for (const char* kept :
       {"Pool97.dat", ".hidden", "notes.tmp", ".held.00000001.tmp", ".dir.0123abcd.tmp"})
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
  ::close(held);
  EXPECT_EQ(RemoveStaleTempFiles(folder.path()), std::vector<std::string>{".held.00000001.tmp"});
}

// The cleanup waits for a save in progress (which holds the folder's save lock) to end.
TEST(StaleTempFiles, WaitsForTheSaveLock) {
  test::TempFolder folder;
  folder.Write(".Pool97.dat.0123abcd.tmp", "x");
  auto lock = std::make_unique<SaveLock>(folder.path());
  ASSERT_TRUE(lock->Held());
  std::vector<std::string> removed;
  std::thread cleanup([&] { removed = RemoveStaleTempFiles(folder.path()); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(fs::exists(folder / ".Pool97.dat.0123abcd.tmp"));
  lock.reset();
  cleanup.join();
  EXPECT_EQ(removed, std::vector<std::string>{".Pool97.dat.0123abcd.tmp"});
  // A save, too, waits and then gives up with a reason while another copy keeps the lock.
  SaveLock other(folder.path());
  SaveLock waiting(folder.path(), 50);
  EXPECT_FALSE(waiting.Held());
  EXPECT_EQ(waiting.Error(), EWOULDBLOCK);
}

// Failures name the real reason and the file that is in the way.
TEST(SafeFile, FailuresNameTheRealReason) {
  test::TempFolder folder;
  folder.Write("Pool97.dat", "old");
  fs::create_directory(folder / "Temp.dat");
  const FileResult blocked = WriteWholeFile(folder / "Pool97.dat", "new", "Temp.dat");
  EXPECT_FALSE(blocked.Ok);
  EXPECT_EQ(blocked.Error,
            "Cannot write \"Temp.dat\", the temporary file of \"Pool97.dat\": a folder of that "
            "name is in the way");
  EXPECT_EQ(folder.Read("Pool97.dat"), "old");
  EXPECT_TRUE(fs::is_directory(folder / "Temp.dat"));

  fs::create_directory(folder / "Pool98.dat");
  EXPECT_EQ(WriteWholeFile(folder / "Pool98.dat", "new").Error,
            "Cannot write \"Pool98.dat\": a folder of that name is in the way");
}

// A read-only file system is named as such, not as a missing permission. The test needs a
// mount namespace of its own for a read-only mount, and is skipped where it cannot have one.
TEST(SafeFile, ReadOnlyFileSystemIsNamed) {
  test::TempFolder folder;
  folder.Write("Pool97.dat", "old");
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string message = "skip";
    if (::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount(folder.path().c_str(), folder.path().c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        ::mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                nullptr) == 0)
      message = WriteWholeFile(folder / "Pool97.dat", "new").Error;
    if (::write(pipeFds[1], message.data(), message.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  if (message == "skip") GTEST_SKIP() << "no read-only mount can be made here";
  EXPECT_EQ(message, "Cannot write \"Pool97.dat\": Read-only file system");
  EXPECT_EQ(folder.Read("Pool97.dat"), "old");
}

// A read that fails part-way is a failure with its reason, never a short file.
TEST(SafeFile, ReadFailingPartWayIsAnError) {
  test::TempFolder folder;
  folder.Write("Pool97.dat", std::string(10444, 'p'));
  const ReadResult read = [&] {
    test::ScopedReadFault fault("Pool97.dat", 4096, EIO);
    return ReadFileBytes(folder / "Pool97.dat");
  }();
  EXPECT_EQ(read.Status, ReadStatus::Unreadable);
  EXPECT_EQ(read.Reason, "Input/output error");
  EXPECT_EQ(read.Code, EIO);
  EXPECT_TRUE(read.Bytes.empty());
  EXPECT_EQ(ReadFileBytes(folder / "Pool97.dat").Bytes.size(), 10444u);
}

// Read from an offset: the bytes from there on, none past the end, and a fault anywhere at or
// after the offset still fails the read.
TEST(SafeFile, ReadFromAnOffset) {
  test::TempFolder folder;
  std::string bytes(200000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  folder.Write("Pool97.dat", bytes);
  for (const std::size_t from : {std::size_t{0}, std::size_t{746}, std::size_t{199999},
                                 std::size_t{200000}, std::size_t{300000}}) {
    const ReadResult read = ReadFileBytes(folder / "Pool97.dat", from);
    EXPECT_EQ(read.Status, ReadStatus::Read) << from;
    EXPECT_EQ(read.Bytes, bytes.substr(std::min(from, bytes.size()))) << from;
  }
  const ReadResult faulty = [&] {
    test::ScopedReadFault fault("Pool97.dat", 100, EIO);
    return ReadFileBytes(folder / "Pool97.dat", 746);
  }();
  EXPECT_EQ(faulty.Status, ReadStatus::Unreadable);
  EXPECT_EQ(faulty.Code, EIO);
}

}  // namespace quarvell

namespace quarvell {

// A rewrite that fails at any step before its rename leaves the old file whole and no
// temporary file, and names the file and the reason; from the rename on the save is done: the
// new file stays, and a failing close or folder sync is a warning that names the file in place
// (never the temporary file, whose name is gone).
TEST(SafeFile, WriteFaultsAtEveryStep) {
  struct Case {
    WriteStep step;
    int error;
    int nthWrite;
    bool done;
  } cases[] = {
      {WriteStep::Write, ENOSPC, 1, false},  {WriteStep::Write, ENOSPC, 2, false},
      {WriteStep::Write, EIO, 3, false},     {WriteStep::FileSync, EIO, 1, false},
      {WriteStep::Rename, EIO, 1, false},    {WriteStep::Close, EIO, 1, true},
      {WriteStep::FolderSync, EIO, 1, true},
  };
  // Three pieces, so that a disk filling up can stop the rewrite in its middle.
  const auto threePieces = [] {
    return ByteSource([n = 0](std::string& piece) mutable {
      piece = "piece" + std::to_string(++n) + ";";
      return n < 3;
    });
  };
  for (const std::string tempName : {"", "Temp.dat"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(c.step) << " write "
                                        << c.nthWrite << " temp '" << tempName << "'");
      test::TempFolder folder;
      folder.Write("Pool97.dat", "old");
      FileResult result;
      int hits = 0;
      {
        test::ScopedWriteFault fault("Pool97.dat", c.step, c.error, c.nthWrite);
        result = WriteWholeFile(folder / "Pool97.dat", threePieces(), tempName);
        hits = fault.Hits();
      }
      EXPECT_EQ(hits, 1);
      EXPECT_EQ(result.Ok, c.done);
      EXPECT_EQ(result.Code, c.error);
      const std::string reason = std::strerror(c.error);
      if (c.done) {
        EXPECT_EQ(folder.Read("Pool97.dat"), "piece1;piece2;piece3;");
        EXPECT_EQ(result.Warning,
                  "\"Pool97.dat\" was written, but it may not yet be safe on disk: " + reason);
        EXPECT_EQ(result.Error, "");
      } else {
        EXPECT_EQ(folder.Read("Pool97.dat"), "old");
        EXPECT_EQ(result.Error, tempName.empty()
                                    ? "Cannot write \"Pool97.dat\": " + reason
                                    : "Cannot write \"Temp.dat\", the temporary file of "
                                      "\"Pool97.dat\": " +
                                          reason);
        EXPECT_EQ(result.Warning, "");
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);
      // The next save, the fault gone, writes the right bytes.
      ASSERT_TRUE(UpdateWholeFile(folder / "Pool97.dat", [](const ReadResult& old) {
        return FileUpdate::Write(old.Bytes + "+");
      }));
      EXPECT_EQ(folder.Read("Pool97.dat"), c.done ? "piece1;piece2;piece3;+" : "old+");
    }
  }
  // Only the file of the fault's name fails; a fault on the fourth write of a rewrite of three
  // writes is never met.
  test::TempFolder folder;
  test::ScopedWriteFault fault("Pool97.dat", WriteStep::Write, ENOSPC, 4);
  EXPECT_TRUE(WriteWholeFile(folder / "Vorn97.ini", "x"));
  EXPECT_TRUE(WriteWholeFile(folder / "Pool97.dat", threePieces()));
  EXPECT_EQ(fault.Hits(), 0);
}

// A save made of several writes keeps the warning of a file it wrote before.
TEST(SafeFile, LaterResultsKeepEarlierWarnings) {
  const FileResult warned = FileResult::WrittenWithWarning("first", EIO);
  EXPECT_EQ(WithEarlierWarning(warned, FileResult::Success()).Warning, "first");
  const FileResult both = WithEarlierWarning(warned, FileResult::WrittenWithWarning("second", EIO));
  EXPECT_TRUE(both.Ok);
  EXPECT_EQ(both.Warning, "first\r\nsecond");
  const FileResult failed = WithEarlierWarning(warned, FileResult::Failure("broken", ENOSPC));
  EXPECT_FALSE(failed.Ok);
  EXPECT_EQ(failed.Error, "broken");
  EXPECT_EQ(failed.Warning, "first");
  EXPECT_EQ(WithEarlierWarning(FileResult::Success(), FileResult::Failure("x")).Warning, "");
}

}  // namespace quarvell
