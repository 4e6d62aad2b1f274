/*
 * Edits game scores week by week on the working copy held by SeasonEditor. CopyScoreFields names
 * the fields copied back on save: both scores, winning and losing scores, winner and loser.
 */
#include "core/scores_editor.h"

#include "core/byte_box.h"
#include "core/game_rules.h"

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

}  // namespace

ScoresEditor::ScoresEditor(const SeasonGames& games) : SeasonEditor(games, &CopyScoreFields) {}

EditorWeek ScoresEditor::ShowWeek(int week, const TeamTable& location) const {
  return GameRows(week, location, [](const GameRecord& game, EditorRow& row) {
    row.AwayText = std::to_string(game.AwayScore);
    row.HomeText = std::to_string(game.HomeScore);
  });
}

// Compares only slots holding a game. Box texts are parsed with ScoreOfText first, so any text
// that parses to the stored score is not a change.
bool ScoresEditor::Differs(int week, const WeekBoxes& boxes) const {
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const BoxTexts& texts = boxes[static_cast<std::size_t>(s)];
    if (ScoreOfText(texts.Home) != game.HomeScore || ScoreOfText(texts.Away) != game.AwayScore)
      return true;
  }
  return false;
}

void ScoresEditor::TakeWeek(int week, const WeekBoxes& boxes) {
  // Marks the change before entering scores, because Differs compares against the values about to
  // be replaced.
  if (Differs(week, boxes)) MarkChanged();
  for (int s = 0; s < kSlots; ++s) {
    GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const BoxTexts& texts = boxes[static_cast<std::size_t>(s)];
    EnterScore(game, ScoreOfText(texts.Home), ScoreOfText(texts.Away));
  }
}

// Only sets the change mark and stores nothing.
void ScoresEditor::CheckWeek(int week, const WeekBoxes& boxes) {
  if (Differs(week, boxes)) MarkChanged();
}

CloseQuestion ScoresEditor::Question() {
  return MakeCloseQuestion("Cancel NFL Scores", "The NFL Game Scores have been changed.");
}

}  // namespace quarvell
