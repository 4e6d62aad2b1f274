#pragma once
// The four team tables, indexed by team number (0 = no team, 1..30 the teams, 31 unused).

#include <array>
#include <filesystem>
#include <string>

namespace quarvell {

using TeamTable = std::array<std::string, 32>;

struct TeamTables {
  TeamTable TeamLocation;
  TeamTable TeamNames;
  TeamTable TeamCityAbr;
  TeamTable TeamNameAbr;
};

// The built-in tables (entry 0 one blank for the names, three blanks for the abbreviations).
const TeamTables& DefaultTeamTables();

// The entry of a team number, or "" for a number outside 0..31 (a stored byte out of range).
const std::string& TeamEntry(const TeamTable& table, int team);

// Each loader fills entries 0..30 of its table from the settings file, key by key, with the
// built-in default where the key is missing.
void LoadTeamNames(const std::filesystem::path& iniFile, TeamTables& tables);
void LoadTeamLocations(const std::filesystem::path& iniFile, TeamTables& tables);
void LoadTeamNameAbr(const std::filesystem::path& iniFile, TeamTables& tables);
void LoadTeamCityAbr(const std::filesystem::path& iniFile, TeamTables& tables);
// All four, in the start-up order: nicknames, locations, nickname and city abbreviations.
void LoadTeamTables(const std::filesystem::path& iniFile, TeamTables& tables);

inline constexpr const char* kTeamLocationSection = "Team Location";
inline constexpr const char* kTeamNamesSection = "Team Names";
inline constexpr const char* kTeamCityAbrSection = "Team City Abr";
inline constexpr const char* kTeamNameAbrSection = "Team Name Abr";

}  // namespace quarvell
