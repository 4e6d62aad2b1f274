// Commands about the printer: the runner's printer is a recording one, and its log is
// compared with expected files.
#include "platform/recording_printer.h"
#include "support/scenario_commands.h"

namespace quarvell::test {

void AddPrintCommands(CommandTable& table) {
  table["expect-print"] = {
      1, 1, "expect-print FILE", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const std::string name = a[0].Text;
        return [&c, name]() -> StepResult {
          auto* printer = dynamic_cast<RecordingPrinterDevice*>(c.State.Printer.Device());
          if (!printer)
            return StepResult::Failed("the program's printer is not the recording printer");
          const auto expected = ReadWholeFile(c.Expected(name));
          if (!expected)
            return StepResult::Failed(
                Utf8("cannot read the expected file " + c.Expected(name).string()));
          const std::string difference = DescribeDifference(printer->Text(), *expected);
          if (!difference.empty())
            return StepResult::Failed(
                Utf8("the printer log differs from " + name + ": " + difference));
          printer->Clear();  // the next expect-print sees what is printed from now on
          return StepResult::Ok();
        };
      }};
}

}  // namespace quarvell::test
