#pragma once
// What the sports box keeps from one run to the next: its players ("SBPlayer.dat"), the box
// owners of the 21 weeks ("SportBox.Dat"), each week's digits and deciding game (sections
// "Digits" and "GameNumber" of the settings file) and the identifier counter `BoxPlayers`.
//
// Loads never fail: a missing file is created empty (or, where it cannot be, read as
// empty), and a file that exists but cannot be read gives empty data with a result that
// says so. Saves are whole-file rewrites that leave the old file whole on failure. Each save
// writes two files, the settings file second: its outcome says which of them were saved; when
// either could not be read in this run, neither is written (SaveFiles).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/box_player_record.h"
#include "data/files_save.h"
#include "data/load_result.h"
#include "platform/safe_file.h"

namespace quarvell {

struct ProgramState;

inline constexpr const char* kDigitsSection = "Digits";
inline constexpr const char* kGameNumberSection = "GameNumber";
inline constexpr const char* kDefaultDigits = "0123456789";
inline constexpr const char* kDefaultGameNumber = "15";
// The longest values read: 13 characters of digits, 8 of a game number.
constexpr int kDigitsLongest = 13;
constexpr int kGameNumberLongest = 8;

// Each week's texts, [week index 0..20], as read and as written.
struct BoxSettings {
  std::array<std::string, kBoxWeeks> TopDigits;
  std::array<std::string, kBoxWeeks> LeftDigits;
  std::array<std::string, kBoxWeeks> GameNumbers;

  BoxSettings();
};

// The game slot (1..15) a game-number text names: its leading number, blanks around it
// allowed (" 14" is 14); empty, not a number or outside 1..15 names game 15.
int GameNumberOf(const std::string& text);
// Whether the text names a game 1 to 15 (its leading number, blanks before it allowed).
bool NamesAGame(const std::string& text);

// Reads the 63 keys, week by week: Top, Left, Week.
BoxSettings LoadBoxSettings(const std::filesystem::path& iniFile);
// The settings file's text with the 63 keys written week by week (Left, Top, Week) and then
// `BoxPlayers`; every other line kept.
std::string SetBoxSettings(const std::string& iniText, const BoxSettings& settings, int boxPlayers);
// The keys of the settings text alone (for the fuzz target and tests).
BoxSettings ReadBoxSettingsText(const std::string& iniText);

struct BoxPlayersLoad {
  std::vector<BoxPlayerRecord> Players;
  LoadResult Result;
};
struct BoxOwnersLoad {
  BoxOwners Owners;
  LoadResult Result;
};

// Reads "SBPlayer.dat" and "SportBox.Dat" of the program folder, each created empty when
// missing.
BoxPlayersLoad LoadBoxPlayers(const std::filesystem::path& programFolder);
BoxOwnersLoad LoadBoxOwners(const std::filesystem::path& programFolder);

// "Save Players to File": the players through "Temp.dat" into "SBPlayer.dat", then
// `BoxPlayers` into the settings file.
FilesSave SaveBoxPlayers(const ProgramState& state, const std::vector<BoxPlayerRecord>& players,
                         int boxPlayers);
// A confirmed save: all 2,100 owners into "SportBox.Dat", then the week texts and
// `BoxPlayers` into the settings file in one rewrite.
FilesSave SaveBoxOwnersAndSettings(const ProgramState& state, const BoxOwners& owners,
                                   const BoxSettings& settings, int boxPlayers);

}  // namespace quarvell
