#pragma once
// Games for the analysts' tests, with the conference and division fields the schedule editor
// sets from the fixed divisions.

#include <cstdint>

#include "data/game_rules.h"
#include "support/season_builder.h"

namespace quarvell::test {

inline GameRecord WithDivisions(GameRecord g) {
  const TeamDivision home = GetTeamDivision(g.HomeTeam);
  const TeamDivision away = GetTeamDivision(g.AwayTeam);
  g.HomeConf = static_cast<std::uint8_t>(home.ConferenceCode);
  g.AwayConf = static_cast<std::uint8_t>(away.ConferenceCode);
  g.HomeDiv = static_cast<std::uint8_t>(home.DivisionCode);
  g.AwayDiv = static_cast<std::uint8_t>(away.DivisionCode);
  return g;
}

// A scored game between two teams; the credits make the favourite (fewer points).
inline GameRecord ScoredGame(int home, int away, int homeScore, int awayScore, float homeSpread = 0,
                             float awaySpread = 0) {
  return WithDivisions(PlayedGame(home, away, homeScore, awayScore, homeSpread, awaySpread));
}

// Team numbers of the tests, by division.
constexpr int kArizona = 1, kDallas = 8;         // NFC East
constexpr int kAtlanta = 2, kCarolina = 5;       // NFC West
constexpr int kChicago = 6;                      // NFC Central
constexpr int kBuffalo = 4, kIndianapolis = 13;  // AFC East
constexpr int kBaltimore = 3;                    // AFC Central
constexpr int kDenver = 9;                       // AFC West

}  // namespace quarvell::test
