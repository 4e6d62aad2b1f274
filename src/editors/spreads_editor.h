#pragma once
// The point spreads editor's model: each game's two credits, entered as one number beside the
// underdog or beside the favourite as the pool option PSEntrys says.

#include <string>

#include "data/setting_choices.h"
#include "data/team_tables.h"
#include "editors/season_editor.h"

namespace quarvell {

// The two credits of a game as its boxes show them.
struct SpreadBoxValues {
  float Away = 0;  // the box beside the away team
  float Home = 0;  // the box beside the home team
};

// The box mapping: under "Underdog" each box holds its own team's credit; under any other
// value ("Favorite") the points its team gives, which is its opponent's credit. Either way a
// game is stored the same way.
SpreadBoxValues BoxValuesOfGame(const GameRecord& game, SpreadEntry entry);
void StoreBoxValues(GameRecord& game, const SpreadBoxValues& boxes, SpreadEntry entry);

// The label over the boxes.
std::string SpreadsEntryLabel(SpreadEntry entry);

class SpreadsEditor : public SeasonEditor {
 public:
  // `psEntrys` is the setting PSEntrys.
  SpreadsEditor(const SeasonGames& games, const std::string& psEntrys);
  SpreadEntry Entry() const { return entry_; }

  // The rows of a week: games shown with their locations and their credits by the box
  // mapping (0 as an empty box); other slots hidden.
  EditorWeek BuildWeek(int week, const TeamTable& location) const;
  // Stores the boxes of the week's games (an empty box, or one without a number, reads 0),
  // raising the changed flag when a value differs. A box the user has not edited that still
  // shows its stored value (also one it cannot show whole, such as 3.25 or NaN) keeps that
  // value byte for byte; an edited box's text is the value entered, also one equal to what the
  // box showed.
  void TakeWeek(int week, const WeekBoxes& boxes);
  void CheckWeek(int week, const WeekBoxes& boxes);

  static CloseQuestion Question();

 private:
  bool Differs(int week, const WeekBoxes& boxes) const;

  SpreadEntry entry_;
};

}  // namespace quarvell
