/*
 * Finds, for each game of a week, the pool player whose record on the game's two teams over the
 * earlier weeks is best, then grades that player's pick in the game. ExpertsFrom moves an
 * ExpertRecords to the week before and compares rows player by player. It then tallies the
 * experts' grades and the whole pool's week totals. MakeExpertsView turns the result into text
 * lines. PoolExperts keeps its records between recomputes and settles the spread results once, at
 * construction.
 */
#include "poolstats/pool_experts.h"

#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"
#include "poolstats/pool_week_totals.h"

namespace quarvell {
namespace {

// No pick and an undecided game count nothing.
void Count(ExpertRecord& record, PickGrade grade) {
  if (grade == PickGrade::Win) ++record.Wins;
  if (grade == PickGrade::Loss) ++record.Losses;
  if (grade == PickGrade::Tie) ++record.Ties;
}

const char* VerdictText(PickGrade grade) {
  switch (grade) {
    case PickGrade::Win:
      return "Yes";
    case PickGrade::Loss:
      return "No";
    case PickGrade::Tie:
      return "Tie";
    case PickGrade::NoPick:
    case PickGrade::Undecided:
      break;
  }
  // No pick and an undecided game both show "***".
  return "***";
}

std::string CityAbr(const TeamTables& teams, int team) {
  // A value that is not a team number shows as empty text.
  return IsTeamNumber(team) ? TeamEntry(teams.TeamCityAbr, team) : std::string();
}

std::string WltText(const ExpertRecord& r) {
  return std::to_string(r.Wins) + " - " + std::to_string(r.Losses) + " - " + std::to_string(r.Ties);
}

// The game and its result: the home team leads only when it outscored the away team.
void ShowGameLine(const GameRecord& g, const TeamTables& teams, ExpertGameLine& line) {
  line.Game = CityAbr(teams, g.AwayTeam) + " at " + CityAbr(teams, g.HomeTeam);
  // Equal scores leave homeLeads false, so a 17-17 tie lists the away team as the winner, with 17
  // on both sides.
  const bool homeLeads = g.AwayScore < g.HomeScore;
  line.Winner = CityAbr(teams, homeLeads ? g.HomeTeam : g.AwayTeam);
  line.WonScore = std::to_string(homeLeads ? g.HomeScore : g.AwayScore);
  line.Loser = CityAbr(teams, homeLeads ? g.AwayTeam : g.HomeTeam);
  line.LossScore = std::to_string(homeLeads ? g.AwayScore : g.HomeScore);
}

ExpertGameLine BlankGameLine() { return {" ", " ", " ", " ", " ", "  ", " ", "  ", "  "}; }

// The experts of week index `weekIndex` with `records` moved to the weeks before it.
ExpertsWeek ExpertsFrom(ExpertRecords& records, const SeasonGames& games,
                        const std::vector<PlayerRecord>& players, int weekIndex, GradingMode mode) {
  ExpertsWeek result;
  result.Week = weekIndex;
  // An out-of-range week is still recorded, and MakeExpertsView shows every line blank for it.
  if (weekIndex < 0 || weekIndex >= kWeeks) return result;
  const auto& shown = games[static_cast<std::size_t>(weekIndex)];
  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s)
    result.Games[s].IsGame = shown[s].IsGame();

  // Each game's two teams' records summed, player by player, and set against the best row so
  // far. Players come in pool order and only a strictly better row replaces the best, so
  // among equal rows the earlier player stays.
  records.MoveTo(games, players, weekIndex - 1, mode);
  for (std::size_t p = 0; p < players.size(); ++p) {
    for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
      GameExpert& game = result.Games[s];
      if (!game.IsGame) continue;
      const ExpertTeamRecord sum =
          records.Of(p, shown[s].HomeTeam) + records.Of(p, shown[s].AwayTeam);
      ExpertRow row{static_cast<int>(p), sum.Wins(), sum.Losses(), sum.Ties(), 0};
      // A row with fewer wins can never outrank the expert, so its percentage is not computed.
      if (game.Expert && row.Wins < game.Expert->Wins) continue;
      row.Pct = GetWinPct(row.Wins, row.Losses, row.Ties);
      // Example: against an expert at 5-2, a row at 5-1 replaces it on percentage, but another 5-2
      // row does not.
      if (!game.Expert || OutranksAsExpert(row, *game.Expert)) game.Expert = row;
    }
  }

  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
    GameExpert& game = result.Games[s];
    if (!game.Expert) continue;
    // The expert's own pick in this slot for the shown week, graded by the same mode as the
    // records.
    game.Pick = players[static_cast<std::size_t>(game.Expert->Player)]
                    .Picks[static_cast<std::size_t>(weekIndex)][s];
    game.Grade = GradePick(shown[s], game.Pick, mode);
    Count(result.Experts, game.Grade);
  }
  ExpertRecord& e = result.Experts;
  e.Pct = GetWinPct(e.Wins, e.Losses, e.Ties);

  const PoolWeekTotals pool =
      GetPoolWeekTotals(games, players, weekIndex, mode, MondayMeasure::NotUsed);
  result.Pool = {pool.Wins, pool.Losses, pool.Ties, GetWinPct(pool.Wins, pool.Losses, pool.Ties)};
  return result;
}

}  // namespace

bool OutranksAsExpert(const ExpertRow& a, const ExpertRow& b) {
  // Wins decide first, and percentage only breaks equal wins. Rows equal on both leave neither one
  // outranking the other.
  return a.Wins > b.Wins || (a.Wins == b.Wins && a.Pct > b.Pct);
}

ExpertsWeek FindExperts(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                        int weekIndex, GradingMode mode) {
  // Each call starts from a fresh record set, unlike PoolExperts, which keeps records_ across
  // recomputes.
  ExpertRecords records;
  return ExpertsFrom(records, games, players, weekIndex, mode);
}

ExpertsView MakeExpertsView(const ExpertsWeek& experts, const SeasonGames& games,
                            const std::vector<PlayerRecord>& players, const TeamTables& teams,
                            int currentWeek) {
  ExpertsView view;
  view.CurrentWeek = currentWeek;
  const bool inSeason = experts.Week >= 0 && experts.Week < kWeeks;
  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
    ExpertGameLine& line = view.Lines[s];
    const GameExpert& game = experts.Games[s];
    if (!inSeason || !game.IsGame) {
      line = BlankGameLine();
      continue;
    }
    if (game.Expert) {
      const ExpertRow& e = *game.Expert;
      line.Player = players[static_cast<std::size_t>(e.Player)].Name;
      // Example: 7 wins and 3 losses read " 7-3"; ties are not shown.
      line.Record = RightAlign(e.Wins, 2) + "-" + std::to_string(e.Losses);
      // A pick of 0 reads "***"; any other pick shows its city abbreviation.
      line.Pick = game.Pick == 0 ? "***" : CityAbr(teams, game.Pick);
    } else {  // a pool without players has no expert
      // The blank name is as wide as a stored name, so the column keeps its width.
      line.Player = std::string(kNameLength, ' ');
      line.Record = " 0-0";
      line.Pick = "***";
    }
    line.Won = VerdictText(game.Grade);
    ShowGameLine(games[static_cast<std::size_t>(experts.Week)][s], teams, line);
  }
  view.ExpertWLT = WltText(experts.Experts);
  view.ExpertPct = FormatNumber(experts.Experts.Pct, "#0.00");
  view.PoolWLT = WltText(experts.Pool);
  view.PoolPct = FormatNumber(experts.Pool.Pct, "#0.00");
  view.CurrentWeekLabel = "Week " + std::to_string(currentWeek) + " Stats";
  // Example: at current week 5 this reads "Week 1 to Week 4", matching the records moved to the
  // week before.
  view.RecordWeek = "Expert Records are From Week 1 to Week " + std::to_string(currentWeek - 1);
  return view;
}

PoolExperts::PoolExperts(ProgramState& state) : state_(state) {
  SettleSpreadResults(state);
  RecomputeExperts();
}

void PoolExperts::RecomputeExperts() {
  const int currentWeek = state_.CurrentWeek;
  // CurrentWeek is 1-based, so the week index is one less. The grading mode is read again from
  // PointSpreads on every recompute.
  week_ = ExpertsFrom(records_, state_.SeasonGames, state_.PoolPlayers, currentWeek - 1,
                      GradingModeFor(state_.PointSpreads));
  view_ = MakeExpertsView(week_, state_.SeasonGames, state_.PoolPlayers, state_, currentWeek);
}

}  // namespace quarvell
