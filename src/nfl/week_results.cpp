/*
 * Builds the weekly results board as text. SidesOf decides which team of a game stands on the
 * left: the home team, but only when it won. SideName and CreditText turn team numbers and credits
 * into the texts shown. MakeWeekResultRows fills one row per slot of a week, and BuildResultsText
 * lays those rows out as the report text, ending each line with CR LF except the last.
 */
#include "nfl/week_results.h"

#include <vector>

#include "data/text.h"
#include "output/output_files.h"
#include "widgets/spread_mask.h"

namespace quarvell {

GameSides SidesOf(const GameRecord& game) {
  GameSides sides;
  // A tie or an unplayed game (both scores 0) makes this false, so the away team goes on the left.
  sides.HomeLeft = game.HomeScore > game.AwayScore;
  if (sides.HomeLeft) {
    sides.LeftTeam = game.HomeTeam;
    sides.LeftScore = game.HomeScore;
    sides.LeftCredit = game.HomeSpread;
    sides.RightTeam = game.AwayTeam;
    sides.RightScore = game.AwayScore;
    sides.RightCredit = game.AwaySpread;
  } else {
    sides.LeftTeam = game.AwayTeam;
    sides.LeftScore = game.AwayScore;
    sides.LeftCredit = game.AwaySpread;
    sides.RightTeam = game.HomeTeam;
    sides.RightScore = game.HomeScore;
    sides.RightCredit = game.HomeSpread;
  }
  return sides;
}

std::string SideName(const TeamTable& location, int team, bool home) {
  // A number that fails IsTeamNumber gives a blank name instead of a lookup in the table.
  const std::string name = IsTeamNumber(team) ? TeamEntry(location, team) : std::string();
  return home ? UpperCase(name) : name;
}

std::string CreditText(float credit) {
  std::string text = SpreadText(credit);
  // An empty SpreadText result is shown as "0", so a credit mark never reads as a bare "+".
  return text.empty() ? "0" : text;
}

WeekResultRows MakeWeekResultRows(const SeasonGames& games, const TeamTable& location, int week) {
  WeekResultRows rows{};
  // A week outside 1..kWeeks returns every row unshown, before any index into `games` is formed.
  if (week < 1 || week > kWeeks) return rows;
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& g = games[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(s)];
    if (!g.IsGame()) continue;
    WeekResultRow& row = rows[static_cast<std::size_t>(s)];
    const GameSides sides = SidesOf(g);
    row.Shown = true;
    row.LeftTeam = SideName(location, sides.LeftTeam, sides.HomeLeft);
    row.RightTeam = SideName(location, sides.RightTeam, !sides.HomeLeft);
    // Only the side credited with more points is marked. For example, a left credit of 3 against 0
    // gives "+3 ARIZONA". Equal credits mark neither side.
    if (sides.LeftCredit > sides.RightCredit)
      row.LeftTeam = "+" + CreditText(sides.LeftCredit) + " " + row.LeftTeam;
    else if (sides.RightCredit > sides.LeftCredit)
      row.RightTeam += " +" + CreditText(sides.RightCredit);
    // The scores come from WinScore and LoseScore, not from the sides' own scores.
    row.LeftScore = std::to_string(g.WinScore);
    row.RightScore = std::to_string(g.LoseScore);
  }
  return rows;
}

std::string BuildResultsText(const WeekResultRows& rows, int week) {
  std::vector<std::string> lines = {"               NFL  Results  Week " + std::to_string(week),
                                    ""};
  for (int s = 0; s < kSlots; ++s) {
    const WeekResultRow& row = rows[static_cast<std::size_t>(s)];
    if (!row.Shown) continue;
    // The Monday slot is preceded by an empty line, its heading and another empty line.
    if (s == kMondaySlot) {
      lines.emplace_back();
      lines.emplace_back("               Monday Nite Game");
      lines.emplace_back();
    }
    // The left name is right-aligned in 20 characters and the scores in 3 and 4. Then come two
    // blanks and the right name as it stands.
    lines.push_back(RightAlign(row.LeftTeam, 20) + RightAlign(row.LeftScore, 3) +
                    RightAlign(row.RightScore, 4) + "  " + row.RightTeam);
  }
  lines.emplace_back();
  lines.emplace_back();
  lines.emplace_back("              Home teams are in CAPS");
  return JoinLines(lines);
}

}  // namespace quarvell
