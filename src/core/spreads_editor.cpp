/*
 * Edits point spreads week by week. With psEntrys "Underdog", the away box holds AwaySpread and
 * the home box HomeSpread; any other value swaps the two. BoxValuesOfGame and StoreBoxValues undo
 * each other under the same setting.
 */
#include "core/spreads_editor.h"

#include "core/spread_mask.h"

namespace quarvell {
namespace {

void CopySpreadFields(const GameRecord& from, GameRecord& to) {
  to.HomeSpread = from.HomeSpread;
  to.AwaySpread = from.AwaySpread;
}

// Only the exact text "Underdog" selects the unswapped layout.
bool BesideUnderdog(const std::string& psEntrys) { return psEntrys == "Underdog"; }

SpreadBoxValues ValuesOfBoxes(const BoxTexts& texts) {
  return {SpreadOfText(texts.Away), SpreadOfText(texts.Home)};
}

}  // namespace

SpreadBoxValues BoxValuesOfGame(const GameRecord& game, const std::string& psEntrys) {
  if (BesideUnderdog(psEntrys)) return {game.AwaySpread, game.HomeSpread};
  return {game.HomeSpread, game.AwaySpread};
}

// For example, under "Favorite", away box 3 and home box 0 store HomeSpread 3 and AwaySpread 0.
void StoreBoxValues(GameRecord& game, const SpreadBoxValues& boxes, const std::string& psEntrys) {
  if (BesideUnderdog(psEntrys)) {
    game.AwaySpread = boxes.Away;
    game.HomeSpread = boxes.Home;
  } else {
    game.HomeSpread = boxes.Away;
    game.AwaySpread = boxes.Home;
  }
}

std::string SpreadsEntryLabel(const std::string& psEntrys) {
  return BesideUnderdog(psEntrys) ? " Place Point Spreads Next to Underdog "
                                  : " Place Point Spreads Next to Favorite ";
}

SpreadsEditor::SpreadsEditor(const SeasonGames& games, std::string psEntrys)
    : SeasonEditor(games, &CopySpreadFields), psEntrys_(std::move(psEntrys)) {}

EditorWeek SpreadsEditor::ShowWeek(int week, const TeamTable& location) const {
  return GameRows(week, location, [this](const GameRecord& game, EditorRow& row) {
    const SpreadBoxValues values = BoxValuesOfGame(game, psEntrys_);
    row.AwayText = SpreadText(values.Away);
    row.HomeText = SpreadText(values.Home);
  });
}

// Maps the stored spreads to their boxes before comparing, so the result does not depend on the
// setting.
bool SpreadsEditor::Differs(int week, const WeekBoxes& boxes) const {
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const SpreadBoxValues shown = ValuesOfBoxes(boxes[static_cast<std::size_t>(s)]);
    const SpreadBoxValues stored = BoxValuesOfGame(game, psEntrys_);
    if (shown.Away != stored.Away || shown.Home != stored.Home) return true;
  }
  return false;
}

void SpreadsEditor::TakeWeek(int week, const WeekBoxes& boxes) {
  // Marks the change before storing, because Differs reads the stored values.
  if (Differs(week, boxes)) MarkChanged();
  for (int s = 0; s < kSlots; ++s) {
    GameRecord& game = Game(week, s);
    if (game.IsGame())
      StoreBoxValues(game, ValuesOfBoxes(boxes[static_cast<std::size_t>(s)]), psEntrys_);
  }
}

void SpreadsEditor::CheckWeek(int week, const WeekBoxes& boxes) {
  if (Differs(week, boxes)) MarkChanged();
}

CloseQuestion SpreadsEditor::Question() {
  return MakeCloseQuestion("Cancel Point Spreads", "The NFL Point Spreads have been changed.");
}

}  // namespace quarvell
