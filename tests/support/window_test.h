#pragma once
// What window tests start from: a program state whose program folder is a fresh temporary
// folder and whose printer is a recording printer, the window openers with their context, and
// the window driver. WindowSetup holds them for any test; WindowTest is the gtest fixture.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "data/program_state.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"
#include "widgets/ui/window_openers.h"

namespace quarvell::test {

class WindowSetup {
 public:
  // The state starts with the shared team tables.
  WindowSetup();
  // The state starts as `initial`, its team tables included.
  explicit WindowSetup(ProgramState initial);
  WindowSetup(const WindowSetup&) = delete;
  WindowSetup& operator=(const WindowSetup&) = delete;

  // Copies the files of tests/scenarios/fixtures/`fixture` into the folder; a failure fails
  // the test.
  void CopyFixture(std::string_view fixture);
  // The folder's files loaded as the program loads them at start-up, on a screen of true
  // colour.
  void LoadFolder();

  // Opens the window registered under `name` as the menu does; the next step acts in it.
  Step Open(std::string_view name);
  // Runs the steps; a failing step fails the test.
  void Run(const std::vector<Step>& steps);
  // Clicks Print and chooses a destination in the output dialog: option `option`, with One Per
  // Player checked when asked, the copies bar stepped up `copies` times, then OK.
  std::vector<Step> Print(int option, int copies = 0, bool onePerPlayer = false);

  TempFolder folder;
  ProgramState state;
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  WindowOpeners openers;
  const WindowContext context{state, openers};
  WindowDriver driver;
};

class WindowTest : public ::testing::Test, public WindowSetup {
 protected:
  WindowTest() = default;
  explicit WindowTest(ProgramState initial) : WindowSetup(std::move(initial)) {}

  using WindowSetup::Run;  // not ::testing::Test's own Run
};

}  // namespace quarvell::test
