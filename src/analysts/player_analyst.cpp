/*
 * Builds the text a player analyst window shows. PlayerList offers the pool's players in name
 * order, each carrying its pool index. Recompute takes such an index and a start week, tallies
 * that player's graded picks up to the current week, and formats the summary, team and division
 * rows. Each row shows either confidence points or percentages, as the pool's sort setting
 * chooses.
 */
#include "analysts/player_analyst.h"

#include "data/name_order.h"
#include "data/setting_choices.h"

namespace quarvell {

// The two headers differ only in their last label.
std::string WonLossHeader(bool showPoints) {
  return showPoints ? "Gms     W   L T    Pts." : "Gms     W   L T    Pct.";
}

std::string TeamsHeader(bool showPoints) {
  return showPoints ? " Teams         W  L T   Pts. " : " Teams         W  L T   Pct. ";
}

std::string DivisionsHeader(bool showPoints) {
  return showPoints ? " Divisions     W  L T   Pts. " : " Divisions     W  L T   Pct. ";
}

// The state goes through SettleSpreadResults once, before any Recompute grades picks against it.
PlayerAnalyst::PlayerAnalyst(ProgramState& state) : state_(state) { SettleSpreadResults(state_); }

std::vector<AnalystPlayerEntry> PlayerAnalyst::PlayerList() const {
  std::vector<std::string> names;
  names.reserve(state_.PoolPlayers.size());
  for (const PlayerRecord& p : state_.PoolPlayers) names.push_back(p.Name);
  std::vector<AnalystPlayerEntry> list;
  list.reserve(names.size());
  // OrderByName yields pool indexes, so each entry keeps the way back to its PoolPlayers record.
  for (int i : OrderByName(names)) list.push_back({names[static_cast<std::size_t>(i)], i});
  return list;
}

bool PlayerAnalyst::ShowPoints() const {
  return SortChoiceOf(state_.PoolSort) == SortChoice::Confidence;
}

void PlayerAnalyst::Recompute(int poolIndex, int startWeekIndex) {
  player_ = poolIndex;
  startWeekIndex_ = startWeekIndex;
  // Weeks are tallied as indexes start..CurrentWeek-1: with a current week of 5 and a start of 0,
  // that is 0..4.
  endWeek_ = state_.CurrentWeek;
  const bool points = ShowPoints();
  // An index outside the pool gives empty tallies, so every row shows zeros.
  if (poolIndex >= 0 && poolIndex < state_.PoolSize())
    tallies_ =
        TallyPlayer(state_.SeasonGames, state_.PoolPlayers[static_cast<std::size_t>(poolIndex)],
                    startWeekIndex, endWeek_ - 1, GradingModeFor(state_.PointSpreads));
  else
    tallies_ = {};
  // Percentages are computed only when they are shown, since a row shows points or percentage,
  // never both.
  if (!points) CalcPercentages(tallies_);

  for (std::size_t r = 0; r < kSummaryRecords; ++r)
    view_.SummaryLines[r] = FormatSummaryLine(tallies_.SummaryRecords[r], points);
  for (int team = 1; team <= kTeams; ++team) {
    const auto t = static_cast<std::size_t>(team);
    const std::string& name = TeamEntry(state_.TeamLocation, team);
    // Tallies are indexed by team number from 1, while lines are indexed from 0.
    view_.TeamInvolvingLines[t - 1] = FormatTallyRow(name, tallies_.TeamInvolving[t], points);
    view_.TeamBettingOnLines[t - 1] = FormatTallyRow(name, tallies_.TeamBettingOn[t], points);
  }
  for (std::size_t d = 0; d < kAnalystDivisions; ++d) {
    view_.DivInvolvingLines[d] =
        FormatTallyRow(AnalystDivisionNames[d], tallies_.DivInvolving[d], points);
    view_.DivBettingOnLines[d] =
        FormatTallyRow(AnalystDivisionNames[d], tallies_.DivBettingOn[d], points);
  }
}

}  // namespace quarvell
