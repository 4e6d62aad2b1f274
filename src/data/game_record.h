#pragma once
// One NFL game slot and the season table.

#include <array>
#include <cstdint>

namespace quarvell {

constexpr int kWeeks = 21;               // weeks 1..21, indexes 0..20
constexpr int kSlots = 15;               // game slots 1..15, indexes 0..14
constexpr int kRegularWeeks = 17;        // weeks 1..17; 18..21 are the post season
constexpr int kMondaySlot = 14;          // slot 15 is the Monday-night game
constexpr int kTeams = 30;               // team numbers 1..30
constexpr std::uint8_t kNotPlayed = 55;  // spread result code of an unplayed game

// Whether a week index (0..20) lies within the season.
constexpr bool InSeason(int weekIndex) { return weekIndex >= 0 && weekIndex < kWeeks; }

struct GameRecord {
  std::uint8_t HomeTeam = 0;
  std::uint8_t AwayTeam = 0;
  std::uint8_t HomeScore = 0;
  std::uint8_t AwayScore = 0;
  std::uint8_t WinScore = 0;
  std::uint8_t LoseScore = 0;
  float HomeSpread = 0;  // points credited to the home side
  float AwaySpread = 0;  // points credited to the away side
  std::uint8_t Winner = 0;
  std::uint8_t Loser = 0;
  std::uint8_t SpreadWinner = 0;  // 0 push, 55 not played
  std::uint8_t SpreadLoser = 0;
  std::uint8_t AwayConf = 0;
  std::uint8_t HomeConf = 0;
  std::uint8_t AwayDiv = 0;
  std::uint8_t HomeDiv = 0;
  std::uint8_t Spare = 0;

  // Both team numbers set.
  bool IsGame() const { return HomeTeam != 0 && AwayTeam != 0; }
  // Either score non-zero (0-0 counts as not played).
  bool IsPlayed() const { return HomeScore != 0 || AwayScore != 0; }

  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// Indexed [week index 0..21][slot index 0..15]; week 21 and slot 15 stay empty.
using SeasonGames = std::array<std::array<GameRecord, 16>, 22>;

// A team number that names one of the 30 teams.
constexpr bool IsTeamNumber(int team) { return team >= 1 && team <= kTeams; }

}  // namespace quarvell
