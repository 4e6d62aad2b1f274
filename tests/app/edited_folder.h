#pragma once
// A program folder with something in every data file an editor saves, loaded as the program
// loads it, with every window registered. Its files hold stored values that the editors' boxes
// cannot show as they are: a Monday guess of 150 and a confidence value of 200 (Delta's week
// 6), a pick of a team that is in neither side of its game (Delta's week 6, game 3), a score of
// 120 (week 6, game 1), a spread of 3.25 (week 6, game 2), the team byte 40 (week 6, game
// 14's away side), a player name with leading blanks ("  Lead"), a location of 16 characters
// (team 1) and a digital pool player on the team byte 45 ("Odd Team").

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/window_test.h"

namespace quarvell::test {

inline constexpr int kEditedWeek = 6;

// The steps of the parts, one part after another.
inline std::vector<Step> Joined(std::vector<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}
inline constexpr int kEditedWeekIndex = kEditedWeek - 1;

class EditedFolder : public WindowSetup {
 public:
  // `extraPlayers` more players ("Player 0001", ...) make the pool file longer than one piece
  // of its writes.
  explicit EditedFolder(int extraPlayers = 0);

  // The bytes of every file of the program folder, by name.
  std::map<std::string, std::string> Files() const;
  // What the program holds of the data the editors change: the season, the pool, the team
  // tables and the settings values.
  std::string Memory() const;
  // The index in the pool of the player of that trimmed name, or -1.
  int PlayerIndex(const std::string& name) const;
};

}  // namespace quarvell::test
