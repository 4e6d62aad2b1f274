/*
 * Grades each pick as a win, loss, tie, undecided or no pick, adds the grades into tallies, and
 * builds one standings row per player from a graded range. ComposeStandings takes each player's
 * range tally and end-week tally from RangeGrades, adds them to a freshly reset row, works out the
 * Monday tiebreak difference for players who picked that week, and then sets both win percentages.
 */
#include "standings/grading.h"

#include <algorithm>
#include <cstdlib>

#include "standings/range_grades.h"
#include "standings/week_grades.h"

namespace quarvell {
namespace {

// Week indexes outside the season's 21 weeks hold nothing to grade.
int ClampWeek(int week) { return std::clamp(week, 0, kWeeks - 1); }

// Adds a range's counts to the row.
void AddRange(StandingsRow& row, Tally range) {
  // The row is fresh from ComposeStandings, so plain assignment of PlayedRange is enough.
  row.TW += range.W();
  row.TL += range.L();
  row.TT += range.T();
  row.TPts += range.Pts();
  row.PlayedRange = range.Played();
}

// Adds the end week's counts to the row; a player with a pick that week gets the Monday
// difference of `guess` from the actual figure.
void AddWeek(StandingsRow& row, Tally week, std::uint8_t guess, int actual) {
  row.W += week.W();
  row.L += week.L();
  row.T += week.T();
  row.Pts += week.Pts();
  row.PlayedWeek = week.Played();
  // A player with no pick in the end week keeps the row's initial TB.
  if (row.PlayedWeek) row.TB = GetTiebreakDiff(guess, actual);
}

int ActualFigure(const SeasonGames& games, int week, MondayMeasure measure) {
  // Clamping lets an end week outside the season still index a real game, so the lookup never
  // reads past the table.
  return GetMondayFigure(games[static_cast<std::size_t>(ClampWeek(week))][kMondaySlot], measure);
}

}  // namespace

PickGrade GradePick(const GameRecord& game, std::uint8_t pick, GradingMode mode) {
  // A byte that names no team is no pick (as a blank team counts in no tally).
  if (!IsTeamNumber(pick)) return PickGrade::NoPick;
  // A pick that matches neither winner nor loser grades as a tie. For example, a push against the
  // spread has SpreadWinner 0 and SpreadLoser 0, so a pick of team 7 becomes Tie.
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

// NoPick returns before Played is set, so it leaves the tally untouched. Undecided marks the
// player as having played but adds no counts. A tie on confidence 5 adds 2.5 points.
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

int GetMondayFigure(const GameRecord& mondayGame, MondayMeasure measure) {
  if (measure == MondayMeasure::TotalPoints) return mondayGame.HomeScore + mondayGame.AwayScore;
  return mondayGame.WinScore - mondayGame.LoseScore;
}

int GetTiebreakDiff(std::uint8_t guess, int actualFigure) {
  // Casting to int before subtracting keeps a low guess from wrapping: a guess of 40 against 47
  // gives 7.
  return std::abs(static_cast<int>(guess) - actualFigure);
}

float GetWinPct(int wins, int losses, int ties, float unchanged) {
  const int games = wins + losses + ties;
  // When there are no games, the caller's current value comes back unchanged, so an existing
  // percentage is kept.
  if (games <= 0) return unchanged;
  // Ties are halved in double precision. For example, 3 wins, 1 loss and 1 tie give 3.5 / 5 x 100
  // = 70.
  const float won = static_cast<float>(wins + ties / 2.0);
  return static_cast<float>(static_cast<double>(won) / games * 100.0);
}

void GetWinPct(std::vector<StandingsRow>& rows) {
  for (StandingsRow& row : rows) {
    row.Pct = GetWinPct(row.W, row.L, row.T, row.Pct);
    row.TPct = GetWinPct(row.TW, row.TL, row.TT, row.TPct);
  }
}

void ComposeStandings(const RangeGrades& grades, const SeasonGames& games,
                      const std::vector<PlayerRecord>& players, MondayMeasure measure,
                      StandingsGrading& grading) {
  const int endWeek = grades.EndWeek();
  const int actual = ActualFigure(games, endWeek, measure);
  // Every row is reset, so nothing carries over from an earlier recompute.
  grading.Rows.assign(players.size(), StandingsRow{});
  grading.PlayedWeekCount = 0;
  grading.PlayedRangeCount = 0;
  // If the end week is outside the season, the week counts stay zero and Tiebreaker is never
  // indexed with it.
  const bool weekInSeason = InSeason(endWeek);
  for (std::size_t r = 0; r < players.size(); ++r) {
    StandingsRow& row = grading.Rows[r];
    row.Player = static_cast<int>(r);
    AddRange(row, grades.Range(r));
    if (weekInSeason)
      AddWeek(row, grades.Week(r), players[r].Tiebreaker[static_cast<std::size_t>(endWeek)],
              actual);
    // Each bool adds 0 or 1, counting the players who played.
    grading.PlayedRangeCount += row.PlayedRange;
    grading.PlayedWeekCount += row.PlayedWeek;
    row.Pct = GetWinPct(row.W, row.L, row.T, row.Pct);
    row.TPct = GetWinPct(row.TW, row.TL, row.TT, row.TPct);
  }
}

}  // namespace quarvell
