/*
 * Turns scenario script text into command lines, and reads text files as lines. ParseScript goes
 * through the text one line at a time and skips blank and "#" lines. It hands every other line to
 * SplitWords; the first word becomes the command and the rest become its arguments. ReadLines
 * reads a whole file at once and then splits it.
 */
#include "support/scenario_script.h"

#include "platform/safe_file.h"

namespace quarvell::test {
namespace {

// Words are split at spaces, tabs and CRs. A word that opens with a double quote runs to the
// closing quote; \n and \t become a line break and a tab, and any other escaped character is kept
// as itself. A quote inside a bare word is plain text. Example: "ab"cd gives two words, ab
// (quoted) and cd.
bool SplitWords(const std::string& line, std::vector<ScriptWord>* words, std::string* error) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    ScriptWord word;
    if (line[i] == '"') {
      word.Quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          const char e = line[i++];
          word.Text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word.Text += c;
        }
      }
      // Also reached when a quoted text ends in a lone backslash, since that backslash is kept and
      // no closing quote follows.
      if (!closed) {
        *error = "a quoted text is not closed";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word.Text += line[i++];
    }
    words->push_back(std::move(word));
  }
  return true;
}

}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& text, std::string* error) {
  std::vector<ScriptLine> lines;
  std::size_t pos = 0;
  int number = 0;
  // The <= reads a last line that has no line end; the break at the text's end stops the loop.
  while (pos <= text.size()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') {
      if (end == text.size()) break;
      continue;
    }
    std::vector<ScriptWord> words;
    std::string why;
    if (!SplitWords(line, &words, &why)) {
      *error = "line " + std::to_string(number) + ": " + why;
      return {};
    }
    // SplitWords already treats CR as a blank; this only keeps it out of Source.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptLine parsed{number, line, words.front().Text, {}};
    parsed.Args.assign(words.begin() + 1, words.end());
    lines.push_back(std::move(parsed));
    if (end == text.size()) break;
  }
  return lines;
}

// Only a trailing CR is taken off each line. Example: "a\r\n\nb" gives "a", "" and "b". A file
// that cannot be read gives nullopt.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes->size()) {
    const std::size_t end = std::min(bytes->find('\n', pos), bytes->size());
    std::string line = bytes->substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

}  // namespace quarvell::test
