#pragma once
// The picks the analysts count: one player's picks over a range of weeks, each graded by the
// pool's rules, with what the analysts credit it to (the deciding teams, the team bet on and
// the side picked). Both analysts walk the picks through ForEachCountedPick.

#include <array>
#include <cstdint>

#include "data/game_record.h"
#include "data/game_rules.h"
#include "data/player_record.h"
#include "standings/grading.h"

namespace quarvell {

// One graded pick: a win, a loss or a tie (a drawn game, a push, or a team not in the game).
struct CountedPick {
  const GameRecord* Game = nullptr;
  std::uint8_t Pick = 0;
  std::uint8_t Confidence = 0;
  PickGrade Grade = PickGrade::Tie;
  std::uint8_t Winner = 0;  // the grading's winner and loser: straight up or against the spread
  std::uint8_t Loser = 0;

  // The points a credit carries: all of the confidence points for a win, half for a tie.
  float Points() const {
    if (Grade == PickGrade::Win) return static_cast<float>(Confidence);
    if (Grade == PickGrade::Tie) return static_cast<float>(Confidence) / 2.0f;
    return 0;
  }
  // The two teams of a game the pick is credited to "In Games Involving": the winner and the
  // loser of a won or lost pick, the home and the away team of a tied one.
  std::array<std::uint8_t, 2> DecidingTeams() const {
    if (Grade == PickGrade::Tie) return {Game->HomeTeam, Game->AwayTeam};
    return {Winner, Loser};
  }
  // The team credited "When Betting On": the winner of a won pick, the loser of a lost one, and
  // for a tie the home team when it was picked, otherwise the away team.
  std::uint8_t BettingOnTeam() const {
    if (Grade == PickGrade::Win) return Winner;
    if (Grade == PickGrade::Loss) return Loser;
    return Pick == Game->HomeTeam ? Game->HomeTeam : Game->AwayTeam;
  }
  // The side picked; none for a pick that names neither team.
  Side PickedSide() const {
    if (Pick == Game->HomeTeam) return Side::Home;
    if (Pick == Game->AwayTeam) return Side::Away;
    return Side::None;
  }
};

// Calls visit(const CountedPick&) for every counted pick of `player` in week indexes
// wkStart..wkEnd (none when wkStart > wkEnd; weeks outside the season are not walked), slots
// in order. A slot without a pick, a byte that names no team and an undecided game count
// nothing.
template <class Visit>
void ForEachCountedPick(const SeasonGames& games, const PlayerRecord& player, int wkStart,
                        int wkEnd, GradingMode mode, Visit&& visit) {
  const int first = wkStart < 0 ? 0 : wkStart;
  const int last = wkEnd > kWeeks - 1 ? kWeeks - 1 : wkEnd;
  const bool spread = mode == GradingMode::AgainstSpread;
  for (int w = first; w <= last; ++w) {
    const auto& week = games[static_cast<std::size_t>(w)];
    const auto& picks = player.Picks[static_cast<std::size_t>(w)];
    const auto& points = player.ConfPts[static_cast<std::size_t>(w)];
    for (std::size_t s = 0; s < kSlots; ++s) {
      if (picks[s] == 0) continue;
      const GameRecord& game = week[s];
      const PickGrade grade = GradePick(game, picks[s], mode);
      if (grade == PickGrade::NoPick || grade == PickGrade::Undecided) continue;
      CountedPick counted;
      counted.Game = &game;
      counted.Pick = picks[s];
      counted.Confidence = points[s];
      counted.Grade = grade;
      counted.Winner = spread ? game.SpreadWinner : game.Winner;
      counted.Loser = spread ? game.SpreadLoser : game.Loser;
      visit(static_cast<const CountedPick&>(counted));
    }
  }
}

// The division index 0..5 of a team number (NFC East, NFC Central, NFC West, AFC East,
// AFC Central, AFC West), or -1 for a byte that names no team.
inline int DivisionIndexOf(int team) {
  return IsTeamNumber(team) ? GetTeamDivision(team).DivisionCode - 1 : -1;
}

}  // namespace quarvell
