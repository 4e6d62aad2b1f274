#include "platform/qt/program_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

TEST(ProgramLauncher, FindsTheFirstNameThatIsAnExecutableOnTheSearchPath) {
  test::TempFolder first, second;
  first.Write("kate", "not executable");
  second.Write("kate", "#!/bin/sh\n");
  ::chmod((second / "kate").c_str(), 0755);
  second.Write("xed", "#!/bin/sh\n");
  ::chmod((second / "xed").c_str(), 0755);
  fs::create_directory(first / "gedit");  // a folder is no program

  SetProgramSearchPath(first.path().string() + "::" + second.path().string());
  EXPECT_EQ(FindProgram({"gedit", "kate", "xed"}), second / "kate");
  EXPECT_EQ(FindProgram({"xed", "kate"}), second / "xed");
  EXPECT_FALSE(FindProgram({"gedit", "mousepad"}));
  SetProgramSearchPath(std::string());
  EXPECT_FALSE(FindProgram({"kate"}));
  SetProgramSearchPath(std::nullopt);
  EXPECT_TRUE(FindProgram({"sh"}));  // the environment's PATH again
}

TEST(ProgramLauncher, TheStarterCanBeReplaced) {
  std::vector<std::string> seen;
  SetProgramStarter([&](const fs::path& p, const std::vector<std::string>& args) {
    seen.push_back(p.filename().string());
    seen.insert(seen.end(), args.begin(), args.end());
    return true;
  });
  EXPECT_TRUE(StartProgram("/usr/bin/viewer", {"/webpages/index.htm"}));
  SetProgramStarter(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"viewer", "/webpages/index.htm"}));
}

}  // namespace quarvell
