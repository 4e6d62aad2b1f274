#include "support/window_test.h"

#include <QString>

#include "data/team_tables.h"

namespace quarvell::test {

WindowTest::WindowTest()
    : WindowTest([] {
        ProgramState initial;
        static_cast<TeamTables&>(initial) = DefaultTeamTables();
        return initial;
      }()) {}

WindowTest::WindowTest(ProgramState initial) : state(std::move(initial)) {
  state.ProgramFolder = folder.path();
  state.Printer.SetDevice(device);
}

void WindowTest::Run(const std::vector<Step>& steps) {
  const auto run = driver.Run(steps);
  ASSERT_TRUE(run.Ok) << "step " << run.FailedStep << ": " << run.Message.toStdString();
}

std::vector<Step> WindowTest::Print(int option, int copies, bool onePerPlayer) {
  std::vector<Step> steps = {driver.Click("cmdPrint"),
                             driver.Click(QStringLiteral("OpOutput(%1)").arg(option))};
  if (onePerPlayer) steps.push_back(driver.Check("CkNum", true));
  for (int i = 0; i < copies; ++i) steps.push_back(driver.Spin("hsbNumCopies", true));
  steps.push_back(driver.Click("cmdOK"));
  return steps;
}

}  // namespace quarvell::test
