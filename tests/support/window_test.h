#pragma once
// What most window tests start from: a program state whose program folder is a fresh
// temporary folder and whose printer is a recording printer, and the window driver.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/program_state.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"

namespace quarvell::test {

class WindowTest : public ::testing::Test {
 protected:
  // The state starts with the shared team tables.
  WindowTest();
  // The state starts as `initial`, its team tables included.
  explicit WindowTest(ProgramState initial);

  // Runs the steps; a failing step fails the test.
  void Run(const std::vector<Step>& steps);
  // Clicks Print and chooses a destination in the output dialog: option `option`, with One Per
  // Player checked when asked, the copies bar stepped up `copies` times, then OK.
  std::vector<Step> Print(int option, int copies = 0, bool onePerPlayer = false);

  TempFolder folder;
  ProgramState state;
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  WindowDriver driver;
};

}  // namespace quarvell::test
