/*
 * Reads and writes what the sports box keeps between runs: each week's digit and game-number texts
 * in the settings file, and the player and owner files in the program folder. One template reads
 * the keys through a lookup it is given, so the file reader and the in-memory text reader share
 * the same cut and fallback rules. SetBoxSettings writes those keys and the identifier counter
 * back into a settings text. Each of the two saves gives SaveFiles a pair of writers, the data
 * file first and the settings file second, and returns its outcome.
 */
#include "sidepools/sports_box_files.h"

#include "data/data_saves.h"
#include "data/player_record.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "platform/profile_file.h"

namespace quarvell {
namespace {

// The name and the week number are joined with no separator, so Key("Top", 3) gives "Top3".
std::string Key(const char* name, int week) { return name + std::to_string(week); }

// The value as the settings reader gives it with room for `longest` characters.
std::string Cut(const std::optional<std::string>& value, const char* fallback, int longest) {
  // A missing value takes the fallback, and either one is then cut to `longest` characters. For
  // example, a 15-character digits text keeps its first 13, while substr leaves shorter texts
  // whole.
  return (value ? *value : std::string(fallback)).substr(0, static_cast<std::size_t>(longest));
}

// `read` is called as read(section, key), and its result goes to Cut as an optional text that is
// empty where the key gives nothing.
template <class Read>
BoxSettings ReadBoxSettings(const Read& read) {
  BoxSettings settings;
  // Weeks are counted from 1 in the key names and stored at index week - 1.
  for (int week = 1; week <= kBoxWeeks; ++week) {
    const auto i = static_cast<std::size_t>(week - 1);
    settings.TopDigits[i] =
        Cut(read(kDigitsSection, Key("Top", week)), kDefaultDigits, kDigitsLongest);
    settings.LeftDigits[i] =
        Cut(read(kDigitsSection, Key("Left", week)), kDefaultDigits, kDigitsLongest);
    // A game number that names no game 1 to 15 reads as game 15; one that does keeps its text
    // (" 14" stays " 14").
    settings.GameNumbers[i] =
        Cut(read(kGameNumberSection, Key("Week", week)), kDefaultGameNumber, kGameNumberLongest);
    // The check runs on the text after the cut, so "abc", "0" and "16" are all stored as the
    // default "15".
    if (!NamesAGame(settings.GameNumbers[i])) settings.GameNumbers[i] = kDefaultGameNumber;
  }
  return settings;
}

}  // namespace

// Each week starts with the digits 0 to 9 in order and game 15, which are the same values a
// missing key reads as.
BoxSettings::BoxSettings() {
  TopDigits.fill(kDefaultDigits);
  LeftDigits.fill(kDefaultDigits);
  GameNumbers.fill(kDefaultGameNumber);
}

// Spaces and tabs are skipped first, and the next character must be a digit. A text starting with
// a sign or a letter gives false before any number is taken.
bool NamesAGame(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size() || text[i] < '0' || text[i] > '9') return false;
  // The number taken from the whole text must lie in 1..15.
  const int number = NumberOf16Bits(text);
  return number >= 1 && number <= 15;
}

// Any text that names no game counts as game 15, matching the default.
int GameNumberOf(const std::string& text) { return NamesAGame(text) ? NumberOf16Bits(text) : 15; }

BoxSettings LoadBoxSettings(const std::filesystem::path& iniFile) {
  return ReadBoxSettings([&](const char* section, const std::string& key) {
    return ReadProfileString(iniFile, section, key);
  });
}

BoxSettings ReadBoxSettingsText(const std::string& iniText) {
  return ReadBoxSettings([&](const char* section, const std::string& key) {
    return FindProfileValue(iniText, section, key);
  });
}

// Each SetProfileValue returns a new text, and the loop keeps feeding it back, so the 63 keys pile
// up in a single text before the counter is set once at the end.
std::string SetBoxSettings(const std::string& iniText, const BoxSettings& settings,
                           int boxPlayers) {
  std::string text = iniText;
  for (int week = 1; week <= kBoxWeeks; ++week) {
    const auto i = static_cast<std::size_t>(week - 1);
    text = SetProfileValue(text, kDigitsSection, Key("Left", week), settings.LeftDigits[i]);
    text = SetProfileValue(text, kDigitsSection, Key("Top", week), settings.TopDigits[i]);
    text = SetProfileValue(text, kGameNumberSection, Key("Week", week), settings.GameNumbers[i]);
  }
  return SetProfileValue(text, kBoxPlayersSection, kBoxPlayersKey, std::to_string(boxPlayers));
}

namespace {

// A missing file is created empty, unless the folder is read-only as a user sees it (no write
// bit, also for the superuser): then it reads as empty and the first save reports the failure.
LoadedBytes LoadSidePoolFile(const std::filesystem::path& programFolder, const char* name) {
  // CanWrite decides whether a missing file gets created or is only read as empty.
  return LoadFileBytes(programFolder / name, CanWrite(programFolder));
}

}  // namespace

BoxPlayersLoad LoadBoxPlayers(const std::filesystem::path& programFolder) {
  LoadedBytes loaded = LoadSidePoolFile(programFolder, kBoxPlayersFile);
  // The bytes are decoded whatever the load result was, and the result travels alongside so the
  // caller can report it.
  return {DecodeBoxPlayers(loaded.Bytes), std::move(loaded.Result)};
}

BoxOwnersLoad LoadBoxOwners(const std::filesystem::path& programFolder) {
  LoadedBytes loaded = LoadSidePoolFile(programFolder, kBoxOwnersFile);
  return {DecodeBoxOwners(loaded.Bytes), std::move(loaded.Result)};
}

FilesSave SaveBoxPlayers(const ProgramState& state, const std::vector<BoxPlayerRecord>& players,
                         int boxPlayers) {
  const auto file = state.PathOf(kBoxPlayersFile);
  // Only the counter goes into the settings file here, through WriteSetting; the players go
  // through the temporary file.
  return SaveFiles(
      state, {{kBoxPlayersFile, file,
               [&] { return WriteWholeFile(file, EncodeBoxPlayers(players), kTempFile); }},
              {kSettingsFile, state.IniFile, [&] {
                 return WriteSetting(state.IniFile, kBoxPlayersSection, kBoxPlayersKey, boxPlayers);
               }}});
}

FilesSave SaveBoxOwnersAndSettings(const ProgramState& state, const BoxOwners& owners,
                                   const BoxSettings& settings, int boxPlayers) {
  const auto file = state.PathOf(kBoxOwnersFile);
  return SaveFiles(
      state, {{kBoxOwnersFile, file, [&] { return WriteWholeFile(file, EncodeBoxOwners(owners)); }},
              {kSettingsFile, state.IniFile, [&] {
                 // The settings file is rebuilt from its current bytes. An unreadable file is kept
                 // as it is, with a report, rather than being overwritten by text built from
                 // nothing.
                 return UpdateWholeFile(state.IniFile, [&](const ReadResult& old) {
                   if (old.Status == ReadStatus::Unreadable)
                     return FileUpdate::Keep(CannotReadBeforeWriting(state.IniFile, old));
                   return FileUpdate::Write(SetBoxSettings(old.Bytes, settings, boxPlayers));
                 });
               }}});
}

}  // namespace quarvell
