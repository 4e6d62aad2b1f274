#pragma once
// What the keyboard walks over every window share: a program folder filled from a scenario
// fixture, every window registered, and a run of the steps that open a window, walk it and
// close it.

#include <functional>
#include <string_view>
#include <vector>

#include "app/registered_windows.h"
#include "support/window_test.h"

namespace quarvell::test {

class WindowKeyWalk : public WindowTest {
 protected:
  // The folder holds the files of tests/scenarios/fixtures/`fixture`; LoadFolder() loads them.
  explicit WindowKeyWalk(std::string_view fixture) {
    CopyFixture(fixture);
    RegisterWindows(openers);
  }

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
};

}  // namespace quarvell::test
