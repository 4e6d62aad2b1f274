// Commands that compare what the program wrote or handed on with expected files and values.
#include "platform/qt/clipboard.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"
#include "support/scenario_commands.h"

namespace quarvell::test {
namespace {

// Compares `actual` with the expected file `name`.
StepResult CompareWithFile(const ScenarioContext& c, const std::string& what,
                           const std::string& actual, const std::string& name) {
  // The expected file is found through c.Expected; an unreadable one fails with its full path, and
  // a difference fails with both names and the description from DescribeDifference.
  const auto expected = ReadWholeFile(c.Expected(name));
  if (!expected)
    return StepResult::Failed(Utf8("cannot read the expected file " + c.Expected(name).string()));
  const std::string difference = DescribeDifference(actual, *expected);
  if (!difference.empty())
    return StepResult::Failed(Utf8(what + " differs from " + name + ": " + difference));
  return StepResult::Ok();
}

}  // namespace

void AddFileCommands(CommandTable& table) {
  table["expect-file"] = {
      2, 2, "expect-file PATH FILE", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        // Arguments are copied at read time; the file itself is read only when the step runs, so
        // it sees what the program has written by then.
        const std::string path = a[0].Text, name = a[1].Text;
        // The context is captured by reference and must outlive the step.
        return [&c, path, name]() -> StepResult {
          const auto actual = ReadWholeFile(c.InProgramFolder(path));
          // A missing file and one that cannot be read give the same message.
          if (!actual) return StepResult::Failed(Utf8(path + " is not in the program folder"));
          return CompareWithFile(c, path, *actual, name);
        };
      }};

  table["expect-no-file"] = {
      1, 1, "expect-no-file PATH", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const std::string path = a[0].Text;
        return [&c, path]() -> StepResult {
          std::error_code ec;
          // With the error-code overload, a path whose status cannot be read counts as missing and
          // the step passes.
          if (std::filesystem::exists(c.InProgramFolder(path), ec))
            return StepResult::Failed(Utf8(path + " is in the program folder"));
          return StepResult::Ok();
        };
      }};

  table["expect-folder"] = {
      1, 1, "expect-folder PATH", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const std::string path = a[0].Text;
        return [&c, path]() -> StepResult {
          std::error_code ec;
          // A plain file of that name fails as well as a missing one.
          if (!std::filesystem::is_directory(c.InProgramFolder(path), ec))
            return StepResult::Failed(Utf8(path + " is not a folder of the program folder"));
          return StepResult::Ok();
        };
      }};

  table["expect-clipboard"] = {
      1, 1, "expect-clipboard FILE", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const std::string name = a[0].Text;
        return [&c, name]() {
          // The clipboard is read when the step runs, not when the script is read.
          return CompareWithFile(c, "the clipboard", FromQString(ClipboardText()), name);
        };
      }};

  table["expect-help"] = {
      1, 1, "expect-help contents|search|CONTEXT",
      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        HelpCommand command = HelpCommand::Context;
        int context = 0;
        // The words contents and search are checked first; any other whole number is a context
        // number, and anything else is refused.
        if (a[0].Text == "contents") {
          command = HelpCommand::Contents;
        } else if (a[0].Text == "search") {
          command = HelpCommand::Search;
        } else if (const auto n = WholeNumber(a[0].Text)) {
          context = static_cast<int>(*n);
        } else {
          *error = "expect-help takes contents, search or a context number";
          return {};
        }
        // The expected file name is worked out once, at read time.
        const std::string page = HelpPageName(command, context);
        return [&c, page]() -> StepResult {
          const auto& shown = c.Driver.HelpRequests();
          if (shown.empty()) return StepResult::Failed("no help page was opened");
          // Only the last request counts and only its file name, so the folder it was opened from
          // does not matter.
          const std::string last = shown.back().Page.filename().string();
          if (last != page)
            return StepResult::Failed(Utf8("the help opened " + last + ", not " + page));
          return StepResult::Ok();
        };
      }};

  table["expect-started"] = {
      1, -1, "expect-started PROGRAM [\"arg\" ...]",
      [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        std::vector<std::string> expected;
        // Everything after the program is an argument, compared in order and in full.
        for (std::size_t i = 1; i < a.size(); ++i) expected.push_back(a[i].Text);
        const std::string program = a[0].Text;
        return [&c, program, expected]() -> StepResult {
          const auto& started = c.Driver.StartedPrograms();
          if (started.empty()) return StepResult::Failed("no program was started");
          const StartedProgram& last = started.back();
          // The program matches by file name only; a mismatch reports the last start's name and
          // quoted arguments.
          if (last.Program.filename().string() != program || last.Args != expected) {
            std::string shown = last.Program.filename().string();
            for (const std::string& arg : last.Args) shown += " \"" + arg + "\"";
            return StepResult::Failed(Utf8("the program started last was " + shown));
          }
          return StepResult::Ok();
        };
      }};

  table["expect-viewer"] = {
      1, 1, "expect-viewer PATH", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        // Resolved against the program folder and normalized now; the viewed page is normalized
        // too, so "a/./b.htm" and "a/b.htm" match.
        const std::filesystem::path page = c.InProgramFolder(a[0].Text).lexically_normal();
        return [&c, page]() -> StepResult {
          const auto& viewed = c.Driver.ViewedPages();
          if (viewed.empty()) return StepResult::Failed("the web viewer was not opened");
          // Only the last page shown is checked.
          if (viewed.back().lexically_normal() != page)
            return StepResult::Failed(
                Utf8("the web viewer was opened on " + viewed.back().string()));
          return StepResult::Ok();
        };
      }};
}

}  // namespace quarvell::test
