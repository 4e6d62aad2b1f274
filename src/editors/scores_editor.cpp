#include "editors/scores_editor.h"

#include "data/game_rules.h"
#include "widgets/byte_box.h"
#include "widgets/stored_value_box.h"

namespace quarvell {
namespace {

void CopyScoreFields(const GameRecord& from, GameRecord& to) {
  to.HomeScore = from.HomeScore;
  to.AwayScore = from.AwayScore;
  to.WinScore = from.WinScore;
  to.LoseScore = from.LoseScore;
  to.Winner = from.Winner;
  to.Loser = from.Loser;
}

// The text a box shows for a stored score (a score above 99 as far as the box takes it).
std::string ShownScore(int score) { return ShownBoxText(ScoreBoxRule(), std::to_string(score)); }

// Whether a box changes its stored score.
bool BoxChanges(const std::string& text, bool edited, int stored) {
  return ChangesStoredValue(text, ShownScore(stored), edited, stored, ScoreOfText);
}

// A box's score: the stored one, byte for byte, while the box keeps it.
int BoxValue(const std::string& text, bool edited, int stored) {
  return HeldValue(text, ShownScore(stored), edited, stored, ScoreOfText);
}

}  // namespace

ScoresEditor::ScoresEditor(const SeasonGames& games) : SeasonEditor(games, &CopyScoreFields) {}

EditorWeek ScoresEditor::BuildWeek(int week, const TeamTable& location) const {
  return GameRows(week, location, [](const GameRecord& game, EditorRow& row) {
    row.AwayText = ShownScore(game.AwayScore);
    row.HomeText = ShownScore(game.HomeScore);
  });
}

bool ScoresEditor::Differs(int week, const WeekBoxes& boxes) const {
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const BoxTexts& texts = boxes[static_cast<std::size_t>(s)];
    if (BoxChanges(texts.Home, texts.HomeEdited, game.HomeScore) ||
        BoxChanges(texts.Away, texts.AwayEdited, game.AwayScore))
      return true;
  }
  return false;
}

void ScoresEditor::TakeWeek(int week, const WeekBoxes& boxes) {
  if (Differs(week, boxes)) MarkChanged();
  for (int s = 0; s < kSlots; ++s) {
    GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const BoxTexts& texts = boxes[static_cast<std::size_t>(s)];
    // A game whose boxes still hold what it holds keeps every byte of its result.
    if (!BoxChanges(texts.Home, texts.HomeEdited, game.HomeScore) &&
        !BoxChanges(texts.Away, texts.AwayEdited, game.AwayScore))
      continue;
    EnterScore(game, BoxValue(texts.Home, texts.HomeEdited, game.HomeScore),
               BoxValue(texts.Away, texts.AwayEdited, game.AwayScore));
  }
}

void ScoresEditor::CheckWeek(int week, const WeekBoxes& boxes) {
  if (Differs(week, boxes)) MarkChanged();
}

CloseQuestion ScoresEditor::Question() {
  return MakeCloseQuestion("Cancel NFL Scores", "The NFL Game Scores have been changed.");
}

}  // namespace quarvell
