#pragma once
// What the NFL analyzer makes of a category's team records: the straight-up record of every
// team, division and conference over the same weeks (the "RS" column and the Regular Season
// benchmark), the category totals of the six divisions and two conferences, every winning
// percentage, each change against the chosen benchmark, and the hits.

#include <array>
#include <string>
#include <vector>

#include "analyzer/analyzer_records.h"
#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

// The `OpBM` options.
enum class AnalyzerBenchmark { RegularSeason, ConferenceHC, LeagueHC };

inline constexpr int kAnalyzerDivisions = 6;  // entry d: DivisionCode d + 1, NFC East first
inline constexpr int kAfc = 0;                // conference entries: AFC first, NFC second
inline constexpr int kNfc = 1;

// The straight-up records of every played game of the range.
struct RegularSeasonBenchmark {
  std::array<AnalyzerRecord, 32> Teams{};  // by team number, 1..30 used
  std::array<AnalyzerRecord, kAnalyzerDivisions> Divisions{};
  std::array<AnalyzerRecord, 2> Conferences{};
};

// The category's totals of the divisions and conferences.
struct AnalyzerTotals {
  std::array<AnalyzerRecord, kAnalyzerDivisions> Divisions{};
  std::array<AnalyzerRecord, 2> Conferences{};
  float LeaguePct = 0;
  // The hits box: the count as decimal text first, then the hit teams' locations in the
  // shared name order.
  std::vector<std::string> Hits;
};

// (Wins + Ties / 2) / (Wins + Losses + Ties) x 100, every step in single precision (the
// standings' GetWinPct divides in double, which moves some changes by a tenth); 0 with no game.
float WinningPct(int wins, int losses, int ties);

// Every played game of week indexes wkStart..wkEnd, slots 0..14: the winner a win, the loser
// a loss (their scores as points for and against), a tie a tie to both sides.
RegularSeasonBenchmark BuildRegSeasonBenchmark(const SeasonGames& games, int wkStart, int wkEnd);

// Reads `teams` in team-number order (before the ranking): sums the divisions and
// conferences, sets every percentage and change against `benchmark`, and lists the teams
// whose change lies within minChange..maxChange, both ends included.
AnalyzerTotals CalcAnalyzerTotals(AnalyzerTeams& teams, const RegularSeasonBenchmark& regular,
                                  AnalyzerBenchmark benchmark, float minChange, float maxChange,
                                  const TeamTable& locations);

// A change box's value: its leading number (sign, digits, decimal part) in single precision,
// 0 when the text starts with none ("" 0, "+" 0, "5-3" 5, "abc" 0). Not BoxNumber: a change
// may be negative or have a decimal part.
float ReadChangeBox(const std::string& text);

}  // namespace quarvell
