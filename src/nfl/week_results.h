#pragma once
// The weekly NFL results: one row per game slot of a week, a two-sided score board whose left
// side is the home team only when it won, the home team in capitals and the underdog marked
// with its credit; and the report text the text file, clipboard and web page carry.

#include <array>
#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"

namespace quarvell {

// The four texts of one slot's row, exactly as the window's labels show them.
struct WeekResultRow {
  std::string LeftTeam;    // lblWonT: the first-listed team, a left underdog's mark before it
  std::string RightTeam;   // lblLostT: the other team, a right underdog's mark after it
  std::string LeftScore;   // lblWon: WinScore
  std::string RightScore;  // lblLost: LoseScore
  bool Shown = false;      // the slot holds a game (both team numbers set)

  friend bool operator==(const WeekResultRow&, const WeekResultRow&) = default;
};

// Slots 0..14; slot 14 is the Monday-night game.
using WeekResultRows = std::array<WeekResultRow, kSlots>;

// Which team stands on which side of a game's line: the home team on the left only when its
// score is the greater; otherwise (away win, tie, not yet played) the away team.
struct GameSides {
  bool HomeLeft = false;
  int LeftTeam = 0;
  int RightTeam = 0;
  int LeftScore = 0;  // each side's own score
  int RightScore = 0;
  float LeftCredit = 0;  // each side's own credited points
  float RightCredit = 0;
};
GameSides SidesOf(const GameRecord& game);

// A team's location as a side of a result line: in capitals for the home team; a blank name
// for a team number outside 1..30.
std::string SideName(const TeamTable& location, int team, bool home);

// A credit in its shortest decimal form: 3, 3.5, 10, 13.5.
std::string CreditText(float credit);

// The rows of week 1..21 (another week gives empty rows). A slot without a game has an empty
// row that is not shown. The side credited with more points carries "+" and its credit, in
// front of a left name ("+3 ARIZONA") or after a right name ("Miami +3.5"); equal credits
// mark neither side.
WeekResultRows MakeWeekResultRows(const SeasonGames& games, const TeamTable& location, int week);

// The report text, lines joined by CR LF and no line end after the last: the heading with
// `week` in plain digits, an empty line, one line per shown row (the Monday game after an
// empty line, "Monday Nite Game" and an empty line), two empty lines and the note on capitals.
std::string BuildResultsText(const WeekResultRows& rows, int week);

}  // namespace quarvell
