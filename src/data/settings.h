#pragma once
// The settings file "Vorn97.ini" and the values read from it at start-up.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/setting_choices.h"
#include "platform/profile_file.h"
#include "platform/safe_file.h"

namespace quarvell {

inline constexpr const char* kSettingsFile = "Vorn97.ini";
// The counter of player identifiers issued (`BoxPlayers`), shared by the player editor and the
// sports box.
inline constexpr const char* kBoxPlayersSection = "VuzaziVuz";
inline constexpr const char* kBoxPlayersKey = "BoxPlayers";

// The settings file's full path in the program folder.
std::filesystem::path MakeIniFile(const std::filesystem::path& programFolder);

// Reads one value as the old profile reader did with a buffer of `bufferSize` characters:
// at most bufferSize - 2 characters are returned. A missing key or file gives `defaultValue`
// (cut the same way); a key with an empty value gives the empty text.
std::string ReadSetting(const std::filesystem::path& iniFile, const std::string& section,
                        const std::string& key, const std::string& defaultValue, int bufferSize);

// Writes one value; numbers as plain decimal digits. The file and section are created when
// missing and every other line is kept. Windows save through SaveSetting (data/data_saves.h),
// which also refuses a settings file that could not be read at start-up.
FileResult WriteSetting(const std::filesystem::path& iniFile, const std::string& section,
                        const std::string& key, const std::string& value);
FileResult WriteSetting(const std::filesystem::path& iniFile, const std::string& section,
                        const std::string& key, long value);

// One key of the settings file and its value.
using SettingEntry = ProfileEntry;

// Writes several values in one rewrite of the file, in order: a failure leaves the file as
// it was, with none of them written. No values leave the file untouched; a file that exists
// but cannot be read is not written, nor one of the values under a name that would not read
// back. Windows save through SaveSettings (data/data_saves.h), which also refuses a settings
// file that could not be read at start-up; the same holds for the deletion below.
FileResult WriteSettings(const std::filesystem::path& iniFile,
                         const std::vector<SettingEntry>& entries);
// Deletes whole sections in one rewrite of the file. A missing file, or one that holds none of
// them, stays as it is; a file that exists but cannot be read is not written.
FileResult DeleteSettingsSections(const std::filesystem::path& iniFile,
                                  const std::vector<std::string>& sections);

// The leading number of a text ("12abc" is 12, "abc" 0), rounded to a whole number and
// kept within the 16-bit range.
std::int16_t NumberOf16Bits(const std::string& text);

// The values the main window reads at start-up, as texts compared exactly, except the
// three converted to numbers.
struct SettingsValues {
  std::string PointSpreads = SettingText(SpreadUse::NotUsed);
  std::string PoolSort = SettingText(SortChoice::Confidence);
  std::string MondayPts = SettingText(MondayMeasure::TotalPoints);
  std::string MaxCPoints = SettingText(ConfidenceLimit::GamesPlayed);
  std::string TBMethod = SettingText(TiebreakMethod::MonGame);
  std::string SecondaryTB = SettingText(MondayTiebreak::Monday);
  std::string PSEntrys = SettingText(SpreadEntry::Underdog);
  int CurrentWeek = 1;  // 1..21
  int BoxPlayers = 0;   // last player identifier issued
  int ColorScheme = 1;  // 1..12
  std::string PicksheetComment = "Pick Sheets are due by Friday, Noon";
  std::string PicksheetTeam = SettingText(TeamNaming::City);
  std::string PicksheetGroupBy = SettingText(GameGrouping::FavUnd);
  std::string WebTitle = "The Acme Zovira Raza";
  std::string WebColor = SettingText(WebScheme::Dark);
};

// Reads every start-up value in the start-up order. A CurrentWeek outside 1..21 or a Color
// outside 1..12 reads as 1; with exactly 256 screen colours a scheme above 6 becomes 1 for
// this run (the file keeps its value).
SettingsValues ReadStartupSettings(const std::filesystem::path& iniFile, long colorCount);

}  // namespace quarvell
