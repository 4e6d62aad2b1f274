// The settings reader and writer on arbitrary text, section, key and value: a written value
// reads back as the reader gives it (one line, blanks and a pair of quotes around it gone),
// the write changes one line or adds one (or a section and its line) and keeps every other
// line, a section removal leaves no such section and only removes lines, and the same holds
// through a real file. Names the writer refuses leave the file as it was.
//
// Input: the section, key and value as texts (a length byte, then the bytes), then the file.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/profile_file.h"

using namespace quarvell;

namespace {

// The line bodies of a text: split at line feeds, a carriage return before one dropped, no
// line after a final line feed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    const bool last = nl == std::string::npos;
    if (last) nl = text.size();
    std::string body = text.substr(pos, nl - pos);
    if (!last && !body.empty() && body.back() == '\r') body.pop_back();
    lines.push_back(std::move(body));
    pos = nl + 1;
  }
  return lines;
}

std::string Trimmed(const std::string& s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The value as the reader gives it back.
std::string AsRead(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  value = Trimmed(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Whether the line is the header "[section]" (blanks around either ignored).
bool IsHeaderOf(const std::string& line, const std::string& section) {
  const std::string t = Trimmed(line);
  if (t.empty() || t.front() != '[') return false;
  const std::size_t close = t.find(']');
  return SameName(Trimmed(t.substr(1, close == std::string::npos ? std::string::npos : close - 1)),
                  Trimmed(section));
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  std::size_t i = 0;
  for (const std::string& line : whole)
    if (i < part.size() && part[i] == line) ++i;
  return i == part.size();
}

// `after` is `before` with one line replaced by `line`, with `line` inserted, or with the
// header and `line` added at the end.
bool OneLineChanged(const std::vector<std::string>& before, const std::vector<std::string>& after,
                    const std::string& header, const std::string& line) {
  if (after.size() == before.size()) {
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) changed += after[i] == line ? 1 : 2;
    return changed <= 1;
  }
  if (after.size() == before.size() + 1) {
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] != line) continue;
      std::vector<std::string> rest = after;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      if (rest == before) return true;
    }
    return false;
  }
  return after.size() == before.size() + 2 && after[after.size() - 2] == header &&
         after.back() == line && std::equal(before.begin(), before.end(), after.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::string section = input.Text();
  const std::string key = input.Text();
  const std::string value = input.Text();
  const std::string text = input.Rest();

  FindProfileValue(text, section, key);
  const bool storable = !ProfileNameProblem(section, key);
  const auto before = Lines(text);
  if (storable) {
    const std::string written = SetProfileValue(text, section, key, value);
    FUZZ_CHECK(FindProfileValue(written, section, key) == AsRead(value));
    std::string line = Trimmed(key) + "=" + value;
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    FUZZ_CHECK(OneLineChanged(before, Lines(written), "[" + Trimmed(section) + "]", line));
  }
  const std::string removed = RemoveProfileSection(text, section);
  for (const std::string& line : Lines(removed)) FUZZ_CHECK(!IsHeaderOf(line, section));
  FUZZ_CHECK(IsSubsequence(Lines(removed), before));

  const auto file = fuzz::Folder() / "Vorn97.ini";
  fuzz::WriteFile(file, text);
  const FileResult write = WriteProfileString(file, section, key, value);
  FUZZ_CHECK(write.Ok == storable);
  if (storable) {
    FUZZ_CHECK(fuzz::ReadFile(file) == SetProfileValue(text, section, key, value));
    FUZZ_CHECK(ReadProfileString(file, section, key) == AsRead(value));
  } else {
    FUZZ_CHECK(fuzz::ReadFile(file) == text);
  }
  fuzz::WriteFile(file, text);
  FUZZ_CHECK(DeleteProfileSections(file, {section}).Ok);
  FUZZ_CHECK(fuzz::ReadFile(file) == removed);
  return 0;
}
