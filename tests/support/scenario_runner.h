#pragma once
// The scenario runner: runs a scenario script against the real main window in a program
// folder of its own. Each command is a small handler in a table; adding a command is adding
// a handler (see scenario_commands.h).

#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "support/scenario_script.h"
#include "support/window_driver.h"
#include "widgets/ui/window_openers.h"

namespace quarvell::test {

// What every command may use.
struct ScenarioContext {
  WindowDriver& Driver;
  ProgramState& State;
  const WindowOpeners& Openers;
  std::filesystem::path ScenarioFolder;  // expected files are named relative to it
  std::filesystem::path ProgramFolder;   // the program's folder for this run
  std::filesystem::path ProgramsFolder;  // the search path of other programs
  bool Started = false;
  // expect-print also checks the printed pages with the page checker; with ComparePrints
  // false it only checks them (the expected logs hold Letter pages, other papers differ).
  bool CheckPages = false;
  bool ComparePrints = true;
  // When set, an expect-print that differs writes the log it saw here, under the expected
  // file's name (for updating expected logs after a deliberate change of a layout).
  std::filesystem::path ActualPrintsFolder{};
  // With --pdf: the folder the PDF printouts go to.
  std::filesystem::path PdfFolder{};

  std::filesystem::path Expected(const std::string& name) const { return ScenarioFolder / name; }
  std::filesystem::path InProgramFolder(const std::string& name) const {
    return ProgramFolder / name;
  }
};

// One command: how many words follow it, how it is written, and how a line becomes a step.
// `make` checks the words and returns the step, or sets `error` for a malformed line.
struct ScenarioCommand {
  int MinArgs = 0;
  int MaxArgs = 0;  // -1: any number
  std::string Usage;
  std::function<Step(ScenarioContext& context, const std::vector<ScriptWord>& args,
                     std::string* error)>
      make;
};

using CommandTable = std::map<std::string, ScenarioCommand>;

// Every command of the runner.
CommandTable AllScenarioCommands();

struct ScenarioOutcome {
  bool Ok = true;
  int Line = 0;  // the script line that failed
  std::string Message;
};

// Runs the script's lines in the context. Never waits longer than the driver's timeout for
// any one line.
ScenarioOutcome RunScenario(ScenarioContext& context, const std::vector<ScriptLine>& lines,
                            const CommandTable& commands);

}  // namespace quarvell::test
