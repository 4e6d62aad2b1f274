#include "poolstats/pool_experts.h"

#include <algorithm>

#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"
#include "poolstats/pool_week_totals.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

// A decided game of the record period as the tallies read it.
struct RecordGame {
  int Week = 0;
  int Slot = 0;
  std::uint8_t Winner = 0;  // the pick that wins (0: none does)
  std::uint8_t Loser = 0;   // the pick that loses
  int Home = 0;             // the teams whose records the game joins; 0 for none
  int Away = 0;
};

// The table index of a team's record: its number, or 0 (a record that stays empty) for a
// number that names no team.
int RecordIndex(int team) { return IsTeamNumber(team) ? team : 0; }

// The decided games of week indexes 0..lastWeek that count in some team's record, with the
// winning and losing pick, both as the pool's grading prepares them.
std::vector<RecordGame> RecordGames(const SeasonGames& games, int lastWeek, GradingMode mode) {
  std::vector<RecordGame> list;
  const int last = std::min(lastWeek, kWeeks - 1);
  const PreparedWeeks prepared(games, mode, 0, last);
  for (int w = 0; w <= last; ++w) {
    const PreparedWeek& results = prepared.Week[static_cast<std::size_t>(w)];
    for (int s = 0; s < kSlots; ++s) {
      const auto slot = static_cast<std::size_t>(s);
      if (!results.Decided[slot]) continue;
      const GameRecord& g = games[static_cast<std::size_t>(w)][slot];
      const int home = RecordIndex(g.HomeTeam);
      int away = RecordIndex(g.AwayTeam);
      if (away == home) away = 0;  // a team listed on both sides plays the game once
      if (home == 0 && away == 0) continue;
      list.push_back({w, s, results.Winner[slot], results.Loser[slot], home, away});
    }
  }
  return list;
}

struct Counts {
  int W = 0;
  int L = 0;
  int T = 0;
};

// One player's graded picks on the record games, counted for each team that played them.
using TeamCounts = std::array<Counts, kTeams + 1>;

void CountPlayer(const std::vector<RecordGame>& record, const PlayerRecord& player,
                 TeamCounts& counts) {
  counts.fill({});
  for (const RecordGame& g : record) {
    const std::uint8_t pick =
        player.Picks[static_cast<std::size_t>(g.Week)][static_cast<std::size_t>(g.Slot)];
    if (!IsTeamNumber(pick)) continue;  // no pick, or a byte that names no team
    int Counts::*field = pick == g.Winner ? &Counts::W : pick == g.Loser ? &Counts::L : &Counts::T;
    ++(counts[static_cast<std::size_t>(g.Home)].*field);
    ++(counts[static_cast<std::size_t>(g.Away)].*field);
  }
  counts[0] = {};  // games of teams out of range joined no record
}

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
  return "***";
}

std::string CityAbr(const TeamTables& teams, int team) {
  return IsTeamNumber(team) ? TeamEntry(teams.TeamCityAbr, team) : std::string();
}

std::string WltText(const ExpertRecord& r) {
  return std::to_string(r.Wins) + " - " + std::to_string(r.Losses) + " - " + std::to_string(r.Ties);
}

// The game and its result: the home team leads only when it outscored the away team.
void ShowGameLine(const GameRecord& g, const TeamTables& teams, ExpertGameLine& line) {
  line.Game = CityAbr(teams, g.AwayTeam) + " at " + CityAbr(teams, g.HomeTeam);
  const bool homeLeads = g.AwayScore < g.HomeScore;
  line.Winner = CityAbr(teams, homeLeads ? g.HomeTeam : g.AwayTeam);
  line.WonScore = std::to_string(homeLeads ? g.HomeScore : g.AwayScore);
  line.Loser = CityAbr(teams, homeLeads ? g.AwayTeam : g.HomeTeam);
  line.LossScore = std::to_string(homeLeads ? g.AwayScore : g.HomeScore);
}

ExpertGameLine BlankGameLine() { return {" ", " ", " ", " ", " ", "  ", " ", "  ", "  "}; }

}  // namespace

bool OutranksAsExpert(const ExpertRow& a, const ExpertRow& b) {
  return a.Wins > b.Wins || (a.Wins == b.Wins && a.Pct > b.Pct);
}

ExpertsWeek FindExperts(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                        int weekIndex, GradingMode mode) {
  ExpertsWeek result;
  result.Week = weekIndex;
  if (weekIndex < 0 || weekIndex >= kWeeks) return result;
  const auto& shown = games[static_cast<std::size_t>(weekIndex)];
  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s)
    result.Games[s].IsGame = shown[s].IsGame();

  // One pass over the players: each player's records of all teams, then each game's two
  // teams summed and set against the best row so far. Players come in pool order and only a
  // strictly better row replaces the best, so among equal rows the earlier player stays.
  const std::vector<RecordGame> record = RecordGames(games, weekIndex - 1, mode);
  TeamCounts counts{};
  for (std::size_t p = 0; p < players.size(); ++p) {
    CountPlayer(record, players[p], counts);
    for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
      GameExpert& game = result.Games[s];
      if (!game.IsGame) continue;
      const Counts& home = counts[static_cast<std::size_t>(RecordIndex(shown[s].HomeTeam))];
      const Counts& away = counts[static_cast<std::size_t>(RecordIndex(shown[s].AwayTeam))];
      ExpertRow row{static_cast<int>(p), home.W + away.W, home.L + away.L, home.T + away.T, 0};
      if (game.Expert && row.Wins < game.Expert->Wins) continue;
      row.Pct = GetWinPct(row.Wins, row.Losses, row.Ties);
      if (!game.Expert || OutranksAsExpert(row, *game.Expert)) game.Expert = row;
    }
  }

  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
    GameExpert& game = result.Games[s];
    if (!game.Expert) continue;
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
      line.Record = RightAlign(e.Wins, 2) + "-" + std::to_string(e.Losses);
      line.Pick = game.Pick == 0 ? "***" : CityAbr(teams, game.Pick);
    } else {  // a pool without players has no expert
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
  view.RecordWeek = "Expert Records are From Week 1 to Week " + std::to_string(currentWeek - 1);
  return view;
}

PoolExperts::PoolExperts(ProgramState& state) : state_(state) {
  SettleSpreadResults(state);
  RecomputeExperts();
}

void PoolExperts::RecomputeExperts() {
  const int currentWeek = state_.CurrentWeek;
  week_ = FindExperts(state_.SeasonGames, state_.PoolPlayers, currentWeek - 1,
                      GradingModeFor(state_.PointSpreads));
  view_ = MakeExpertsView(week_, state_.SeasonGames, state_.PoolPlayers, state_, currentWeek);
}

}  // namespace quarvell
