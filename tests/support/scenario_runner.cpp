/*
 * Runs a scenario in two passes. First every script line is matched to a command, checked for its
 * argument count and turned into a step; only when all lines pass does the driver run the steps in
 * order. Because each line adds exactly one step, a failing step's index maps straight back to its
 * script line. The file also provides the shared helpers for text conversion and number parsing,
 * and builds the message for a mismatch with an expected file.
 */
#include "support/scenario_runner.h"

#include <algorithm>

#include "support/scenario_commands.h"

namespace quarvell::test {

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only plain digits are accepted, so there is no sign and the result is never negative. "007"
// gives 7, while an empty text or more than 12 characters gives nothing.
std::optional<long> WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

namespace {
// The line around `offset`, with control characters made visible.
std::string LineAround(const std::string& text, std::size_t offset) {
  // Finds the line that holds offset: for "ab\ncd" at offset 4, rfind gives 2, so the line runs
  // from 3 to the end and reads "cd".
  const std::size_t start = offset == 0 ? 0 : text.rfind('\n', offset - 1);
  const std::size_t from = start == std::string::npos || offset == 0 ? 0 : start + 1;
  const std::size_t end = std::min(text.find('\n', offset), text.size());
  std::string out;
  // At most 160 characters are shown. A carriage return shows as \r, and other control characters
  // show as \x followed by their decimal code, so a tab appears as \x9.
  for (char ch : text.substr(from, std::min<std::size_t>(end - from, 160))) {
    if (ch == '\r')
      out += "\\r";
    else if (static_cast<unsigned char>(ch) < 32)
      out += "\\x" + std::to_string(static_cast<int>(ch));
    else
      out += ch;
  }
  return "\"" + out + "\"";
}
}  // namespace

std::string DescribeDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return {};
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const long line = 1 + std::count(actual.begin(), actual.begin() + static_cast<long>(at), '\n');
  return std::to_string(actual.size()) + " bytes, expected " + std::to_string(expected.size()) +
         "; first difference at byte " + std::to_string(at) + " (line " + std::to_string(line) +
         "): " + LineAround(actual, at) + " against " + LineAround(expected, at);
}

CommandTable AllScenarioCommands() {
  CommandTable table;
  // Commands are added through operator[], so a later group replaces any earlier command with the
  // same name.
  AddProgramCommands(table);
  AddWindowCommands(table);
  AddBoxCommands(table);
  AddFileCommands(table);
  AddPrintCommands(table);
  AddMarqueeCommands(table);
  return table;
}

ScenarioOutcome RunScenario(ScenarioContext& context, const std::vector<ScriptLine>& lines,
                            const CommandTable& commands) {
  std::vector<Step> steps;
  for (const ScriptLine& line : lines) {
    const auto it = commands.find(line.Command);
    if (it == commands.end())
      return {false, line.Number, "unknown command \"" + line.Command + "\""};
    const ScenarioCommand& command = it->second;
    const int count = static_cast<int>(line.Args.size());
    // A negative MaxArgs means there is no upper limit.
    if (count < command.MinArgs || (command.MaxArgs >= 0 && count > command.MaxArgs))
      return {false, line.Number, "usage: " + command.Usage};
    std::string error;
    Step step = command.make(context, line.Args, &error);
    // A maker returns an empty step to reject its line; if it left no message, the usage line is
    // reported instead.
    if (!step) return {false, line.Number, error.empty() ? "usage: " + command.Usage : error};
    steps.push_back(std::move(step));
  }
  const WindowDriver::RunResult result = context.Driver.Run(steps);
  if (result.Ok) return {};
  const int index = std::max(result.FailedStep, 0);
  const int lineNumber = index < static_cast<int>(lines.size()) ? lines[index].Number : 0;
  return {false, lineNumber, result.Message.toStdString()};
}

}  // namespace quarvell::test
