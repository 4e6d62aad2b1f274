/*
 * Reads and rewrites INI-style text line by line, keeping every untouched line and its CR LF, LF
 * or missing ending exactly as it was. Each text operation splits the text into Line records,
 * finds a section's range of body lines with FindSection, searches or edits inside that range, and
 * joins the lines again. The file functions wrap these operations: a read goes through
 * ReadWholeFile, while writes and removals go through UpdateWholeFile with a callback that gets
 * the current bytes. That callback applies every entry or section to one text, and the file is
 * written once. Writes check every name with ProfileNameProblem before the file is touched.
 */
#include "platform/profile_file.h"

#include <vector>

namespace quarvell {
namespace {

// Body and ending are kept apart so a replaced body keeps its line's ending and JoinLines gives
// back the exact text.
struct Line {
  std::string body;  // without its line end
  std::string end;   // "\r\n", "\n" or "" on a last line without one
};

// Splits at each LF, and a CR just before it goes into `end`. For example, "a\r\nb" gives
// {"a","\r\n"} and {"b",""}. An empty text gives no lines, and a final "\n" adds no empty line, so
// JoinLines(SplitLines(t)) equals t. A lone CR not followed by LF stays in the body.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back({text.substr(pos), ""});
      break;
    }
    std::string body = text.substr(pos, nl - pos);
    std::string end = "\n";
    if (!body.empty() && body.back() == '\r') {
      body.pop_back();
      end = "\r\n";
    }
    lines.push_back({std::move(body), std::move(end)});
    pos = nl + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
  std::string out;
  for (const auto& l : lines) out += l.body + l.end;
  return out;
}

// Only space, tab and CR count as blanks; other whitespace stays.
std::string Trim(const std::string& s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Folds only ASCII A–Z, so Windows-1252 letters above 127 must match byte for byte.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The section name of a "[Name]" line, or nothing when the line is not a header.
std::optional<std::string> SectionOf(const std::string& body) {
  const std::string t = Trim(body);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  // A header without "]" takes the rest of the trimmed line ("[Main" gives "Main"). Text after "]"
  // is ignored ("[Main] x" gives "Main"), and "[]" gives an empty name.
  return Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// The key of a "Key=Value" line, or nothing.
std::optional<std::string> KeyOf(const std::string& body) {
  // The first "=" splits the line, so a value may hold further "=". Blank lines and lines without
  // "=" have no key.
  const std::size_t eq = body.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(body.substr(0, eq));
}

std::string ValueOf(const std::string& body) {
  // Called only on lines where KeyOf found "=". Quotes go only when both ends hold the same mark:
  // "'x'" gives x, while "\"x'" stays as it is. Blanks inside the quotes are kept.
  std::string v = Trim(body.substr(body.find('=') + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

// [first, last) line range of the section's body (after its header), or nothing.
struct SectionSpan {
  std::size_t header, first, last;
};

// The first header with a matching name wins, and its body runs to the next header or the end. For
// lines [A], k=1, [B] the span is {0,1,2}. Later duplicates are never searched by Find or Set.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, const std::string& section) {
  const std::string wanted = Trim(section);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i].body);
    if (!name || !SameName(*name, wanted)) continue;
    std::size_t j = i + 1;
    while (j < lines.size() && !SectionOf(lines[j].body)) ++j;
    return SectionSpan{i, i + 1, j};
  }
  return std::nullopt;
}

// Each CR and each LF becomes one blank, so "a\r\nb" turns into "a  b" and the value stays on its
// line.
std::string OneLine(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

}  // namespace

// SectionOf would cut a section name at "]", and KeyOf splits at the first "=". A key starting
// with "[" would read as a header, which is checked after trimming because SectionOf trims too.
// OneLine keeps the message itself on one line.
std::optional<std::string> ProfileNameProblem(const std::string& section, const std::string& key) {
  const auto hasBreak = [](const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
  };
  if (section.find(']') != std::string::npos || hasBreak(section))
    return "the section name \"" + OneLine(section) +
           "\" cannot be stored (it holds \"]\" or a line break)";
  const std::string trimmed = Trim(key);
  if (key.find('=') != std::string::npos || hasBreak(key) ||
      (!trimmed.empty() && trimmed.front() == '['))
    return "the key \"" + OneLine(key) +
           "\" cannot be stored (it holds \"=\" or a line break, or starts with \"[\")";
  return std::nullopt;
}

std::optional<std::string> FindProfileValue(const std::string& text, const std::string& section,
                                            const std::string& key) {
  const auto lines = SplitLines(text);
  const auto span = FindSection(lines, section);
  if (!span) return std::nullopt;
  const std::string wanted = Trim(key);
  // Only the first matching key in the section is seen.
  for (std::size_t i = span->first; i < span->last; ++i) {
    const auto k = KeyOf(lines[i].body);
    if (k && SameName(*k, wanted)) return ValueOf(lines[i].body);
  }
  return std::nullopt;
}

std::string SetProfileValue(const std::string& text, const std::string& section,
                            const std::string& key, const std::string& value) {
  auto lines = SplitLines(text);
  // The value is not trimmed here, but ValueOf trims and unquotes on reading, so outer blanks and
  // a pair of quotes do not read back.
  const std::string newLine = Trim(key) + "=" + OneLine(value);
  const auto span = FindSection(lines, section);
  if (!span) {
    // A last line without an ending gets CR LF so the new header does not join it; every added
    // line ends in CR LF.
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = "\r\n";
    lines.push_back({"[" + Trim(section) + "]", "\r\n"});
    lines.push_back({newLine, "\r\n"});
    return JoinLines(lines);
  }
  const std::string wanted = Trim(key);
  // The key goes after the section's last non-blank line, or right after the header when the body
  // is empty, so trailing blank lines stay before the next section. Example: [A], k=1, "", [B]
  // puts the new line at index 2.
  std::size_t lastContent = span->header;
  for (std::size_t i = span->first; i < span->last; ++i) {
    const auto k = KeyOf(lines[i].body);
    if (k && SameName(*k, wanted)) {
      // The whole body is replaced, so the old spacing and quotes go, but the line's ending is
      // kept.
      lines[i].body = newLine;
      return JoinLines(lines);
    }
    if (!Trim(lines[i].body).empty()) lastContent = i;
  }
  // The last content line may be the file's last line with no ending.
  if (lines[lastContent].end.empty()) lines[lastContent].end = "\r\n";
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), Line{newLine, "\r\n"});
  return JoinLines(lines);
}

std::string RemoveProfileSection(const std::string& text, const std::string& section) {
  auto lines = SplitLines(text);
  // Repeats until no header matches, so every duplicate section goes, from its header through all
  // lines before the next header, blank lines included.
  while (const auto span = FindSection(lines, section)) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                lines.begin() + static_cast<std::ptrdiff_t>(span->last));
  }
  return JoinLines(lines);
}

std::optional<std::string> ReadProfileString(const std::filesystem::path& file,
                                             const std::string& section, const std::string& key) {
  const auto text = ReadWholeFile(file);
  if (!text) return std::nullopt;
  return FindProfileValue(*text, section, key);
}

FileResult WriteProfileString(const std::filesystem::path& file, const std::string& section,
                              const std::string& key, const std::string& value) {
  return WriteProfileStrings(file, {{section, key, value}});
}

FileResult WriteProfileStrings(const std::filesystem::path& file,
                               const std::vector<ProfileEntry>& entries) {
  // Returns before UpdateWholeFile, so an empty list never creates the file.
  if (entries.empty()) return FileResult::Success();
  // One refused name refuses the whole batch with EINVAL before the file is read.
  for (const ProfileEntry& e : entries) {
    if (const auto problem = ProfileNameProblem(e.Section, e.Key))
      return FileResult::Failure("Cannot write \"" + file.filename().string() + "\": " + *problem,
                                 EINVAL);
  }
  // Entries apply in order to one text: the first entry for a new section creates it, later ones
  // find it, and a later entry for the same key overwrites an earlier one.
  return UpdateWholeFile(file, [&](const ReadResult& text) {
    if (text.Status == ReadStatus::Unreadable)
      return FileUpdate::Keep(CannotReadBeforeWriting(file, text));
    std::string changed = text.Bytes;
    for (const ProfileEntry& e : entries)
      changed = SetProfileValue(changed, e.Section, e.Key, e.Value);
    return FileUpdate::Write(std::move(changed));
  });
}

FileResult DeleteProfileSections(const std::filesystem::path& file,
                                 const std::vector<std::string>& sections) {
  return UpdateWholeFile(file, [&](const ReadResult& text) {
    if (text.Status == ReadStatus::Unreadable)
      return FileUpdate::Keep(CannotReadBeforeWriting(file, text));
    // A missing file has nothing to remove and is not created.
    if (text.Status == ReadStatus::Missing) return FileUpdate::Keep();
    std::string changed = text.Bytes;
    for (const std::string& section : sections) changed = RemoveProfileSection(changed, section);
    // When no section matched, nothing is rewritten.
    if (changed == text.Bytes) return FileUpdate::Keep();
    return FileUpdate::Write(std::move(changed));
  });
}

}  // namespace quarvell
