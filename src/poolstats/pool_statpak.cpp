/*
 * Keeps the pool's per-week totals and running season totals and turns them into listed lines and
 * labels. PoolStatPak adds weeks through GetPoolWeekTotals from ScoreFromWeek up to the clamped
 * CurrentWeek. When the week moves down it removes weeks from the top, and after every change it
 * rebuilds all lines and the labels of the last week shown. The season fields are correct only
 * because weeks are always added in rising order and removed from the top.
 */
#include "poolstats/pool_statpak.h"

#include <algorithm>

#include "data/text.h"
#include "platform/number_format.h"
#include "poolstats/statpak_text.h"

namespace quarvell {
namespace {

// A quotient per player who played, 0 when nobody did.
float PerPlayer(double total, int players) {
  // Example: 130 wins over 10 players gives 13.00.
  return players > 0 ? static_cast<float>(total) / static_cast<float>(players) : 0.0f;
}

}  // namespace

void PoolStatTotals::AddWeek(int weekIndex, const PoolWeekTotals& totals) {
  if (!InSeason(weekIndex)) return;
  // The week fields are added to, not set, so a week that is added again must first have been
  // zeroed by RemovePoolStatWeek, or its counts would double.
  PoolStatWeek& e = Weeks[static_cast<std::size_t>(weekIndex)];
  e.Wins += totals.Wins;
  e.Losses += totals.Losses;
  e.Ties += totals.Ties;
  e.HalfPoints += totals.HalfPoints;
  e.PlayersPlayed += totals.PlayersPlayed;
  e.TiebreakSum += totals.TiebreakSum;
  RunningWins += totals.Wins;
  RunningLosses += totals.Losses;
  RunningTies += totals.Ties;
  RunningHalfPoints += totals.HalfPoints;
  // The season fields copy the running totals after this week: weeks of 50 and then 40 wins give
  // SeasonWins 50 and then 90.
  e.SeasonWins = RunningWins;
  e.SeasonLosses = RunningLosses;
  e.SeasonTies = RunningTies;
  e.SeasonHalfPoints = RunningHalfPoints;
}

void PoolStatTotals::CalcPoolStatPct(int weekIndex) {
  if (!InSeason(weekIndex)) return;
  PoolStatWeek& e = Weeks[static_cast<std::size_t>(weekIndex)];
  e.Pct = GetWinPct(e.Wins, e.Losses, e.Ties, e.Pct);
  e.SeasonPct = GetWinPct(e.SeasonWins, e.SeasonLosses, e.SeasonTies, e.SeasonPct);
}

void PoolStatTotals::RemovePoolStatWeek(int weekIndex) {
  if (!InSeason(weekIndex)) return;
  PoolStatWeek& e = Weeks[static_cast<std::size_t>(weekIndex)];
  // Taking the week's own counts back out leaves the running totals of the weeks below it;
  // removing the 40-win week above leaves 50.
  RunningWins -= e.Wins;
  RunningLosses -= e.Losses;
  RunningTies -= e.Ties;
  RunningHalfPoints -= e.HalfPoints;
  e.Wins = e.Losses = e.Ties = 0;
  e.HalfPoints = 0;
  e.TiebreakSum = 0;
  e.PlayersPlayed = 0;
  e.SeasonWins = RunningWins;
  e.SeasonLosses = RunningLosses;
  e.SeasonTies = RunningTies;
  e.SeasonHalfPoints = RunningHalfPoints;
  // The percentages stay: adding the week again makes them afresh from the same picks.
}

std::string PoolStatLine(int week, const PoolStatWeek& e, bool confidence) {
  std::string line;
  line.reserve(64);
  AppendRightAligned(line, week, 2);
  line += ')';
  AppendRightAligned(line, e.Wins, 6);
  AppendRightAligned(line, e.Losses, 6);
  AppendRightAligned(line, e.Ties, 4);
  // The week column shows points for confidence pools and the percentage otherwise, both in 9
  // columns.
  AppendRightAligned(line, FormatNumber(confidence ? e.Points() : e.Pct, "#0.0"), 9);
  AppendRightAligned(line, e.SeasonWins, 9);
  AppendRightAligned(line, e.SeasonLosses, 7);
  AppendRightAligned(line, e.SeasonTies, 4);
  // Points take 10 columns plus 6 for Played, and percentages take 8 plus 8, so both kinds of line
  // total 2+1+6+6+4+9+9+7+4+16 = 64 characters when every field fits.
  if (confidence)
    AppendRightAligned(line, FormatNumber(e.SeasonPoints(), "####0.0"), 10);
  else
    AppendRightAligned(line, FormatNumber(e.SeasonPct, "#0.0"), 8);
  AppendRightAligned(line, e.PlayersPlayed, confidence ? 6 : 8);
  return line;
}

PoolStatLabels PoolStatLabelsOf(const PoolStatWeek& e) {
  const int n = e.PlayersPlayed;
  return {FormatNumber(PerPlayer(e.Wins, n), "#0.00"),
          FormatNumber(PerPlayer(e.Losses, n), "#0.00"), FormatNumber(e.Pct, "#0.00"),
          FormatNumber(PerPlayer(e.TiebreakSum, n), "#0.00"),
          FormatNumber(PerPlayer(e.Points(), n), "##0.00")};
}

PoolStatPak::PoolStatPak(ProgramState& state)
    : state_(state),
      measure_(MondayMeasureOf(state.MondayPts)),
      confidence_(SortChoiceOf(state.PoolSort) == SortChoice::Confidence) {
  header_ = confidence_ ? kPoolStatPointsHeader : kPoolStatPctHeader;
  SettleSpreadResults(state);
  // Starting from index 0 makes the load add every week up to CurrentWeek.
  ScoreFromWeek = 0;
  ComputePoolStatWeeks();
  BuildPoolStatLines();
}

void PoolStatPak::ComputePoolStatWeeks() {
  // CurrentWeek is clamped to 0..kWeeks, so a negative week adds nothing and a larger one stops at
  // the season's end.
  const int c = std::clamp(state_.CurrentWeek, 0, kWeeks);
  const GradingMode mode = GradingModeFor(state_.PointSpreads);
  for (int w = std::max(ScoreFromWeek, 0); w < c; ++w) {
    totals_.AddWeek(w,
                    GetPoolWeekTotals(state_.SeasonGames, state_.PoolPlayers, w, mode, measure_));
    totals_.CalcPoolStatPct(w);
  }
  // shown_ becomes the clamped week even when ScoreFromWeek started the loop partway.
  shown_ = c;
}

void PoolStatPak::FollowCurrentWeek() {
  const int c = std::clamp(state_.CurrentWeek, 0, kWeeks);
  if (c > shown_) {
    // A step up adds only the new weeks: moving from 5 to 8 adds indexes 5, 6 and 7.
    ScoreFromWeek = shown_;
    ComputePoolStatWeeks();
  }
  while (shown_ > c) totals_.RemovePoolStatWeek(--shown_);
  BuildPoolStatLines();
}

std::string PoolStatPak::PoolWeekLabel() const { return "Week " + std::to_string(shown_); }

void PoolStatPak::BuildPoolStatLines() {
  lines_.clear();
  lines_.reserve(static_cast<std::size_t>(shown_));
  for (int w = 0; w < shown_; ++w)
    lines_.push_back(PoolStatLine(w + 1, totals_.Weeks[static_cast<std::size_t>(w)], confidence_));
  // The labels are those of the last week shown, or of an all-zero week when no week is shown.
  labels_ = shown_ > 0 ? PoolStatLabelsOf(totals_.Weeks[static_cast<std::size_t>(shown_ - 1)])
                       : PoolStatLabelsOf(PoolStatWeek{});
}

int PoolStatPak::LineCount() const { return ListedLineCount(static_cast<int>(lines_.size())); }

std::string PoolStatPak::LineAt(int line) const { return ListedLineAt(lines_, line); }

}  // namespace quarvell
