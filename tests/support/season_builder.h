#pragma once
// Games and players for tests, filled in as the schedule, spreads, scores and player editors
// fill them.

#include <cstdint>
#include <string>

#include "data/game_record.h"
#include "data/game_rules.h"
#include "data/player_record.h"

namespace quarvell::test {

// A scheduled game with the points credited to each side.
inline GameRecord ScheduledGame(int home, int away, float homeSpread = 0, float awaySpread = 0) {
  GameRecord g;
  g.HomeTeam = static_cast<std::uint8_t>(home);
  g.AwayTeam = static_cast<std::uint8_t>(away);
  g.HomeSpread = homeSpread;
  g.AwaySpread = awaySpread;
  return g;
}

using quarvell::EnterScore;

inline GameRecord PlayedGame(int home, int away, int homeScore, int awayScore, float homeSpread = 0,
                             float awaySpread = 0) {
  GameRecord g = ScheduledGame(home, away, homeSpread, awaySpread);
  EnterScore(g, homeScore, awayScore);
  return g;
}

// A played game with the conference and division codes the schedule editor stores for its
// two teams.
inline GameRecord CodedGame(int home, int away, int homeScore, int awayScore, float homeSpread = 0,
                            float awaySpread = 0) {
  GameRecord g = PlayedGame(home, away, homeScore, awayScore, homeSpread, awaySpread);
  g.HomeConf = static_cast<std::uint8_t>(GetTeamDivision(home).ConferenceCode);
  g.AwayConf = static_cast<std::uint8_t>(GetTeamDivision(away).ConferenceCode);
  g.HomeDiv = static_cast<std::uint8_t>(GetTeamDivision(home).DivisionCode);
  g.AwayDiv = static_cast<std::uint8_t>(GetTeamDivision(away).DivisionCode);
  return g;
}

inline PlayerRecord NamedPlayer(const std::string& name) {
  PlayerRecord p;
  p.Name = name.substr(0, kNameLength);
  p.Name.resize(kNameLength, ' ');
  return p;
}

// One pick of week index `week`, slot index `slot`.
inline void Pick(PlayerRecord& p, int week, int slot, int team, int confidence = 0) {
  p.Picks[static_cast<std::size_t>(week)][static_cast<std::size_t>(slot)] =
      static_cast<std::uint8_t>(team);
  p.ConfPts[static_cast<std::size_t>(week)][static_cast<std::size_t>(slot)] =
      static_cast<std::uint8_t>(confidence);
}

}  // namespace quarvell::test
