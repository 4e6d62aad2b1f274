/*
 * Keeps the built-in team tables and loads the four tables from the settings file. kDefaults lists
 * entries 0..30, and MakeDefaults copies them into a TeamTables that DefaultTeamTables builds
 * once. Each loader reads one section, keyed by the team number written as decimal text "0".."30".
 * Where a key is missing it falls back entry by entry on the built-in value. No loader sets entry
 * 31, so it keeps whatever the caller's table held; it is empty in the built-in tables.
 */
#include "data/team_tables.h"

#include "data/settings.h"

namespace quarvell {
namespace {

struct DefaultTeam {
  const char* Location;
  const char* Name;
  const char* CityAbr;
  const char* NameAbr;
};

// Row i is team number i. Row 0 is the blank entry for no team.
constexpr DefaultTeam kDefaults[31] = {
    {" ", " ", "   ", "   "},
    {"Arizona", "Cardinals", "Ari", "Car"},
    {"Atlanta", "Falcons", "Atl", "Fal"},
    {"Baltimore", "Ravens", "Bal", "Rav"},
    {"Buffalo", "Bills", "Buf", "Bil"},
    {"Carolina", "Panthers", "Car", "Pan"},
    {"Chicago", "Bears", "Chi", "Bea"},
    {"Cincinnati", "Bengals", "Cin", "Ben"},
    {"Dallas", "Cowboys", "Dal", "Cow"},
    {"Denver", "Broncos", "Den", "Bro"},
    {"Detroit", "Lions", "Det", "Lio"},
    {"Green Bay", "Packers", "Gb", "Pac"},
    {"Tennessee", "Oilers", "Ten", "Oil"},
    {"Indianapolis", "Colts", "Ind", "Col"},
    {"Jacksonville", "Jaguars", "Jac", "Jag"},
    {"Kansas City", "Chiefs", "Kc", "Chi"},
    {"Miami", "Dolphins", "Mia", "Dol"},
    {"Minnesota", "Vikings", "Min", "Vik"},
    {"New England", "Patriots", "Ne", "Pat"},
    {"New Orleans", "Saints", "No", "Sai"},
    {"NY Giants", "Giants", "NyG", "NyG"},
    {"NY Jets", "Jets", "NyJ", "NyJ"},
    {"Oakland", "Raiders", "Oak", "Rai"},
    {"Philadelphia", "Eagles", "Phi", "Eag"},
    {"Pittsburgh", "Steelers", "Pit", "Ste"},
    {"San Diego", "Chargers", "Sd", "Cha"},
    {"San Francisco", "49er's", "Sf", "49s"},
    {"Seattle", "Seahawks", "Sea", "Sea"},
    {"St.Louis", "Rams", "StL", "Ram"},
    {"Tampa Bay", "Buccaneers", "Tb", "Buc"},
    {"Washington", "Redskins", "Was", "Red"},
};

TeamTables MakeDefaults() {
  TeamTables t;
  // Only indices 0..30 are copied, so entry 31 of the built-in tables stays an empty string.
  for (int i = 0; i <= 30; ++i) {
    t.TeamLocation[i] = kDefaults[i].Location;
    t.TeamNames[i] = kDefaults[i].Name;
    t.TeamCityAbr[i] = kDefaults[i].CityAbr;
    t.TeamNameAbr[i] = kDefaults[i].NameAbr;
  }
  return t;
}

// Each entry's key is its index as text, and each read is cut to bufferSize - 2 characters, the
// default included. The names and locations use 18 and keep 16 characters; the abbreviations use 6
// and keep 4.
void LoadTable(const std::filesystem::path& iniFile, const char* section, int bufferSize,
               const TeamTable& defaults, TeamTable& table) {
  for (int i = 0; i <= 30; ++i)
    table[i] = ReadSetting(iniFile, section, std::to_string(i), defaults[i], bufferSize);
}

}  // namespace

const TeamTables& DefaultTeamTables() {
  // The tables are built on the first call; every later call returns the same object, which the
  // loaders use for their defaults.
  static const TeamTables defaults = MakeDefaults();
  return defaults;
}

const std::string& TeamEntry(const TeamTable& table, int team) {
  static const std::string none;
  // Out-of-range numbers get a reference to a static empty string, so the caller may keep the
  // reference. Both -1 and 32 give "".
  if (team < 0 || team >= static_cast<int>(table.size())) return none;
  return table[static_cast<std::size_t>(team)];
}

void LoadTeamNames(const std::filesystem::path& iniFile, TeamTables& tables) {
  LoadTable(iniFile, kTeamNamesSection, 18, DefaultTeamTables().TeamNames, tables.TeamNames);
}

void LoadTeamLocations(const std::filesystem::path& iniFile, TeamTables& tables) {
  LoadTable(iniFile, kTeamLocationSection, 18, DefaultTeamTables().TeamLocation,
            tables.TeamLocation);
}

void LoadTeamNameAbr(const std::filesystem::path& iniFile, TeamTables& tables) {
  LoadTable(iniFile, kTeamNameAbrSection, 6, DefaultTeamTables().TeamNameAbr, tables.TeamNameAbr);
}

void LoadTeamCityAbr(const std::filesystem::path& iniFile, TeamTables& tables) {
  LoadTable(iniFile, kTeamCityAbrSection, 6, DefaultTeamTables().TeamCityAbr, tables.TeamCityAbr);
}

// The four loads are independent of one another; each writes only its own table.
void LoadTeamTables(const std::filesystem::path& iniFile, TeamTables& tables) {
  LoadTeamNames(iniFile, tables);
  LoadTeamLocations(iniFile, tables);
  LoadTeamNameAbr(iniFile, tables);
  LoadTeamCityAbr(iniFile, tables);
}

}  // namespace quarvell
