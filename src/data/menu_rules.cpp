/*
 * Holds the rules behind menu items. `MenuRefusal` gives the box that refuses an item when the
 * pool is empty, or when the season or week does not fit. `OpenSeason` sets the season year, the
 * open flag and the team names, then loads that season's file. The rest builds the text of a
 * failed command and lists accessory programs by kind. `CurrentSeasonOpen`, set by `OpenSeason`,
 * is what `MenuRefusal` checks before letting picks be entered.
 */
#include "data/menu_rules.h"

#include "data/program_state.h"
#include "data/season_file.h"

namespace quarvell {
namespace {

const char* const kCrLf = "\r\n";

// The first line of the message is shared by every item; `secondLine` names the item refused.
MenuBox TooFewPlayers(const std::string& secondLine) {
  return {"Insufficient # of Players",
          std::string("You need to have at least one player in pool") + kCrLf + secondLine};
}

void SetTeam(TeamTables& t, int team, const char* location, const char* name, const char* cityAbr,
             const char* nameAbr) {
  t.TeamLocation[team] = location;
  t.TeamNames[team] = name;
  t.TeamCityAbr[team] = cityAbr;
  t.TeamNameAbr[team] = nameAbr;
}

}  // namespace

void ApplySeasonTeamNames(TeamTables& tables, const std::string& seasonYear) {
  // Only 1995 and 1996 change names, for teams 3 and 12. Any other year leaves the tables as they
  // are.
  if (seasonYear == "1995") {
    SetTeam(tables, 3, "Cleveland", "Browns", "Cle", "Bro");
    SetTeam(tables, 12, "Houston", "Oilers", "Hou", "Oil");
  } else if (seasonYear == "1996") {
    SetTeam(tables, 12, "Houston", "Oilers", "Hou", "Oil");
    SetTeam(tables, 3, "Baltimore", "Ravens", "Bal", "Rav");
  }
}

std::optional<MenuBox> MenuRefusal(GuardedItem item, const ProgramState& state) {
  // Every item checks the empty pool first, so that box wins over any other reason.
  const bool noPlayers = state.PoolSize() == 0;
  switch (item) {
    case GuardedItem::PicksEntry:
      if (noPlayers) return TooFewPlayers("to enter player selections. ");
      // Picks can be entered only while the current season is open; viewing 1995 or 1996 clears
      // the flag.
      if (!state.CurrentSeasonOpen)
        return MenuBox{"Incorrect NFL Season",
                       std::string("You need to have the 1997 NFL season opened") + kCrLf +
                           "to enter player selections. "};
      return std::nullopt;
    case GuardedItem::PlayerStatPak:
      if (noPlayers) return TooFewPlayers("to use the Player Statpak. ");
      return std::nullopt;
    case GuardedItem::PlayerAnalyst:
      if (noPlayers) return TooFewPlayers("to use the Player Analyst. ");
      return std::nullopt;
    case GuardedItem::PlayerGraphs:
      if (noPlayers) return TooFewPlayers("to view Player Graphs. ");
      return std::nullopt;
    case GuardedItem::PoolRoom:
      if (noPlayers) return TooFewPlayers("to enter the Pool Room. ");
      return std::nullopt;
    case GuardedItem::PoolAnalyst:
      if (noPlayers) return TooFewPlayers("to use the Pool Analyst. ");
      return std::nullopt;
    case GuardedItem::PoolExperts:
      if (noPlayers) return TooFewPlayers("to view the Pool Experts. ");
      // Weeks 1 to 3 are refused; week 4 is the first one allowed.
      if (state.CurrentWeek <= 3)
        return MenuBox{"Insufficient Data",
                       std::string("The Pool Experts cannot be considered Experts") + kCrLf +
                           "until the start of the 4th NFL week."};
      return std::nullopt;
  }
  // Reached only for a value outside the enum's named items.
  return std::nullopt;
}

SeasonOpened OpenSeason(ProgramState& state, SeasonChoice choice) {
  switch (choice) {
    case SeasonChoice::Nfl1995:
      state.SeasonYear = "1995";
      // An older season is opened for viewing, which keeps picks entry refused.
      state.CurrentSeasonOpen = false;
      ApplySeasonTeamNames(state, state.SeasonYear);
      // The old season's team names are applied before its file is loaded.
      return {LoadSeason(state, "1995.NFL"),
              {"View Previous NFL Season", "The 1995 NFL Season is now available for viewing."}};
    case SeasonChoice::Nfl1996:
      state.SeasonYear = "1996";
      state.CurrentSeasonOpen = false;
      ApplySeasonTeamNames(state, state.SeasonYear);
      return {LoadSeason(state, "1996.NFL"),
              {"View Previous NFL Season", "The 1996 NFL Season is now opened."}};
    case SeasonChoice::Current:
      break;
  }
  state.SeasonYear = "1997";
  state.CurrentSeasonOpen = true;
  // The current season loads its file first. The team tables then come from the settings file
  // whatever the load found, replacing any older season's names.
  LoadResult load = LoadSeason(state, kCurrentSeasonFile);
  LoadTeamTables(state.IniFile, state);
  return {std::move(load), {"Open 1997 NFL Season", "The Current NFL Season is now opened."}};
}

std::string CommandErrorText(const CommandError& error) {
  // Example: number 53 with description "File not found" gives "Error:53 File not found", with no
  // space after the colon.
  return "Error:" + std::to_string(error.Number) + " " + error.Description;
}

const std::vector<std::string>& AccessoryPrograms(Accessory accessory) {
  // Candidate programs for each accessory, in the order the caller gets them.
  static const std::vector<std::string> editors = {"gedit", "kate",       "mousepad",         "xed",
                                                   "pluma", "featherpad", "gnome-text-editor"};
  static const std::vector<std::string> calculators = {
      "gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"};
  static const std::vector<std::string> none;
  switch (accessory) {
    case Accessory::Notepad:
      return editors;
    case Accessory::Calculator:
      return calculators;
    case Accessory::Clipboard:
      // Clipboard falls through to the empty list: no program is offered for it.
      break;
  }
  return none;
}

std::string NotInstalledText(Accessory accessory) {
  // Anything other than Notepad or Clipboard is named "Calculator".
  const char* name = accessory == Accessory::Notepad     ? "Notepad"
                     : accessory == Accessory::Clipboard ? "Clipboard"
                                                         : "Calculator";
  return std::string("You Need to Install the ") + name + " Application in your Windows Directory";
}

}  // namespace quarvell
