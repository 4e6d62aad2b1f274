#pragma once
// Everything the program holds for its whole run: the season, the pool, the team tables,
// the settings values and the values windows hand to each other. One object, created at
// start-up and passed by reference to each window.

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/load_result.h"
#include "data/matchup_table.h"
#include "data/player_record.h"
#include "data/protected_files.h"
#include "data/settings.h"
#include "data/team_tables.h"
#include "platform/printer.h"

namespace quarvell {

// The printer copies last chosen in the destination dialog.
struct PrintCopiesChoice {
  bool OnePerPlayer = false;
  int NumCopies = 0;
};

struct ProgramState : SettingsValues, TeamTables, PrintCopiesChoice {
  std::filesystem::path ProgramFolder;
  std::filesystem::path IniFile;

  quarvell::SeasonGames SeasonGames{};
  bool CurrentSeasonOpen = true;
  std::string SeasonYear = "1997";

  std::vector<PlayerRecord> PoolPlayers;
  int PoolSize() const { return static_cast<int>(PoolPlayers.size()); }

  // The data files that could not be read in this run: no save writes over them.
  ProtectedFiles Protected;

  // Hand-over values between windows.
  int SelectedTeam = 0;    // team number - 1
  int SelectedPlayer = 0;  // index into PoolPlayers
  bool StatPakFromStandings = false;
  std::string StandingsSort;
  int MatchupAway = 0;
  int MatchupHome = 0;
  bool MatchupStale = true;
  // Built by the matchup window when MatchupStale is set; kept for the whole run.
  quarvell::MatchupStats MatchupStats{};
  bool TourActive = false;
  bool BgColorSaved = false;  // the background dialog closed with its Save button

  // The program's printer: its device is chosen at start-up (tests use a recording one),
  // its orientation and font stay from one printout to the next.
  quarvell::Printer Printer;

  std::filesystem::path PathOf(const std::string& fileName) const {
    return ProgramFolder / fileName;
  }
};

// The folders of the text files and web pages, created at start-up when missing.
inline constexpr const char* kTextFilesFolder = "TxtFiles";
inline constexpr const char* kWebpagesFolder = "Webpages";
// Creates "Webpages" and then "TxtFiles" in the program folder where missing. Returns each
// folder that could not be created, with the reason.
struct FolderFailure {
  std::string Name;
  std::string Reason;
};
std::vector<FolderFailure> CreateOutputFolders(const std::filesystem::path& programFolder);

// The start-up window's part of the start-up loads: first the temporary files that saves killed
// part-way left in the program folder, "TxtFiles" and "Webpages" are removed; then the pool
// file, the current season and the settings file's path. Returns what each load found (the pool
// file first); a file that could not be read is protected from saves for the rest of the run.
std::vector<LoadResult> LoadDataFiles(ProgramState& state,
                                      const std::filesystem::path& programFolder);
// The main window's part: the hand-over values' start values, every setting in the start-up
// order and the four team tables. Returns what reading the settings file found; a settings
// file that cannot be read gives every default and is protected from saves.
LoadResult LoadStartupValues(ProgramState& state, long colorCount);

// Reads a season file of the program folder ("1997.NFL" for the current season) into the
// state's games, protecting it from saves when it cannot be read.
LoadResult LoadSeason(ProgramState& state, const std::string& fileName);

}  // namespace quarvell
