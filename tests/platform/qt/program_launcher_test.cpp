/*
 * Tests cover how FindProgram looks up names along a search path set for the tests, and how
 * StartProgram launches a program detached. The path can be set explicitly, or reset with
 * std::nullopt to use the environment's PATH. Arguments reach the program exactly as given.
 */
#include "platform/qt/program_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

TEST(ProgramLauncher, FindsTheFirstNameThatIsAnExecutableOnTheSearchPath) {
  test::TempFolder first, second;
  // The first folder has a kate that is not executable and a folder named gedit. Both are passed
  // over, so the executable kate in the second folder is found.
  first.Write("kate", "not executable");
  second.Write("kate", "#!/bin/sh\n");
  ::chmod((second / "kate").c_str(), 0755);
  second.Write("xed", "#!/bin/sh\n");
  ::chmod((second / "xed").c_str(), 0755);
  fs::create_directory(first / "gedit");  // a folder is no program

  // The "::" leaves an empty entry in the path.
  SetProgramSearchPath(first.path().string() + "::" + second.path().string());
  EXPECT_EQ(FindProgram({"gedit", "kate", "xed"}), second / "kate");
  // Names are tried in the order given, so xed wins once it comes first.
  EXPECT_EQ(FindProgram({"xed", "kate"}), second / "xed");
  EXPECT_FALSE(FindProgram({"gedit", "mousepad"}));
  SetProgramSearchPath(std::string());
  EXPECT_FALSE(FindProgram({"kate"}));
  SetProgramSearchPath(std::nullopt);
  EXPECT_TRUE(FindProgram({"sh"}));  // the environment's PATH again
}

TEST(ProgramLauncher, StartsTheProgramWithItsArgumentsAsTheyAreWithoutAShell) {
  test::TempFolder folder;
  // The program writes each argument it was given on a line of its own.
  folder.Write("viewer",
               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
  ::chmod((folder / "viewer").c_str(), 0755);
  // The page name contains a blank and a ";". If a shell parsed it, a shell would run touch and
  // create "hacked", and "$HOME" would be expanded.
  const std::string page = (folder / "My Pages" / "index.htm; touch hacked").string();
  ASSERT_TRUE(StartProgram(folder / "viewer", {page, "$HOME"}));
  // It runs detached: wait for what it writes.
  const fs::path written = folder / "viewer.args";
  // The wait is at most 200 x 10 ms, which is 2 seconds.
  for (int i = 0; i < 200 && !(fs::exists(written) && fs::file_size(written) > 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(folder.Read("viewer.args"), page + "\n$HOME\n");
  EXPECT_FALSE(fs::exists(folder / "hacked"));
  EXPECT_FALSE(StartProgram(folder / "missing", {}));
}

}  // namespace quarvell
