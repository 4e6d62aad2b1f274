#pragma once
// The week's games as every pick-sheet layout lists them: which team stands first, which name
// is in capitals, which points are shown; and the texts the layouts share.

#include <string>
#include <string_view>
#include <vector>

#include "data/game_record.h"
#include "data/setting_choices.h"
#include "data/team_tables.h"

namespace quarvell {

struct SheetGame {
  int Slot = 0;  // 0..14; 14 is the Monday-night game
  int FirstTeam = 0;
  int SecondTeam = 0;
  bool FirstIsHome = false;
  bool Capitals = false;    // favourite/underdog order: the home team's name is in capitals
  std::string Points;       // favourite/underdog order: "#0.0" of the points shown
  std::string PointsWhole;  // the points' whole-number part, for the alignment of the decimals

  bool IsMonday() const { return Slot == kMondaySlot; }
  int HomeTeam() const { return FirstIsHome ? FirstTeam : SecondTeam; }
};

// The listed games of week `week` (1..22; week 22 has none): the slots 0..14 whose two team
// numbers are set, in slot order. Favourite/underdog order: the home team first when the away
// side is credited more points (the points shown are the away credit), otherwise the away team
// first (the home credit shown). Home/away order: the away team first, no points, no capitals.
std::vector<SheetGame> ListSheetGames(const SeasonGames& games, int week, bool favUnd);

// A team's name (or abbreviation) from `table`, in capitals when `capitals`.
std::string SheetTeamName(const TeamTable& table, int team, bool capitals);
// The name of the game's first or second team.
std::string FirstName(const SheetGame& game, const TeamTable& table);
std::string SecondName(const SheetGame& game, const TeamTable& table);

// The tiebreaker line's words: the winning margin's for "WinningMargin", else the total
// points'.
std::string TiebreakerText(MondayMeasure measure);
// The whole-number part of a value as plain digits, cut toward zero: the part the layouts
// line up so that the decimal points stand one under the other.
std::string WholePartText(double value);
inline constexpr std::string_view kCapsLine = "Home teams are in CAPS";
inline constexpr std::string_view kMondayHeader = "Monday Nite Game";

}  // namespace quarvell
