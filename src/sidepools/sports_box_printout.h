#pragma once
// The two printed pages of the sports box: the week's filled box (grid, digits, box numbers,
// game, winner and the 100 owners) and the blank selection sheet passed round the office.

#include <array>
#include <string>

#include "data/box_player_record.h"
#include "data/game_record.h"
#include "data/team_tables.h"
#include "platform/printer.h"

namespace quarvell {

class SportsBox;

inline constexpr const char* kBoxPrintFont = "Sans Serif";
inline constexpr const char* kBoxClosingLine =
    "Players: The LAST digit in each teams score is the Winning number.";

// One printed copy of the week's box, as the window shows it.
struct SportsBoxPage {
  int Week = 1;
  std::array<std::string, 10> TopDigits;
  std::array<std::string, 10> LeftDigits;
  std::string HomeLine;
  std::string AwayLine;
  std::string Winner;
  std::array<std::string, kBoxes> Entries;  // "37: " and the owner's name as stored
};

// "Atlanta : 21" when the game is scored, the location alone otherwise.
std::string BoxTeamLine(const std::string& location, int score, bool scored);
// The box number, ": " and the owner's name as stored (all 18 characters); a name never
// written (NUL bytes) prints nothing after ": ".
std::string OwnershipEntry(int box, const BoxPlayerRecord& owner);

SportsBoxPage MakeSportsBoxPage(const SportsBox& box);
void PrintSportsBoxCopy(Printer& printer, const SportsBoxPage& page);

// The game a selection sheet names: slot 15 in weeks 1 to 17, slot 1 in weeks 18 to 21.
struct SheetTeams {
  std::string Home;
  std::string Away;
};
SheetTeams SelectionSheetTeams(const SeasonGames& games, const TeamTable& locations, int week);
void PrintSelectionSheet(Printer& printer, int week, bool printDigits, const SheetTeams& teams);

}  // namespace quarvell
