#pragma once
// What the main menu refuses, and the Season menu's switch between the current and past
// seasons. The main window shows the boxes these return.

#include <optional>
#include <string>
#include <vector>

#include "data/load_result.h"

namespace quarvell {

struct ProgramState;
struct TeamTables;

// A box of the main menu: an exclamation box (refusals) or an information box (seasons).
struct MenuBox {
  std::string Title;
  std::string Text;  // lines joined by CR LF
};

// Menu items that refuse to open their window in some states.
enum class GuardedItem {
  PicksEntry,     // Edits > Pool Selections
  PlayerStatPak,  // Pool Displays > Player StatPak
  PlayerAnalyst,  // Pool Displays > The Player Analyst
  PlayerGraphs,   // Pool Displays > Player Graphs
  PoolRoom,       // Pool Displays > The Pool Room
  PoolAnalyst,    // Pool Displays > The Pool Analyst
  PoolExperts,    // Pool Displays > The Pool Experts
};

// The refusal box of an item in the program's present state, or nothing when it may open.
std::optional<MenuBox> MenuRefusal(GuardedItem item, const ProgramState& state);

// The seasons of the Season menu.
enum class SeasonChoice { Nfl1995, Nfl1996, Current };

// What opening a season did: the season file's load and the box that confirms the switch.
struct SeasonOpened {
  LoadResult Load;
  MenuBox Box;
};

// Loads the chosen season into the state, patches or reloads the team tables, and returns
// what the load found (an unreadable season file is then protected from saves) with the box
// that confirms the switch.
SeasonOpened OpenSeason(ProgramState& state, SeasonChoice choice);

// The names of teams 3 and 12 in a past season ("1995": Cleveland and Houston; "1996":
// Baltimore and Houston), put into the four tables; any other year changes nothing.
void ApplySeasonTeamNames(TeamTables& tables, const std::string& seasonYear);

// A failure inside an Options menu command, as its box reports it: an error number and its
// description.
struct CommandError {
  int Number = 0;
  std::string Description;
};

// The text of the Options menu's error box: "Error:", the number, a blank and the description.
std::string CommandErrorText(const CommandError& error);

// The accessory programs of the Tools menu.
enum class Accessory { Notepad, Clipboard, Calculator };

// The programs that stand in for an accessory, in the order they are looked for on the search
// path (none for the clipboard viewer, which is a window of the program).
const std::vector<std::string>& AccessoryPrograms(Accessory accessory);

// The text of the "Program Not Installed" box of an accessory.
std::string NotInstalledText(Accessory accessory);

}  // namespace quarvell
