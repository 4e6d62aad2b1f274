#include "standings/grading.h"

#include <algorithm>
#include <cstdlib>

namespace quarvell {
namespace {

// Week indexes outside the season's 21 weeks hold nothing to grade.
int ClampWeek(int week) { return std::clamp(week, 0, kWeeks - 1); }

}  // namespace

GradingMode GradingModeFor(const std::string& pointSpreads) {
  return pointSpreads == "Yes" ? GradingMode::AgainstSpread : GradingMode::StraightUp;
}

PickGrade GradePick(const GameRecord& game, std::uint8_t pick, GradingMode mode) {
  // A byte that names no team is no pick (as a blank team counts in no tally).
  if (!IsTeamNumber(pick)) return PickGrade::NoPick;
  std::uint8_t winner, loser;
  if (mode == GradingMode::AgainstSpread) {
    if (game.SpreadWinner == kNotPlayed) return PickGrade::Undecided;
    winner = game.SpreadWinner;
    loser = game.SpreadLoser;
  } else {
    if (!game.IsPlayed()) return PickGrade::Undecided;
    winner = game.Winner;
    loser = game.Loser;
  }
  if (pick == winner) return PickGrade::Win;
  if (pick == loser) return PickGrade::Loss;
  return PickGrade::Tie;
}

void PickTally::Add(PickGrade grade, std::uint8_t confidence) {
  switch (grade) {
    case PickGrade::NoPick:
      return;
    case PickGrade::Undecided:
      break;
    case PickGrade::Win:
      ++W;
      Pts += static_cast<float>(confidence);
      break;
    case PickGrade::Loss:
      ++L;
      break;
    case PickGrade::Tie:
      ++T;
      Pts += static_cast<float>(confidence) / 2.0f;
      break;
  }
  Played = true;
}

int GetMondayFigure(const GameRecord& mondayGame, const std::string& mondayPts) {
  if (mondayPts == "TotalPoints") return mondayGame.HomeScore + mondayGame.AwayScore;
  return mondayGame.WinScore - mondayGame.LoseScore;
}

int GetTiebreakDiff(std::uint8_t guess, int actualFigure) {
  return std::abs(static_cast<int>(guess) - actualFigure);
}

float GetWinPct(int wins, int losses, int ties, float unchanged) {
  const int games = wins + losses + ties;
  if (games <= 0) return unchanged;
  const float won = static_cast<float>(wins + ties / 2.0);
  return static_cast<float>(static_cast<double>(won) / games * 100.0);
}

namespace {

// Grades weeks first..last of one player into `tally`.
void GradeWeeks(PickTally& tally, const SeasonGames& games, const PlayerRecord& player,
                int first, int last, GradingMode mode) {
  for (int w = first; w <= last; ++w) {
    const auto& week = games[static_cast<std::size_t>(w)];
    const auto& picks = player.Picks[static_cast<std::size_t>(w)];
    const auto& points = player.ConfPts[static_cast<std::size_t>(w)];
    for (int s = 0; s < kSlots; ++s) {
      const std::uint8_t pick = picks[static_cast<std::size_t>(s)];
      if (pick == 0) continue;
      tally.Add(GradePick(week[static_cast<std::size_t>(s)], pick, mode),
                points[static_cast<std::size_t>(s)]);
    }
  }
}

}  // namespace

void GetRangeRecords(StandingsGrading& grading, const SeasonGames& games,
                     const std::vector<PlayerRecord>& players, int wkStart, int wkEnd,
                     GradingMode mode) {
  grading.PlayedRangeCount = 0;
  const int first = std::max(wkStart, 0);
  const int last = std::min(wkEnd, kWeeks - 1);
  for (std::size_t r = 0; r < grading.Rows.size() && r < players.size(); ++r) {
    StandingsRow& row = grading.Rows[r];
    row.Player = static_cast<int>(r);
    PickTally tally;
    GradeWeeks(tally, games, players[r], first, last, mode);
    row.TW += tally.W;
    row.TL += tally.L;
    row.TT += tally.T;
    row.TPts += tally.Pts;
    row.PlayedRange = tally.Played;
    if (tally.Played) ++grading.PlayedRangeCount;
  }
}

void GetWeekRecords(StandingsGrading& grading, const SeasonGames& games,
                    const std::vector<PlayerRecord>& players, int week, GradingMode mode,
                    const std::string& mondayPts) {
  grading.PlayedWeekCount = 0;
  const int w = ClampWeek(week);
  const int actual =
      GetMondayFigure(games[static_cast<std::size_t>(w)][kMondaySlot], mondayPts);
  for (StandingsRow& row : grading.Rows) {
    if (row.Player < 0 || static_cast<std::size_t>(row.Player) >= players.size()) continue;
    const PlayerRecord& player = players[static_cast<std::size_t>(row.Player)];
    PickTally tally;
    if (week >= 0 && week < kWeeks) GradeWeeks(tally, games, player, w, w, mode);
    row.W += tally.W;
    row.L += tally.L;
    row.T += tally.T;
    row.Pts += tally.Pts;
    row.PlayedWeek = tally.Played;
    if (tally.Played) {
      row.TB = GetTiebreakDiff(player.Tiebreaker[static_cast<std::size_t>(w)], actual);
      ++grading.PlayedWeekCount;
    }
  }
}

void GetWinPct(std::vector<StandingsRow>& rows) {
  for (StandingsRow& row : rows) {
    row.Pct = GetWinPct(row.W, row.L, row.T, row.Pct);
    row.TPct = GetWinPct(row.TW, row.TL, row.TT, row.TPct);
  }
}

StandingsGrading GradeStandings(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                                int wkStart, int endWeek, GradingMode mode,
                                const std::string& mondayPts) {
  StandingsGrading grading;
  grading.Rows.resize(players.size());
  GetRangeRecords(grading, games, players, wkStart, endWeek, mode);
  GetWeekRecords(grading, games, players, endWeek, mode, mondayPts);
  GetWinPct(grading.Rows);
  return grading;
}

}  // namespace quarvell
