#pragma once
// The all-picks report's dialog model: who played the week shown, the saved choices of the
// section "AllPicks", and each player's season-to-date tally graded with the pool standings'
// rules, in name order or by the PoolSort figure.
//
//   const ActivePlayers active = CountActivePlayers(state.PoolPlayers, state.CurrentWeek);
//   const std::vector<AllPicksTally> tallies = BuildTallies(state, standingsOrder);

#include <filesystem>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "platform/safe_file.h"

namespace quarvell {

// One player's season row of the report.
struct AllPicksTally {
  int PlayerIndex = 0;  // into PoolPlayers
  int Wins = 0;         // weeks 1..CurrentWeek
  int Losses = 0;
  int Ties = 0;
  float Points = 0;  // a won pick's whole confidence points, a tied pick's half
  float WinPct = 0;  // 0..100, computed only for PoolSort "WinPct"

  friend bool operator==(const AllPicksTally&, const AllPicksTally&) = default;
};

// Who has a pick (a non-zero team byte) in one of the 15 slots of the week, by pool index.
struct ActivePlayers {
  std::vector<bool> Flags;
  int Count = 0;
};
ActivePlayers CountActivePlayers(const std::vector<PlayerRecord>& players, int week);

// The section "AllPicks" of the settings file: "APSort" ("Names": name order, any other value
// the standings) and "PrintCopies" ("Active": the players of the week only, any other value
// every player), each read up to 13 characters.
struct AllPicksSettings {
  std::string APSort = SettingText(AllPicksOrder::Names);
  std::string PrintCopies = SettingText(AllPicksCopies::Active);
};
AllPicksSettings ReadAllPicksSettings(const std::filesystem::path& iniFile);

// Writes "Team" of section "Picksheets" and "APSort" and "PrintCopies" of section "AllPicks",
// in that order and in one rewrite of the settings file (refused when it could not be read at
// start).
FileResult SaveAllPicksChoices(const ProgramState& state, const std::string& team,
                               const AllPicksSettings& choices);

// The caption of the order by the season figure: "Winning Percentage" for PoolSort "WinPct",
// "Total Wins" for "Wins", else "Confidence Points".
std::string StandingsOrderCaption(SortChoice sort);

// Every player's tally of week indexes 0..CurrentWeek - 1, row r first holding player r; with
// PointSpreads "Yes" the spread results of all 21 weeks are settled in the season first and
// the picks graded against the spread. The percentage is computed for PoolSort "WinPct" only.
// `standingsOrder` orders the rows by the PoolSort figure ("Wins" wins, "WinPct" percentage,
// otherwise points), the best first, equal rows in name order; otherwise they stay in name
// order.
std::vector<AllPicksTally> BuildTallies(ProgramState& state, bool standingsOrder);

// The refusals of OK, titled "Incomplete Data".
inline constexpr const char* kNoDestinationRefusal =
    "You need to specify where you want the output to go.";
inline constexpr const char* kNoCopiesRefusal =
    "You need to specify the number\r\nof copies to print";

// The help topic of the window.
constexpr int kAllPicksHelpContext = 6;

}  // namespace quarvell
