#pragma once
// A program state for the pick-sheet tests: the built-in team tables and the five games of the
// sheets' worked example in week 6 (the last one the Monday-night game).

#include <string>

#include "data/program_state.h"
#include "data/team_tables.h"
#include "sheets/pick_sheet.h"
#include "support/season_builder.h"

namespace quarvell::test {

enum Team { Ari = 1, Buf = 4, Chi = 6, Dal = 8, Den = 9, Gb = 11, Mia = 16, NyJ = 21, Sea = 27 };

inline ProgramState SheetState() {
  ProgramState state;
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  auto& week6 = state.SeasonGames[5];
  week6[0] = ScheduledGame(Dal, Ari, 0, 3.5f);  // a home favourite
  week6[2] = ScheduledGame(Mia, NyJ, 0, 0);     // pick 'em: the away team first
  week6[3] = ScheduledGame(Den, Sea, 0, 10.5f);
  week6[7] = ScheduledGame(Buf, Mia, 2.5f, 0);  // an away favourite
  week6[14] = ScheduledGame(Gb, Chi, 7, 0);     // Monday night
  state.CurrentWeek = 6;
  return state;
}

// The sheet an OK prepares for week 6 with the city names.
inline PickSheet SheetOfWeek(const ProgramState& state, bool favUnd = true, int week = 6) {
  PickSheet sheet;
  sheet.Week = week;
  sheet.WeekText = std::to_string(week);
  sheet.FavUnd = favUnd;
  sheet.SheetTeamNames = state.TeamLocation;
  sheet.SheetTeamAbbrs = state.TeamCityAbr;
  return sheet;
}

}  // namespace quarvell::test
