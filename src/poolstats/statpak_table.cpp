#include "poolstats/statpak_table.h"

#include <algorithm>

#include "standings/ordering.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

// A player's place in one ranking: the key ranked on and the rank it gets.
struct RankEntry {
  float Key = 0;
  int Row = 0;
  int Rank = 0;
};

// The primary key of an entry: wins, percentage or points by PoolSort, of the week or of
// the season through it.
float PrimaryKey(const StatPakWeek& entry, const std::string& poolSort, bool season) {
  if (poolSort == "Wins") return static_cast<float>(season ? entry.SeasonWins : entry.Wins);
  if (poolSort == "WinPct") return season ? entry.SeasonPct : entry.Pct;
  return season ? entry.SeasonPoints : entry.Points;
}

}  // namespace

StatPakTable::StatPakTable(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                           StatPakSettings settings)
    : games_(games), players_(players), settings_(std::move(settings)), rows_(players.size()) {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].PlayerIndex = static_cast<int>(i);
}

void StatPakTable::ComputeStatPakWeeks(int currentWeek) {
  for (int w = std::max(ScoreFromWeek, 0); w < std::min(currentWeek, kWeeks); ++w) {
    ScoreStatPakWeek(w);
    CalcStatPakPct(w);
    RankSeason(w);
    RankWeek(w);
  }
  scoredThrough_ = std::clamp(currentWeek, 0, kWeeks);
}

void StatPakTable::ScoreStatPakWeek(int week) {
  if (!InSeason(week)) return;
  const auto w = static_cast<std::size_t>(week);
  const PreparedWeeks prepared(games_, settings_.Mode, week, week);
  const int actual = GetMondayFigure(games_[w][kMondaySlot], settings_.MondayPts);
  for (StatPakRow& row : rows_) {
    const PlayerRecord& player = players_[static_cast<std::size_t>(row.PlayerIndex)];
    const Tally tally = GradeWeeks(prepared, player, week, week);
    StatPakWeek& entry = row.Weeks[w];
    entry.Played = tally.Played();
    entry.Wins += tally.W();
    entry.Losses += tally.L();
    entry.Ties += tally.T();
    entry.Points += tally.Pts();
    row.RunningWins += tally.W();
    row.RunningLosses += tally.L();
    row.RunningTies += tally.T();
    row.RunningPoints += tally.Pts();
    if (entry.Played) {
      ++row.WeeksPlayed;
      entry.Tiebreak = GetTiebreakDiff(player.Tiebreaker[w], actual);
    }
    // A week not played adds nothing to the tiebreak sum: its difference is 0.
    entry.SeasonTiebreak = row.RunningTiebreak + entry.Tiebreak;
    row.RunningTiebreak = entry.SeasonTiebreak;
    entry.SeasonWins = row.RunningWins;
    entry.SeasonLosses = row.RunningLosses;
    entry.SeasonTies = row.RunningTies;
    entry.SeasonPoints = row.RunningPoints;
  }
}

void StatPakTable::CalcStatPakPct(int week) {
  if (!InSeason(week)) return;
  for (StatPakRow& row : rows_) {
    StatPakWeek& e = row.Weeks[static_cast<std::size_t>(week)];
    e.Pct = GetWinPct(e.Wins, e.Losses, e.Ties, e.Pct);
    e.SeasonPct = GetWinPct(e.SeasonWins, e.SeasonLosses, e.SeasonTies, e.SeasonPct);
  }
}

void StatPakTable::RankSeason(int week) { Rank(week, RankOf::Season); }
void StatPakTable::RankWeek(int week) { Rank(week, RankOf::Week); }

void StatPakTable::Rank(int week, RankOf which) {
  if (!InSeason(week)) return;
  const auto w = static_cast<std::size_t>(week);
  const bool season = which == RankOf::Season;
  // Kept from one ranking to the next: a large pool ranks twice for every week scored.
  thread_local std::vector<RankEntry> entries;
  entries.resize(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i)
    entries[i] = {PrimaryKey(rows_[i].Weeks[w], settings_.PoolSort, season), static_cast<int>(i),
                  0};
  const auto key = [](const RankEntry& e) { return e.Key; };
  SortRowsBy(entries, key, true);
  RankRowsBy(entries, key, [](RankEntry& e) -> int& { return e.Rank; });
  for (const RankEntry& e : entries) {
    StatPakWeek& entry = rows_[static_cast<std::size_t>(e.Row)].Weeks[w];
    (season ? entry.SRank : entry.WRank) = e.Rank;
  }
}

void StatPakTable::RemoveStatPakWeek(int currentWeek) {
  if (!InSeason(currentWeek)) return;
  const auto w = static_cast<std::size_t>(currentWeek);
  for (StatPakRow& row : rows_) {
    StatPakWeek& e = row.Weeks[w];
    row.RunningWins -= e.Wins;
    row.RunningLosses -= e.Losses;
    row.RunningTies -= e.Ties;
    row.RunningPoints -= e.Points;
    row.RunningTiebreak -= e.Tiebreak;
    e.Wins = e.Losses = e.Ties = 0;
    e.Points = 0;
    e.Tiebreak = 0;
    e.SeasonWins = row.RunningWins;
    e.SeasonLosses = row.RunningLosses;
    e.SeasonTies = row.RunningTies;
    e.SeasonPoints = row.RunningPoints;
    e.SeasonTiebreak = row.RunningTiebreak;
    // Played, the percentages and the ranks stay: the week is no longer shown, and scoring
    // it again makes them afresh from the same picks.
    if (e.Played) --row.WeeksPlayed;
  }
  scoredThrough_ = std::min(scoredThrough_, currentWeek);
}

void StatPakTable::ScoreThrough(int week) {
  week = std::clamp(week, 0, kWeeks);
  if (week > scoredThrough_) {
    ScoreFromWeek = scoredThrough_;
    ComputeStatPakWeeks(week);
  }
  while (scoredThrough_ > week) RemoveStatPakWeek(scoredThrough_ - 1);
}

const StatPakRow* StatPakTable::RowOf(int playerIndex) const {
  for (const StatPakRow& row : rows_)
    if (row.PlayerIndex == playerIndex) return &row;
  return nullptr;
}

StatPakAverages StatPakTable::Averages(const StatPakRow& row, int currentWeek) const {
  StatPakAverages a;
  const int n = row.WeeksPlayed;
  if (n > 0) {
    a.Wins = static_cast<float>(row.RunningWins) / static_cast<float>(n);
    a.Losses = static_cast<float>(row.RunningLosses) / static_cast<float>(n);
    a.Tiebreak = static_cast<float>(row.RunningTiebreak) / static_cast<float>(n);
    a.Points = row.RunningPoints / static_cast<float>(n);
  }
  const int c = std::clamp(currentWeek, 0, kWeeks);
  if (c == 0) return a;
  a.Pct = row.Weeks[static_cast<std::size_t>(c - 1)].SeasonPct;
  int wRanks = 0, sRanks = 0;
  for (int w = 0; w < c; ++w) {
    wRanks += row.Weeks[static_cast<std::size_t>(w)].WRank;
    sRanks += row.Weeks[static_cast<std::size_t>(w)].SRank;
  }
  a.WRank = static_cast<float>(wRanks) / static_cast<float>(c);
  a.SRank = static_cast<float>(sRanks) / static_cast<float>(c);
  return a;
}

}  // namespace quarvell
