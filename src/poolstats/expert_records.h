#pragma once
// The records the pool experts are chosen by: every player's wins, losses and ties on the
// decided games of the weeks before the shown one, team by team. They are carried from week
// to week: moving to another week adds or takes away only the weeks between, so a week step
// grades one week of picks, not the whole season's.

#include <cstdint>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

// A team's record in one word: wins in bits 0..15, losses in 16..31, ties in 32..47. A team
// plays at most 315 games a season, so two records add (a game's two teams) and weeks are
// added and taken away again as plain numbers, no field ever leaving its 16 bits.
class ExpertTeamRecord {
 public:
  ExpertTeamRecord() = default;
  int Wins() const { return Field(0); }
  int Losses() const { return Field(16); }
  int Ties() const { return Field(32); }

  ExpertTeamRecord operator+(ExpertTeamRecord other) const {
    return ExpertTeamRecord(bits_ + other.bits_);
  }

 private:
  friend class ExpertRecords;
  explicit ExpertTeamRecord(std::uint64_t bits) : bits_(bits) {}
  int Field(int at) const { return static_cast<int>((bits_ >> at) & 0xFFFF); }
  std::uint64_t bits_ = 0;
};

class ExpertRecords {
 public:
  // Makes the records cover week indexes 0..through (none when `through` is negative; at most
  // the season's 21), graded straight up or against the spread as settled in `games`. The
  // weeks between the last move and this one are added or taken away; the records are
  // counted anew when the pool's size or the grading changed. A game counts for each of its
  // two teams (once for a team listed on both sides); a team number outside 1..30 has no
  // record, and a pick that names no team counts nothing.
  void MoveTo(const SeasonGames& games, const std::vector<PlayerRecord>& players, int through,
              GradingMode mode);

  // Player `player`'s record on the games of team `team`: empty for a number outside 1..30.
  ExpertTeamRecord Of(std::size_t player, int team) const {
    return IsTeamNumber(team)
               ? records_[player * kRecordsPerPlayer + static_cast<std::size_t>(team)]
               : ExpertTeamRecord();
  }

 private:
  // Index 0 collects the games of team numbers outside 1..30 and is never read.
  static constexpr std::size_t kRecordsPerPlayer = kTeams + 1;

  void AddWeeks(const SeasonGames& games, const std::vector<PlayerRecord>& players, int first,
                int last, bool takeAway);

  std::vector<ExpertTeamRecord> records_;  // player p's team t at p * kRecordsPerPlayer + t
  std::size_t players_ = 0;
  GradingMode mode_ = GradingMode::StraightUp;
  int through_ = -1;
};

}  // namespace quarvell
