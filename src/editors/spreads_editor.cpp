/*
 * Builds the point spreads editor on SeasonEditor with a field copy limited to the two spread
 * credits. BoxValuesOfGame and StoreBoxValues translate between a game's credits and its two
 * boxes, under the PSEntrys mode fixed at construction. BuildWeek, Differs and TakeWeek all work
 * in box terms through them.
 */
#include "editors/spreads_editor.h"

#include "widgets/spread_mask.h"
#include "widgets/stored_value_box.h"

namespace quarvell {
namespace {

void CopySpreadFields(const GameRecord& from, GameRecord& to) {
  to.HomeSpread = from.HomeSpread;
  to.AwaySpread = from.AwaySpread;
}

bool BesideUnderdog(SpreadEntry entry) { return entry == SpreadEntry::Underdog; }

// The text a box shows for a stored spread (a value the box cannot give, such as 3.25, is
// shown as far as the box takes it).
std::string ShownSpread(float value) { return ShownBoxText(SpreadBoxRule(), SpreadText(value)); }

// Whether a box changes its stored spread.
bool BoxChanges(const std::string& text, bool edited, float stored) {
  return ChangesStoredValue(text, ShownSpread(stored), edited, stored, SpreadOfText);
}

// A box's spread: the stored one, byte for byte, while the box keeps it.
float BoxValue(const std::string& text, bool edited, float stored) {
  return HeldValue(text, ShownSpread(stored), edited, stored, SpreadOfText);
}

}  // namespace

// Under Favorite the boxes swap: a game with HomeSpread 3.5 and AwaySpread 0 shows 3.5 in the away
// box and 0 in the home box.
SpreadBoxValues BoxValuesOfGame(const GameRecord& game, SpreadEntry entry) {
  if (BesideUnderdog(entry)) return {game.AwaySpread, game.HomeSpread};
  return {game.HomeSpread, game.AwaySpread};
}

// This is the exact inverse of BoxValuesOfGame, so storing the boxes it built leaves both credits
// unchanged.
void StoreBoxValues(GameRecord& game, const SpreadBoxValues& boxes, SpreadEntry entry) {
  if (BesideUnderdog(entry)) {
    game.AwaySpread = boxes.Away;
    game.HomeSpread = boxes.Home;
  } else {
    game.HomeSpread = boxes.Away;
    game.AwaySpread = boxes.Home;
  }
}

std::string SpreadsEntryLabel(SpreadEntry entry) {
  return BesideUnderdog(entry) ? " Place Point Spreads Next to Underdog "
                               : " Place Point Spreads Next to Favorite ";
}

// The entry mode is read only here, so an open editor keeps the mode it was built with.
SpreadsEditor::SpreadsEditor(const SeasonGames& games, const std::string& psEntrys)
    : SeasonEditor(games, &CopySpreadFields), entry_(SpreadEntryOf(psEntrys)) {}

EditorWeek SpreadsEditor::BuildWeek(int week, const TeamTable& location) const {
  return GameRows(week, location, [this](const GameRecord& game, EditorRow& row) {
    const SpreadBoxValues values = BoxValuesOfGame(game, entry_);
    row.AwayText = ShownSpread(values.Away);
    row.HomeText = ShownSpread(values.Home);
  });
}

bool SpreadsEditor::Differs(int week, const WeekBoxes& boxes) const {
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const BoxTexts& texts = boxes[static_cast<std::size_t>(s)];
    // Stored credits are mapped to box order first, so each box's text is compared with the credit
    // that box showed.
    const SpreadBoxValues stored = BoxValuesOfGame(game, entry_);
    if (BoxChanges(texts.Away, texts.AwayEdited, stored.Away) ||
        BoxChanges(texts.Home, texts.HomeEdited, stored.Home))
      return true;
  }
  return false;
}

void SpreadsEditor::TakeWeek(int week, const WeekBoxes& boxes) {
  if (Differs(week, boxes)) MarkChanged();
  for (int s = 0; s < kSlots; ++s) {
    GameRecord& game = Game(week, s);
    if (!game.IsGame()) continue;
    const BoxTexts& texts = boxes[static_cast<std::size_t>(s)];
    // Every game is stored again, but BoxValue returns the stored credit for a box that still
    // keeps it, so an untouched game keeps its bytes.
    const SpreadBoxValues stored = BoxValuesOfGame(game, entry_);
    StoreBoxValues(game,
                   {BoxValue(texts.Away, texts.AwayEdited, stored.Away),
                    BoxValue(texts.Home, texts.HomeEdited, stored.Home)},
                   entry_);
  }
}

void SpreadsEditor::CheckWeek(int week, const WeekBoxes& boxes) {
  if (Differs(week, boxes)) MarkChanged();
}

CloseQuestion SpreadsEditor::Question() {
  return MakeCloseQuestion("Cancel Point Spreads", "The NFL Point Spreads have been changed.");
}

}  // namespace quarvell
