#pragma once
// The scores editor's model: each game's two final scores, and the winner and loser with
// their scores derived from them.

#include "data/team_tables.h"
#include "editors/season_editor.h"

namespace quarvell {

class ScoresEditor : public SeasonEditor {
 public:
  explicit ScoresEditor(const SeasonGames& games);

  // The rows of a week: games shown with their locations and both scores in plain digits
  // (an unplayed game shows "0" and "0"); other slots hidden.
  EditorWeek BuildWeek(int week, const TeamTable& location) const;
  // Stores the scores of the week's games (an empty box reads 0) and derives the winner, the
  // loser and their scores (a tie, and 0 to 0, without winner or loser), raising the changed
  // flag when a score differs. A game whose boxes the user has not edited and still show its
  // stored scores (also a score above 99, shown cut to two digits) keeps its result byte for
  // byte; an edited box's text is the score entered, also one equal to what the box showed.
  void TakeWeek(int week, const WeekBoxes& boxes);
  void CheckWeek(int week, const WeekBoxes& boxes);

  static CloseQuestion Question();

 private:
  bool Differs(int week, const WeekBoxes& boxes) const;
};

}  // namespace quarvell
