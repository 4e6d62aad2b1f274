#pragma once
// One record of the analysts' categories and the fixed-width texts that show it.

#include <array>
#include <string>

#include "standings/grading.h"

namespace quarvell {

// The analysts' ways of crediting a graded pick to a team, a division or a set of teams.
enum class TallyCategory {
  Involving,       // "In Games Involving": the game's two deciding teams
  BettingOn,       // "When Betting On": the team picked
  BettingAgainst,  // "When Betting Against": Involving less BettingOn
};

// Counts are whole ints (a season can hold more than 255 of them); the points are single
// precision, as every pool figure.
struct AnalystTally {
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
  float Points = 0;  // all of a won pick's confidence points, half of a tied pick's
  float Pct = 0;     // 0 until a percentage pass sets it

  int Games() const { return Wins + Losses + Ties; }
  // One credit of a win, a loss or a tie carrying `points`.
  void Credit(PickGrade grade, float points);
  // The winning percentage of the counts (unchanged for a row without games).
  void CalcPct() { Pct = GetWinPct(Wins, Losses, Ties, Pct); }
};

// The record of a team's (or a division's) games when the player picked the other side:
// Involving less BettingOn, with its own percentage.
AnalystTally BettingAgainst(const AnalystTally& involving, const AnalystTally& bettingOn);

inline constexpr int kAnalystDivisions = 6;
// The division names by division index (division code - 1).
inline constexpr std::array<const char*, kAnalystDivisions> AnalystDivisionNames = {
    "NFC East", "NFC Central", "NFC West", "AFC East", "AFC Central", "AFC West"};

// A team or division row: the name trimmed, cut or padded to 13 columns; wins in 3, losses in
// 3 and ties in 2 columns; then the value "#0.0" after 4 - d blanks, d being the number of
// digits of its whole part. A value below 1000 ends in column 27 unless its rounding adds a
// digit; then the line is a column longer.
std::string FormatTallyRow(const std::string& name, const AnalystTally& tally, bool showPoints);

// A summary record: the games in 3 columns, wins in 6, losses in 4, ties in 2, then the value
// "#0.0" after 5 - d blanks.
std::string FormatSummaryLine(const AnalystTally& tally, bool showPoints);

// A line of a text report centred in 66 columns: (66 - its length) / 2 blanks before it, the
// odd half blank dropped (none for a line of 66 or more).
std::string CentredIn66(const std::string& text);

}  // namespace quarvell
