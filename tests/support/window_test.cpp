/*
 * Builds a window test's surroundings. Each constructor points the state's folder at the temporary
 * folder and its printer at the recording device. CopyFixture and LoadFolder fill that folder.
 * Open, Print and Run then drive windows through the shared driver.
 */
#include "support/window_test.h"

#include <QString>

#include "data/team_tables.h"
#include "support/fixture_files.h"
#include "support/program_files.h"

namespace quarvell::test {

WindowSetup::WindowSetup()
    : WindowSetup([] {
        ProgramState initial;
        // Assigning through the base reference replaces only the team-table part; the rest of the
        // state stays default.
        static_cast<TeamTables&>(initial) = DefaultTeamTables();
        return initial;
      }()) {}

WindowSetup::WindowSetup(ProgramState initial) : state(std::move(initial)) {
  // This is done in the body because `device` is declared after `state`, so it does not yet exist
  // while the initializer list runs.
  state.ProgramFolder = folder.path();
  state.Printer.SetDevice(device);
}

void WindowSetup::CopyFixture(std::string_view fixture) {
  std::string error;
  EXPECT_TRUE(CopyProgramFolder(FixturePath(fixture), folder.path(), error)) << error;
}

// 16777216 is the 24-bit colour count.
void WindowSetup::LoadFolder() { LoadProgramFiles(state, folder.path(), 16777216); }

Step WindowSetup::Open(std::string_view name) {
  // `name` is captured as a view, so the text it refers to must outlive the step's run.
  return driver.Act([this, name] { context.Open(name, nullptr); });
}

void WindowSetup::Run(const std::vector<Step>& steps) {
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << "step " << run.FailedStep << ": " << run.Message.toStdString();
}

std::vector<Step> WindowSetup::Print(int option, int copies, bool onePerPlayer) {
  // For example, Print(2, 3, true) gives seven steps: cmdPrint, OpOutput(2), CkNum, three
  // hsbNumCopies spins and cmdOK.
  std::vector<Step> steps = {driver.Click("cmdPrint"),
                             driver.Click(QStringLiteral("OpOutput(%1)").arg(option))};
  if (onePerPlayer) steps.push_back(driver.Check("CkNum", true));
  for (int i = 0; i < copies; ++i) steps.push_back(driver.Spin("hsbNumCopies", true));
  steps.push_back(driver.Click("cmdOK"));
  return steps;
}

}  // namespace quarvell::test
