#pragma once
// What the keyboard walks over every window share: a program folder filled from a scenario
// fixture, every window registered, the driver, and a run of the steps that open a window,
// walk it and close it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "app/registered_windows.h"
#include "data/program_state.h"
#include "support/program_files.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"
#include "widgets/ui/window_openers.h"

namespace quarvell::test {

class WindowKeyWalk : public ::testing::Test {
 protected:
  // The folder holds the files of tests/scenarios/fixtures/`fixture`.
  explicit WindowKeyWalk(std::string_view fixture) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(fs::path(QUARVELL_SOURCE_DIR) /
                                                    "tests/scenarios/fixtures" / fixture))
      if (!entry.path().filename().string().starts_with("."))
        fs::copy_file(entry.path(), folder / entry.path().filename().string());
    RegisterWindows(openers);
  }

  // The folder's files loaded as the program loads them, on a screen of true colour.
  void Load() { LoadProgramFiles(state, folder.path(), 16777216); }

  // Runs `open` (from the event loop), the `before` steps, the walk and the `closing` steps;
  // a failed step fails the test.
  void RunWalk(std::function<void()> open, const std::vector<Step>& before, Step walk,
               const std::vector<Step>& closing) {
    std::vector<Step> steps = {driver.Act(std::move(open))};
    steps.insert(steps.end(), before.begin(), before.end());
    steps.push_back(std::move(walk));
    steps.insert(steps.end(), closing.begin(), closing.end());
    const auto run = driver.Run(steps);
    EXPECT_TRUE(run.Ok) << "step " << run.FailedStep << ": " << run.Message.toStdString();
  }
  // Opens the registered window `name` as the menu does, without the hourglass.
  std::function<void()> Opening(std::string_view name) {
    return [this, name] { context.Open(name, nullptr, false); };
  }

  // Answers the question a window may ask when it closes.
  Step NoIfAsked() {
    return WindowDriver::Do([this] {
      if (driver.PendingBox()) driver.Answer(MsgResult::No)();
    });
  }

  TempFolder folder;
  ProgramState state;
  WindowOpeners openers;
  const WindowContext context{state, openers};
  WindowDriver driver;
};

}  // namespace quarvell::test
