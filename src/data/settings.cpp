/*
 * Reads and writes the settings file through the profile-file functions and builds the start-up
 * SettingsValues. ReadSetting cuts each text to bufferSize - 2 characters, the default included.
 * ReadStartupSettings passes the numeric keys through NumberOf16Bits and then checks their ranges,
 * so any stored text, however long or malformed, gives a bounded value. The writers and the
 * section deletion hand their work straight to the profile functions.
 */
#include "data/settings.h"

#include <cmath>

#include "data/text.h"
#include "platform/profile_file.h"

namespace quarvell {

std::filesystem::path MakeIniFile(const std::filesystem::path& programFolder) {
  return programFolder / kSettingsFile;
}

std::string ReadSetting(const std::filesystem::path& iniFile, const std::string& section,
                        const std::string& key, const std::string& defaultValue, int bufferSize) {
  // For example, a bufferSize of 6 keeps at most 4 characters: "Yes" stays whole and "Maybe" reads
  // "Mayb". A bufferSize of 2 or less gives the empty text.
  const std::size_t longest = bufferSize > 2 ? static_cast<std::size_t>(bufferSize - 2) : 0;
  const auto value = ReadProfileString(iniFile, section, key);
  return (value ? *value : defaultValue).substr(0, longest);
}

FileResult WriteSetting(const std::filesystem::path& iniFile, const std::string& section,
                        const std::string& key, const std::string& value) {
  return WriteProfileString(iniFile, section, key, value);
}

FileResult WriteSetting(const std::filesystem::path& iniFile, const std::string& section,
                        const std::string& key, long value) {
  return WriteProfileString(iniFile, section, key, std::to_string(value));
}

FileResult WriteSettings(const std::filesystem::path& iniFile,
                         const std::vector<SettingEntry>& entries) {
  return WriteProfileStrings(iniFile, entries);
}

FileResult DeleteSettingsSections(const std::filesystem::path& iniFile,
                                  const std::vector<std::string>& sections) {
  return DeleteProfileSections(iniFile, sections);
}

std::int16_t NumberOf16Bits(const std::string& text) {
  // Halves to even, as the old conversion did.
  const double value = std::nearbyint(LeadingNumber(text));
  // Clamping before the cast keeps the conversion within the 16-bit range: "40000" reads 32767,
  // and "-2.5" rounds to -2.
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<std::int16_t>(value);
}

SettingsValues ReadStartupSettings(const std::filesystem::path& ini, long colorCount) {
  SettingsValues s;
  // The default-built SettingsValues supplies every text default, so changing an initializer in
  // SettingsValues changes what a missing key reads.
  const SettingsValues d;
  s.PointSpreads = ReadSetting(ini, "Options", "PointSpreads", d.PointSpreads, 6);
  s.PoolSort = ReadSetting(ini, "Options", "PoolSort", d.PoolSort, 12);
  s.MondayPts = ReadSetting(ini, "Options", "MondayPts", d.MondayPts, 18);
  s.MaxCPoints = ReadSetting(ini, "Options", "MaxCPoints", d.MaxCPoints, 15);
  s.TBMethod = ReadSetting(ini, "Options", "TBMethod", d.TBMethod, 20);
  s.SecondaryTB = ReadSetting(ini, "Options", "SecondaryTB", d.SecondaryTB, 12);
  s.PSEntrys = ReadSetting(ini, "Options", "PSEntrys", d.PSEntrys, 16);

  s.CurrentWeek = NumberOf16Bits(ReadSetting(ini, "Quarvell", "CurrentWeek", "1", 5));
  // A stored "0", "22" or "abc" (which reads 0) falls back to week 1.
  if (s.CurrentWeek < 1 || s.CurrentWeek > 21) s.CurrentWeek = 1;

  // BoxPlayers is only clamped to 16 bits; no range check follows, and "7.6" reads 8.
  s.BoxPlayers = NumberOf16Bits(ReadSetting(ini, kBoxPlayersSection, kBoxPlayersKey, "0", 10));

  s.ColorScheme = NumberOf16Bits(ReadSetting(ini, "Colors", "Color", "1", 5));
  if (s.ColorScheme < 1 || s.ColorScheme > 12) s.ColorScheme = 1;
  // This runs after the 1..12 test: with exactly 256 colours a stored 9 reads 1, and with any
  // other count it stays 9.
  if (colorCount == 256 && s.ColorScheme > 6) s.ColorScheme = 1;

  s.PicksheetComment = ReadSetting(ini, "Picksheets", "Comment", d.PicksheetComment, 150);
  s.PicksheetTeam = ReadSetting(ini, "Picksheets", "Team", d.PicksheetTeam, 10);
  s.PicksheetGroupBy = ReadSetting(ini, "Picksheets", "GroupBy", d.PicksheetGroupBy, 15);
  s.WebTitle = ReadSetting(ini, "WebPage", "Title", d.WebTitle, 36);
  s.WebColor = ReadSetting(ini, "WebPage", "Color", d.WebColor, 8);
  return s;
}

}  // namespace quarvell
