#pragma once
// The groups of scenario commands. Each adds its handlers to the table; a new group is a new
// file with one Add...Commands function, called from AllScenarioCommands().

#include <QString>
#include <optional>
#include <string>

#include "support/scenario_runner.h"

namespace quarvell::test {

void AddProgramCommands(CommandTable& table);  // start, settings, permissions, colors, ...
void AddWindowCommands(CommandTable& table);   // menu, click, set, select, ..., expect, expect-list
void AddBoxCommands(CommandTable& table);      // expect-box, answer, choose-folder
// expect-file, expect-clipboard, expect-help, expect-started
void AddFileCommands(CommandTable& table);
void AddPrintCommands(CommandTable& table);  // expect-print
// marquee-ticks, run-marquee, expect-marquee, expect-marquees
void AddMarqueeCommands(CommandTable& table);

// Helpers for the handlers.
QString Utf8(const std::string& text);
// A whole number, or nothing.
std::optional<long> WholeNumber(const std::string& text);
// A byte-for-byte comparison; empty when equal, otherwise where and how they differ.
std::string DescribeDifference(const std::string& actual, const std::string& expected);

}  // namespace quarvell::test
