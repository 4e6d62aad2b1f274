// Commands that answer the message box or the folder dialog that is open.
#include <filesystem>

#include "support/scenario_commands.h"

namespace quarvell::test {

// Each handler runs when the script is read: on bad arguments it sets *error and returns an empty
// Step, otherwise it returns a Step that does the work when the scenario reaches it.
void AddBoxCommands(CommandTable& table) {
  table["expect-box"] = {2, 2, "expect-box \"title\" \"text\"",
                         [](ScenarioContext& c, const auto& a, std::string*) {
                           return c.Driver.ExpectBox(Utf8(a[0].Text), Utf8(a[1].Text));
                         }};
  table["answer"] = {1, 1, "answer OK|Cancel|Yes|No|Retry",
                     [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                       // Built once; names match exactly and case-sensitively, so "ok" is refused.
                       static const std::map<std::string, MsgResult> answers = {
                           {"OK", MsgResult::OK},
                           {"Cancel", MsgResult::Cancel},
                           {"Yes", MsgResult::Yes},
                           {"No", MsgResult::No},
                           {"Retry", MsgResult::Retry}};
                       const auto it = answers.find(a[0].Text);
                       if (it == answers.end()) {
                         *error = "answer takes OK, Cancel, Yes, No or Retry";
                         return {};
                       }
                       return c.Driver.Answer(it->second);
                     }};
  table["expect-boxes"] = {
      1, 1, "expect-boxes N", [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        // Negative counts are refused along with text that is not a whole number.
        const auto expected = WholeNumber(a[0].Text);
        if (!expected || *expected < 0) {
          *error = "expect-boxes takes a count of message boxes";
          return {};
        }
        // The driver is held by reference and the count is read only when the step runs, after the
        // steps before it.
        return [&driver = c.Driver, n = static_cast<int>(*expected)]() -> StepResult {
          if (driver.BoxesShown() != n)
            return StepResult::Failed(QStringLiteral("the program showed %1 message boxes, not %2")
                                          .arg(driver.BoxesShown())
                                          .arg(n));
          return StepResult::Ok();
        };
      }};
  table["expect-input"] = {2, 2, "expect-input \"title\" \"prompt\"",
                           [](ScenarioContext& c, const auto& a, std::string*) {
                             return c.Driver.ExpectInput(Utf8(a[0].Text), Utf8(a[1].Text));
                           }};
  table["input"] = {1, 1, "input \"text\"|Cancel",
                    [](ScenarioContext& c, const auto& a, std::string*) -> Step {
                      // Only the bare word Cancel cancels: a quoted "Cancel" is typed as text.
                      if (!a[0].Quoted && a[0].Text == "Cancel")
                        return c.Driver.AnswerInput(std::nullopt);
                      return c.Driver.AnswerInput(Utf8(a[0].Text));
                    }};
  table["choose-folder"] = {
      1, 1, "choose-folder \"FOLDER\"|Cancel",
      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        // As with input, a quoted "Cancel" is taken as a folder name.
        if (!a[0].Quoted && a[0].Text == "Cancel") return c.Driver.AnswerFolder(std::nullopt);
        const std::filesystem::path relative(a[0].Text);
        // Absolute paths and paths whose normal form climbs out are refused: "a/../../b"
        // normalizes to "../b" and fails, while "a/../b" becomes "b" and passes.
        if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
          *error = "choose-folder takes a folder inside the program folder";
          return {};
        }
        // The folder is made in the program folder when missing, as a user would make it.
        const std::filesystem::path folder = c.ProgramFolder / relative;
        // The driver's answer is prepared now; the returned step first makes the folder, then runs
        // that answer.
        const Step answer = c.Driver.AnswerFolder(folder);
        return [folder, answer]() -> StepResult {
          std::error_code ec;
          // The error code is dropped, so a folder that cannot be made still gets answered.
          std::filesystem::create_directories(folder, ec);
          return answer();
        };
      }};
}

}  // namespace quarvell::test
