#pragma once
// A scenario script: one command a line, words separated by blanks, texts in double quotes
// ("\n" a line break, "\"" a quote, "\\" a backslash, "\t" a tab), "#" starting a comment line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarvell::test {

struct ScriptWord {
  std::string Text;  // UTF-8
  bool Quoted = false;
};

struct ScriptLine {
  int Number = 0;  // 1-based line number in the file
  std::string Source;
  std::string Command;
  std::vector<ScriptWord> Args;
};

// The lines that hold a command; a malformed line (an unclosed quote) gives an error naming it.
std::vector<ScriptLine> ParseScript(const std::string& text, std::string* error);

// Reads a text file's lines (UTF-8; CR LF or LF; no empty last line after a final line end).
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file);

}  // namespace quarvell::test
