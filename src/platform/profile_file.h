#pragma once
// The private profile file ("INI") format: "[Section]" lines, "Key=Value" lines.
// Section and key names match without regard to letter case; blanks around names and
// values are ignored; a value enclosed in a pair of matching quotes loses them.
// A write changes only the line it concerns and keeps every other line as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/safe_file.h"

namespace quarvell {

// Why a section or key name cannot be stored, or nothing when it can: a key with "=", a line
// break or a leading "[" would read back as another key or a section header, a section name
// with "]" or a line break as another section.
std::optional<std::string> ProfileNameProblem(const std::string& section, const std::string& key);

// Operations on the file's text (Windows-1252 bytes).
std::optional<std::string> FindProfileValue(const std::string& text, const std::string& section,
                                            const std::string& key);
std::string SetProfileValue(const std::string& text, const std::string& section,
                            const std::string& key, const std::string& value);
std::string RemoveProfileSection(const std::string& text, const std::string& section);

// The same on a file. A missing file reads as empty; a write creates the file and the
// section when missing. A line break inside a value is written as a blank. A write refuses a
// key with "=", a line break or a leading "[", and a section name with "]" or a line break:
// they would not read back. A file that exists but cannot be read is neither written nor has
// a section removed.
std::optional<std::string> ReadProfileString(const std::filesystem::path& file,
                                             const std::string& section, const std::string& key);
FileResult WriteProfileString(const std::filesystem::path& file, const std::string& section,
                              const std::string& key, const std::string& value);

// One key of a profile file and its value.
struct ProfileEntry {
  std::string Section;
  std::string Key;
  std::string Value;

  friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
};

// Several writes, or the removal of several sections, in one rewrite of the file: a refused
// name or a failure leaves the file as it was, with none of them done. No entries leave the
// file untouched.
FileResult WriteProfileStrings(const std::filesystem::path& file,
                               const std::vector<ProfileEntry>& entries);
FileResult DeleteProfileSections(const std::filesystem::path& file,
                                 const std::vector<std::string>& sections);

}  // namespace quarvell
