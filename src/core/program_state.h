#pragma once
// Everything the program holds for its whole run: the season, the pool, the team tables,
// the settings values and the values windows hand to each other. One object, created at
// start-up and passed by reference to each window.

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/player_record.h"
#include "core/settings.h"
#include "core/team_tables.h"
#include "platform/printer.h"

namespace quarvell {

struct ProgramState : SettingsValues, TeamTables {
  std::filesystem::path ProgramFolder;
  std::filesystem::path IniFile;

  quarvell::SeasonGames SeasonGames{};
  bool CurrentSeasonOpen = true;
  std::string SeasonYear = "1997";

  std::vector<PlayerRecord> PoolPlayers;
  int PoolSize() const { return static_cast<int>(PoolPlayers.size()); }

  // Hand-over values between windows.
  int SelectedTeam = 0;    // team number - 1
  int SelectedPlayer = 0;  // index into PoolPlayers
  bool StatPakFromStandings = false;
  std::string StandingsSort;
  int MatchupAway = 0;
  int MatchupHome = 0;
  bool MatchupStale = true;
  bool TourActive = false;
  bool PlayersChanged = false;

  // The output destination chosen in the destination dialog; at most one flag is set.
  bool ToTextFile = false;
  bool ToPrinter = false;
  bool ToClipboard = false;
  bool ToWebPage = false;
  bool OnePerPlayer = false;
  int NumCopies = 0;

  // The program's printer: its device is chosen at start-up (tests use a recording one),
  // its orientation and font stay from one printout to the next.
  quarvell::Printer Printer;

  std::filesystem::path PathOf(const std::string& fileName) const { return ProgramFolder / fileName; }
};

// Loads what the program reads at start-up from `programFolder`: the pool file, the current
// season (both created empty when missing), the settings and the four team tables.
void LoadProgramFiles(ProgramState& state, const std::filesystem::path& programFolder,
                      long colorCount);

}  // namespace quarvell
