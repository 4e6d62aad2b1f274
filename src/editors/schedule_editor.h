#pragma once
// The schedule editor's model: the teams of every game slot, each chosen from a list of the
// team locations, and the conference and division codes that go with them.

#include <array>
#include <string>
#include <vector>

#include "data/team_tables.h"
#include "editors/season_editor.h"

namespace quarvell {

// One item of a team list: the location shown and the team number it stands for.
struct TeamListItem {
  std::string Text;
  int Team = 0;
};

// The items of every team list of the schedule: the locations of teams 0..30 (0 the blank
// that empties a slot) in the shared name order; equal texts keep team number order.
std::vector<TeamListItem> ScheduleTeamItems(const TeamTable& location);

// Team number 0..30 to its position in the items (every list holds the same items).
std::array<int, kTeams + 1> MakeTeamListIndex(const std::vector<TeamListItem>& items);

// The away and home team of a slot, as the two lists show them or as they were picked.
struct SlotTeams {
  int Away = 0;
  int Home = 0;
};
using ScheduleWeek = std::array<SlotTeams, kSlots>;

class ScheduleEditor : public SeasonEditor {
 public:
  explicit ScheduleEditor(const SeasonGames& games);

  // The teams the lists of a week show: a stored team number outside 1..30 shows as the
  // blank team 0.
  ScheduleWeek BuildWeek(int week) const;
  // Stores the picked teams of a week with their conference and division codes (a side left
  // blank keeps its codes), raising the changed flag when a team differs. A side that still
  // shows the blank for a team number outside 1..30 keeps that number.
  void TakeWeek(int week, const ScheduleWeek& picked);
  // The comparison of TakeWeek alone.
  void CheckWeek(int week, const ScheduleWeek& picked);

  static CloseQuestion Question();

 private:
  // The team a side stores when `picked` is chosen in its list.
  static int StoredTeam(int stored, int picked);
  bool Differs(int week, const ScheduleWeek& picked) const;
};

}  // namespace quarvell
