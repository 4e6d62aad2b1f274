/*
 * Turns the stored season into the rows every sheet layout prints. ListSheetGames fixes each
 * game's order, capitals flag and points texts once, and FirstName and SecondName read those flags
 * later to give each side's name in the right case.
 */
#include "sheets/sheet_games.h"

#include <cmath>

#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {

std::vector<SheetGame> ListSheetGames(const SeasonGames& games, int week, bool favUnd) {
  std::vector<SheetGame> listed;
  // A week of 0 or below, or one past the stored weeks, gives an empty list instead of an
  // out-of-range index.
  if (week < 1 || week > static_cast<int>(games.size())) return listed;
  const auto& slots = games[static_cast<std::size_t>(week - 1)];
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& g = slots[static_cast<std::size_t>(s)];
    if (!g.IsGame()) continue;
    SheetGame game;
    game.Slot = s;
    // Equal spreads keep the away team first. For example, away 3.5 against home -3.5 puts the
    // home team first and shows 3.5.
    const bool homeFirst = favUnd && g.AwaySpread > g.HomeSpread;
    game.FirstIsHome = homeFirst;
    game.FirstTeam = homeFirst ? g.HomeTeam : g.AwayTeam;
    game.SecondTeam = homeFirst ? g.AwayTeam : g.HomeTeam;
    if (favUnd) {
      const float points = homeFirst ? g.AwaySpread : g.HomeSpread;
      game.Capitals = true;
      game.Points = FormatNumber(points, "#0.0");
      // The whole part of the same value is kept so the printers can end it on one x and line up
      // the decimal points.
      game.PointsWhole = WholePartText(points);
    }
    listed.push_back(game);
  }
  return listed;
}

std::string SheetTeamName(const TeamTable& table, int team, bool capitals) {
  const std::string& name = TeamEntry(table, team);
  return capitals ? UpperCase(name) : name;
}

std::string FirstName(const SheetGame& game, const TeamTable& table) {
  return SheetTeamName(table, game.FirstTeam, game.Capitals && game.FirstIsHome);
}

std::string SecondName(const SheetGame& game, const TeamTable& table) {
  return SheetTeamName(table, game.SecondTeam, game.Capitals && !game.FirstIsHome);
}

std::string TiebreakerText(MondayMeasure measure) {
  return measure == MondayMeasure::WinningMargin ? "Mon. Winning Margin: _______"
                                                 : "Mon. Total Points: _______";
}

std::string WholePartText(double value) {
  // std::trunc cuts toward zero before the cast: 3.5 gives "3", -2.5 gives "-2", and any value
  // between -1 and 0 gives "0" without its sign.
  return std::to_string(static_cast<long>(std::trunc(value)));
}

}  // namespace quarvell
