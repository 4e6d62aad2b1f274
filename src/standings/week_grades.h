#pragma once
// Grading a week of picks at a time: the week's results prepared once, then each player's
// fifteen picks of that week compared with them all together, without a branch per pick.
// The results equal those of GradePick, pick by pick.

#include <array>
#include <cstdint>

#include "data/game_record.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

// One player's graded picks of one week, or their sum over several weeks, in one word:
// wins, losses and ties in 12 bits each, the weeks played in 7 bits and the confidence
// points earned, counted in halves (so exactly), in 21 bits. A sum of up to 21 weeks stays
// within every field (at most 315 games, 21 weeks and 160,650 halves), so weeks add as
// plain numbers.
class Tally {
 public:
  Tally() = default;
  static Tally OfWeek(unsigned wins, unsigned losses, unsigned ties, bool played, unsigned halves) {
    return Tally(wins | std::uint64_t{losses} << kL | std::uint64_t{ties} << kT |
                 std::uint64_t{played} << kPlayed | std::uint64_t{halves} << kHalves);
  }

  int W() const { return Field(0, 12); }
  int L() const { return Field(kL, 12); }
  int T() const { return Field(kT, 12); }
  int WeeksPlayed() const { return Field(kPlayed, 7); }
  bool Played() const { return WeeksPlayed() != 0; }  // a pick naming a team, decided or not
  int HalfPts() const { return Field(kHalves, 21); }
  float Pts() const { return static_cast<float>(HalfPts()) / 2.0f; }

  Tally& operator+=(Tally other) {
    bits_ += other.bits_;
    return *this;
  }
  // Takes away weeks that were added: no field goes below zero, so none borrows.
  Tally& operator-=(Tally other) {
    bits_ -= other.bits_;
    return *this;
  }
  friend bool operator==(Tally, Tally) = default;

 private:
  static constexpr int kL = 12, kT = 24, kPlayed = 36, kHalves = 43;
  explicit Tally(std::uint64_t bits) : bits_(bits) {}
  int Field(int at, int width) const {
    return static_cast<int>((bits_ >> at) & ((std::uint64_t{1} << width) - 1));
  }
  std::uint64_t bits_ = 0;
};

// The results of one week's sixteen slots as the grading compares them: the team a pick
// must name to win and to lose, and which games are decided (0xFF, else 0; slot 15 never).
struct PreparedWeek {
  alignas(16) std::array<std::uint8_t, 16> Winner{};
  alignas(16) std::array<std::uint8_t, 16> Loser{};
  alignas(16) std::array<std::uint8_t, 16> Decided{};
};

// Straight up a game is decided once it has a score and compares Winner and Loser; against
// the spread once SpreadWinner is not 55, comparing SpreadWinner and SpreadLoser.
PreparedWeek PrepareWeek(const std::array<GameRecord, 16>& week, GradingMode mode);

// The prepared weeks first..last of a season (clamped to its 21), by week index.
struct PreparedWeeks {
  PreparedWeeks(const SeasonGames& games, GradingMode mode, int first, int last);
  std::array<PreparedWeek, kWeeks> Week{};
};

// Grades one player's picks and confidence points of the prepared week: all fifteen slots
// at once, with the machine's vector instructions where it has them (SSE2), else eight
// slots to a 64-bit word.
Tally GradeWeek(const PreparedWeek& week, const std::array<std::uint8_t, 16>& picks,
                const std::array<std::uint8_t, 16>& points);
// The word-wise grading alone, for machines without vector instructions (tests compare it).
Tally GradeWeekInWords(const PreparedWeek& week, const std::array<std::uint8_t, 16>& picks,
                       const std::array<std::uint8_t, 16>& points);

// Grades weeks first..last (clamped to the season) of one player and returns their sum;
// `each`, when given, receives each week's tally at its week index.
Tally GradeWeeks(const PreparedWeeks& weeks, const PlayerRecord& player, int first, int last,
                 Tally* each = nullptr);

}  // namespace quarvell
