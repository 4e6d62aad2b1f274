/*
 * Computes the analyzer's comparison figures: a straight-up benchmark over the same weeks, the
 * category's division and conference totals, every winning percentage, each change against the
 * chosen benchmark, and the list of hits. Both builders work in the same order. They add counts
 * upward from teams to divisions to conferences and set the percentages only afterwards, because
 * AddTo sums counts only. ReadChangeBox turns a change box's text into a number.
 */
#include "analyzer/analyzer_totals.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "data/game_rules.h"
#include "data/name_order.h"

namespace quarvell {
namespace {

// The division entry (0..5) of a team by the fixed table.
int DivisionEntry(int team) { return GetTeamDivision(team).DivisionCode - 1; }

// Percentages are not summed here; callers set Pct afterwards from the summed counts.
void AddTo(AnalyzerRecord& group, const AnalyzerRecord& record) {
  group.Wins += record.Wins;
  group.Losses += record.Losses;
  group.Ties += record.Ties;
  group.PointsFor += record.PointsFor;
  group.PointsAgainst += record.PointsAgainst;
}

// NFC = divisions 0..2, AFC = divisions 3..5; then every percentage of the groups.
void SumConferences(const std::array<AnalyzerRecord, kAnalyzerDivisions>& divisions,
                    std::array<AnalyzerRecord, 2>& conferences) {
  // Adds onto whatever the conferences already hold, so it expects zeroed entries. Divisions 0..2
  // go to kNfc, the second entry, and divisions 3..5 go to kAfc, the first entry.
  for (int d = 0; d < kAnalyzerDivisions; ++d)
    AddTo(conferences[d < 3 ? kNfc : kAfc], divisions[static_cast<std::size_t>(d)]);
}

void SetPct(AnalyzerRecord& group) { group.Pct = WinningPct(group.Wins, group.Losses, group.Ties); }

void CreditBenchmark(AnalyzerRecord& record, int own, int other, int result) {
  record.PointsFor += own;
  record.PointsAgainst += other;
  if (result > 0) ++record.Wins;
  if (result < 0) ++record.Losses;
  if (result == 0) ++record.Ties;
}

}  // namespace

// E.g. 9 wins, 6 losses and 1 tie give (9 + 0.5) / 16 x 100 = 59.375.
float WinningPct(int wins, int losses, int ties) {
  const int games = wins + losses + ties;
  if (games == 0) return 0;
  return (static_cast<float>(wins) + static_cast<float>(ties) / 2) / static_cast<float>(games) *
         100;
}

RegularSeasonBenchmark BuildRegSeasonBenchmark(const SeasonGames& games, int wkStart, int wkEnd) {
  RegularSeasonBenchmark bench;
  const auto entry = [&](int team) -> AnalyzerRecord* {
    return IsTeamNumber(team) ? &bench.Teams[static_cast<std::size_t>(team)] : nullptr;
  };
  // The range is clipped to 0..kWeeks-1, so a wkStart above wkEnd, or a range beyond the season,
  // reads nothing.
  for (int w = std::max(wkStart, 0); w <= std::min(wkEnd, kWeeks - 1); ++w) {
    for (int s = 0; s < 15; ++s) {
      const GameRecord& game = games[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)];
      if (!game.IsPlayed()) continue;
      // A decided game is credited through Winner and Loser, using WinScore and LoseScore. An
      // undecided game gives a tie to both home and away, each with its own score. A side whose
      // team number is outside 1..30 gets nothing.
      if (game.Winner != 0) {
        if (auto* winner = entry(game.Winner))
          CreditBenchmark(*winner, game.WinScore, game.LoseScore, 1);
        if (auto* loser = entry(game.Loser))
          CreditBenchmark(*loser, game.LoseScore, game.WinScore, -1);
      } else {
        if (auto* home = entry(game.HomeTeam))
          CreditBenchmark(*home, game.HomeScore, game.AwayScore, 0);
        if (auto* away = entry(game.AwayTeam))
          CreditBenchmark(*away, game.AwayScore, game.HomeScore, 0);
      }
    }
  }
  // Each team joins the division its number maps to. Its Pct can be set right away, since AddTo
  // reads only the counts.
  for (int t = 1; t <= kTeams; ++t) {
    AnalyzerRecord& team = bench.Teams[static_cast<std::size_t>(t)];
    AddTo(bench.Divisions[static_cast<std::size_t>(DivisionEntry(t))], team);
    SetPct(team);
  }
  SumConferences(bench.Divisions, bench.Conferences);
  for (auto& division : bench.Divisions) SetPct(division);
  for (auto& conference : bench.Conferences) SetPct(conference);
  return bench;
}

// Team percentages and changes are written into `teams` in place, keyed by entry index, so the
// ranking can only run after this call.
AnalyzerTotals CalcAnalyzerTotals(AnalyzerTeams& teams, const RegularSeasonBenchmark& regular,
                                  AnalyzerBenchmark benchmark, float minChange, float maxChange,
                                  const TeamTable& locations) {
  AnalyzerTotals totals;
  for (int t = 1; t <= kTeams; ++t)
    AddTo(totals.Divisions[static_cast<std::size_t>(DivisionEntry(t))],
          teams[static_cast<std::size_t>(t)]);
  SumConferences(totals.Divisions, totals.Conferences);
  for (int t = 1; t <= kTeams; ++t) SetPct(teams[static_cast<std::size_t>(t)]);
  for (auto& division : totals.Divisions) SetPct(division);
  for (auto& conference : totals.Conferences) SetPct(conference);

  const auto conferenceOf = [](int divisionEntry) { return divisionEntry < 3 ? kNfc : kAfc; };
  switch (benchmark) {
    case AnalyzerBenchmark::RegularSeason:
      for (int t = 1; t <= kTeams; ++t) {
        auto& team = teams[static_cast<std::size_t>(t)];
        team.PctChange = team.Pct - regular.Teams[static_cast<std::size_t>(t)].Pct;
      }
      for (std::size_t d = 0; d < totals.Divisions.size(); ++d)
        totals.Divisions[d].PctChange = totals.Divisions[d].Pct - regular.Divisions[d].Pct;
      for (std::size_t c = 0; c < 2; ++c)
        totals.Conferences[c].PctChange = totals.Conferences[c].Pct - regular.Conferences[c].Pct;
      break;
    // Each team and division is measured against its own conference's category percentage. E.g. a
    // team at 60.0 in a conference at 52.5 gets +7.5. Conferences get 0.
    case AnalyzerBenchmark::ConferenceHC:
      for (int t = 1; t <= kTeams; ++t) {
        auto& team = teams[static_cast<std::size_t>(t)];
        team.PctChange =
            team.Pct -
            totals.Conferences[static_cast<std::size_t>(conferenceOf(DivisionEntry(t)))].Pct;
      }
      for (std::size_t d = 0; d < totals.Divisions.size(); ++d)
        totals.Divisions[d].PctChange =
            totals.Divisions[d].Pct -
            totals.Conferences[static_cast<std::size_t>(conferenceOf(static_cast<int>(d)))].Pct;
      for (auto& conference : totals.Conferences) conference.PctChange = 0;
      break;
    // The league figure comes from the summed counts, not from the mean of the two percentages.
    // AFC 30-20 and NFC 10-20 give 40 of 80, which is 50.0, where the mean would be 46.7.
    case AnalyzerBenchmark::LeagueHC: {
      const AnalyzerRecord& afc = totals.Conferences[kAfc];
      const AnalyzerRecord& nfc = totals.Conferences[kNfc];
      totals.LeaguePct =
          WinningPct(afc.Wins + nfc.Wins, afc.Losses + nfc.Losses, afc.Ties + nfc.Ties);
      for (int t = 1; t <= kTeams; ++t) {
        auto& team = teams[static_cast<std::size_t>(t)];
        team.PctChange = team.Pct - totals.LeaguePct;
      }
      for (auto& division : totals.Divisions) division.PctChange = division.Pct - totals.LeaguePct;
      for (auto& conference : totals.Conferences)
        conference.PctChange = conference.Pct - totals.LeaguePct;
      break;
    }
  }

  // Both ends are included, so with min 5 and max 10 a change of exactly 5.0 is a hit. Names are
  // sorted in the shared name order, and the count goes first as text.
  std::vector<std::string> hitTeams;
  for (int t = 1; t <= kTeams; ++t) {
    const float change = teams[static_cast<std::size_t>(t)].PctChange;
    if (change >= minChange && change <= maxChange) hitTeams.push_back(TeamEntry(locations, t));
  }
  std::stable_sort(hitTeams.begin(), hitTeams.end(),
                   [](const std::string& a, const std::string& b) { return NameOrderLess(a, b); });
  totals.Hits.push_back(std::to_string(hitTeams.size()));
  totals.Hits.insert(totals.Hits.end(), hitTeams.begin(), hitTeams.end());
  return totals;
}

// Scans an optional sign, then digits, then a point with digits, and hands only that prefix to
// strtof. E.g. "-2.5x" stops at 4 and gives -2.5; ".5" gives 0.5; "5." keeps the point and gives
// 5; "." alone has no digit and gives 0.
float ReadChangeBox(const std::string& text) {
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t digitsStart = end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  bool digits = end > digitsStart;
  if (end < text.size() && text[end] == '.') {
    std::size_t after = end + 1;
    while (after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]))) ++after;
    if (after > end + 1) digits = true;
    if (digits) end = after;
  }
  if (!digits) return 0;
  return std::strtof(text.substr(0, end).c_str(), nullptr);
}

}  // namespace quarvell
