/*
 * Collects what the all-picks dialog needs: which players made a pick in a given week, the saved
 * dialog choices, and each player's season tally graded like the pool standings. BuildTallies
 * settles spread results in the shared ProgramState before it grades, so it writes to state. When
 * asked for standings order it also sorts the rows by the PoolSort key.
 */
#include "sheets/all_picks.h"

#include <algorithm>

#include "data/data_saves.h"
#include "data/settings.h"
#include "sheets/pick_sheet.h"
#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

constexpr const char* kAllPicksSection = "AllPicks";
constexpr int kChoiceBuffer = 15;  // 13 characters read

}  // namespace

ActivePlayers CountActivePlayers(const std::vector<PlayerRecord>& players, int week) {
  ActivePlayers active;
  // Flags get their full size before the week check, so an out-of-range week gives all-false flags
  // and Count 0, not an empty vector.
  active.Flags.assign(players.size(), false);
  if (week < 1 || week > kWeeks) return active;
  const auto w = static_cast<std::size_t>(week - 1);
  for (std::size_t p = 0; p < players.size(); ++p) {
    const auto& picks = players[p].Picks[w];
    const bool played =
        std::any_of(picks.begin(), picks.begin() + kSlots, [](std::uint8_t t) { return t != 0; });
    active.Flags[p] = played;
    // The bool adds 1 or 0.
    active.Count += played;
  }
  return active;
}

AllPicksSettings ReadAllPicksSettings(const std::filesystem::path& iniFile) {
  // Default-built values, used as the fallbacks for settings that are missing.
  const AllPicksSettings d;
  return {ReadSetting(iniFile, kAllPicksSection, "APSort", d.APSort, kChoiceBuffer),
          ReadSetting(iniFile, kAllPicksSection, "PrintCopies", d.PrintCopies, kChoiceBuffer)};
}

FileResult SaveAllPicksChoices(const ProgramState& state, const std::string& team,
                               const AllPicksSettings& choices) {
  return SaveSettings(state, {{"Picksheets", "Team", team},
                              {kAllPicksSection, "APSort", choices.APSort},
                              {kAllPicksSection, "PrintCopies", choices.PrintCopies}});
}

std::string StandingsOrderCaption(SortChoice sort) {
  if (sort == SortChoice::WinPct) return "Winning Percentage";
  if (sort == SortChoice::Wins) return "Total Wins";
  return "Confidence Points";
}

std::vector<AllPicksTally> BuildTallies(ProgramState& state, bool standingsOrder) {
  SettleSpreadResults(state);
  const GradingMode mode = GradingModeFor(state.PointSpreads);
  // For example, CurrentWeek 5 grades week indexes 0..4. The min keeps last within the season's
  // indexes.
  const int last = std::min(state.CurrentWeek - 1, kWeeks - 1);
  // Prepared once for the whole range and reused for every player.
  const PreparedWeeks prepared(state.SeasonGames, mode, 0, last);
  const SortChoice sort = SortChoiceOf(state.PoolSort);
  const bool pct = sort == SortChoice::WinPct;
  std::vector<AllPicksTally> tallies(state.PoolPlayers.size());
  for (std::size_t r = 0; r < tallies.size(); ++r) {
    const Tally season = GradeWeeks(prepared, state.PoolPlayers[r], 0, last);
    AllPicksTally& t = tallies[r];
    // Keeps the player's row number so the sort below can still find the player.
    t.PlayerIndex = static_cast<int>(r);
    t.Wins = season.W();
    t.Losses = season.L();
    t.Ties = season.T();
    t.Points = season.Pts();
    // In other sort modes WinPct stays 0.
    if (pct) t.WinPct = GetWinPct(t.Wins, t.Losses, t.Ties);
  }
  if (!standingsOrder) return tallies;
  // The pool order on the sort key alone.
  SortByPoolOrder(tallies, PoolOrder{false, TiebreakMethod::NotUsed, sort},
                  [](const AllPicksTally& t, PoolKey key) -> double {
                    // Maps the sort key the comparator asks for to the matching tally field.
                    if (key == PoolKey::Wins) return t.Wins;
                    return key == PoolKey::Pct ? t.WinPct : t.Points;
                  });
  return tallies;
}

}  // namespace quarvell
