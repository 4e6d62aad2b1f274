// Commands about the program itself: its start, its settings and state, its surroundings.
#include <sys/stat.h>

#include <fstream>

#include "data/settings.h"
#include "platform/cp1252.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/random_source.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_start.h"
#include "support/scenario_commands.h"

namespace quarvell::test {
namespace {

// The program-wide values a scenario may check, by name; the team tables as
// "TeamLocation(3)" and so on.
std::optional<std::string> StateValue(const ProgramState& s, const std::string& name) {
  // The table is rebuilt on each call, and each entry reads s only when it is invoked, so only the
  // requested value is formatted. Flags come out as "True" or "False" and counts in decimal.
  const std::map<std::string, std::function<std::string()>> values = {
      {"CurrentWeek", [&] { return std::to_string(s.CurrentWeek); }},
      {"ColorScheme", [&] { return std::to_string(s.ColorScheme); }},
      {"SeasonYear", [&] { return s.SeasonYear; }},
      {"CurrentSeasonOpen", [&] { return std::string(s.CurrentSeasonOpen ? "True" : "False"); }},
      {"PoolSize", [&] { return std::to_string(s.PoolSize()); }},
      {"BoxPlayers", [&] { return std::to_string(s.BoxPlayers); }},
      {"PointSpreads", [&] { return s.PointSpreads; }},
      {"PoolSort", [&] { return s.PoolSort; }},
      {"MondayPts", [&] { return s.MondayPts; }},
      {"MaxCPoints", [&] { return s.MaxCPoints; }},
      {"TBMethod", [&] { return s.TBMethod; }},
      {"SecondaryTB", [&] { return s.SecondaryTB; }},
      {"PSEntrys", [&] { return s.PSEntrys; }},
      {"WebColor", [&] { return s.WebColor; }},
      {"SelectedPlayer", [&] { return std::to_string(s.SelectedPlayer); }},
      {"WebTitle", [&] { return s.WebTitle; }},
      {"SelectedTeam", [&] { return std::to_string(s.SelectedTeam); }},
      {"StatPakFromStandings",
       [&] { return std::string(s.StatPakFromStandings ? "True" : "False"); }},
      {"MatchupStale", [&] { return std::string(s.MatchupStale ? "True" : "False"); }},
  };
  // Plain names are looked up first; any other name must have the form TABLE(N).
  if (const auto it = values.find(name); it != values.end()) return it->second();
  const std::size_t open = name.find('(');
  // A name with no '(' or one not ending in ')' is unknown. The find test comes first, so back()
  // is never reached on an empty name.
  if (open == std::string::npos || name.back() != ')') return std::nullopt;
  // The digits between the brackets are parsed. For "TeamNames(3)", open is 9, and the substring
  // from 10 of length 12 − 9 − 2 = 1 is "3". Empty brackets give no number.
  const auto index = WholeNumber(name.substr(open + 1, name.size() - open - 2));
  // Only indices 0 to 31 reach the tables; 32 or more makes the name unknown.
  if (!index || *index < 0 || *index > 31) return std::nullopt;
  const std::string table = name.substr(0, open);
  if (table == "TeamLocation") return s.TeamLocation[*index];
  if (table == "TeamNames") return s.TeamNames[*index];
  if (table == "TeamCityAbr") return s.TeamCityAbr[*index];
  if (table == "TeamNameAbr") return s.TeamNameAbr[*index];
  // A valid index with an unknown table name, such as Foo(3), is also unknown.
  return std::nullopt;
}

}  // namespace

void AddProgramCommands(CommandTable& table) {
  // A second start fails. Started is set at once, but the loading is only posted to the driver.
  // The data files are loaded and then the main window is opened, in that order, when the driver
  // runs the posted work.
  table["start"] = {0, 0, "start", [](ScenarioContext& c, const auto&, std::string*) -> Step {
                      return [&c]() -> StepResult {
                        if (c.Started) return StepResult::Failed("the program has already started");
                        c.Started = true;
                        c.Driver.Post([&c] {
                          LoadDataFiles(c.State, c.ProgramFolder);
                          OpenMainWindow(c.State, c.Openers);
                        });
                        return StepResult::Ok();
                      };
                    }};

  table["settings"] = {3, 3, "settings SECTION KEY \"value\"",
                       [](ScenarioContext& c, const auto& a, std::string*) -> Step {
                         const std::string section = a[0].Text, key = a[1].Text, value = a[2].Text;
                         return [&c, section, key, value]() -> StepResult {
                           // The setting goes into the ini file of the program folder when the
                           // step runs, not when the script is read, so it takes effect in the
                           // script's order relative to start and other steps.
                           const FileResult written =
                               WriteSetting(MakeIniFile(c.ProgramFolder), section, key, value);
                           if (!written) return StepResult::Failed(Utf8(written.Error));
                           return StepResult::Ok();
                         };
                       }};

  table["permissions"] = {
      2, 2, "permissions PATH MODE",
      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        const std::string path = a[0].Text, mode = a[1].Text;
        // One to four octal digits are accepted, so 644 and 0755 pass, while 8 or 12345 are
        // rejected before any step runs.
        if (mode.empty() || mode.size() > 4 || mode.find_first_not_of("01234567") != mode.npos) {
          *error = "permissions takes an octal mode such as 000 or 644";
          return {};
        }
        // The mode is parsed as base 8: "644" gives 420, which means read and write for the owner
        // and read for everyone else.
        const auto bits = static_cast<mode_t>(std::stoul(mode, nullptr, 8));
        return [&c, path, bits]() -> StepResult {
          // The path is resolved inside the program folder by InProgramFolder. Any chmod failure,
          // such as a missing file, fails the step.
          if (::chmod(c.InProgramFolder(path).c_str(), bits) != 0)
            return StepResult::Failed(Utf8("cannot change the permissions of " + path));
          return StepResult::Ok();
        };
      }};

  table["colors"] = {1, 1, "colors N",
                     [](ScenarioContext&, const auto& a, std::string* error) -> Step {
                       const auto n = WholeNumber(a[0].Text);
                       // A zero count is refused while the script is read; the override itself is
                       // applied only when the step made by WindowDriver::Do runs.
                       if (!n || *n <= 0) {
                         *error = "colors takes a colour count such as 256 or 16777216";
                         return {};
                       }
                       return WindowDriver::Do([n] { SetColorCountOverride(*n); });
                     }};

  table["seed"] = {1, 1, "seed N", [](ScenarioContext&, const auto& a, std::string* error) -> Step {
                     const auto n = WholeNumber(a[0].Text);
                     // WholeNumber yields no negative values, so any text of up to 12 digits
                     // passes. The cast keeps the low 32 bits, so 4294967296 seeds as 0.
                     if (!n || *n < 0) {
                       *error = "seed takes a whole number";
                       return {};
                     }
                     return WindowDriver::Do([n] { SeedRandom(static_cast<std::uint32_t>(*n)); });
                   }};

  table["program"] = {1, 1, "program NAME",
                      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                        const std::string name = a[0].Text;
                        // Refusing slashes and the names . and .. keeps the new file directly
                        // inside ProgramsFolder.
                        if (name.find('/') != std::string::npos || name == "." || name == "..") {
                          *error = "program takes a program's file name";
                          return {};
                        }
                        return [&c, name]() -> StepResult {
                          const auto file = c.ProgramsFolder / name;
                          // Writes a shell script that only exits with status 0. The stream's
                          // success is not checked, but chmod fails when no file was created, so
                          // that case still fails the step.
                          std::ofstream(file) << "#!/bin/sh\nexit 0\n";
                          if (::chmod(file.c_str(), 0755) != 0)
                            return StepResult::Failed("cannot create the program " + Utf8(name));
                          return StepResult::Ok();
                        };
                      }};

  table["expect-state"] = {
      2, 2, "expect-state NAME \"value\"",
      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        const std::string name = a[0].Text, expected = a[1].Text;
        // The name is checked against the current state while the script is read. The accepted
        // names do not depend on the state's contents, so the lookup inside the step always yields
        // a value.
        if (!StateValue(c.State, name)) {
          *error = "no program value named " + name;
          return {};
        }
        return [&c, name, expected]() -> StepResult {
          // Program values are converted from CP1252 to UTF-8 before the comparison, because the
          // expected text comes from the script as UTF-8.
          const std::string value = Cp1252ToUtf8(*StateValue(c.State, name));
          if (value != expected)
            return StepResult::Failed(QStringLiteral("%1 is \"%2\", not \"%3\"")
                                          .arg(Utf8(name), Utf8(value), Utf8(expected)));
          return StepResult::Ok();
        };
      }};

  table["expect-beeps"] = {
      1, 1, "expect-beeps N", [](ScenarioContext&, const auto& a, std::string* error) -> Step {
        const auto expected = WholeNumber(a[0].Text);
        if (!expected || *expected < 0) {
          *error = "expect-beeps takes a count of beeps";
          return {};
        }
        // The expected count is captured by value and compared with BeepCount when the step runs;
        // on a mismatch the message gives both numbers.
        return [n = *expected]() -> StepResult {
          if (BeepCount() != n)
            return StepResult::Failed(
                QStringLiteral("the program beeped %1 times, not %2").arg(BeepCount()).arg(n));
          return StepResult::Ok();
        };
      }};
}

}  // namespace quarvell::test
