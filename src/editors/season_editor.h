#pragma once
// What the schedule, point spreads and scores editors share: a working copy of the season in
// which the editor changes only its own fields of each game, the flag that something was
// changed, the flag that the shown week still has to be compared when the window closes, the
// copy back on OK and the save of the current season.

#include <array>
#include <string>

#include "data/game_record.h"
#include "data/load_result.h"
#include "data/team_tables.h"
#include "platform/safe_file.h"
#include "widgets/close_question.h"

namespace quarvell {

struct ProgramState;

// A row of the spreads and scores editors: a game slot's two team names and two boxes. A slot
// that is not a game (a team number 0) is hidden.
struct EditorRow {
  bool Shown = false;
  std::string AwayLocation;
  std::string HomeLocation;
  std::string AwayText;  // the box beside the away team
  std::string HomeText;  // the box beside the home team
};
using EditorWeek = std::array<EditorRow, kSlots>;

// The texts of a week's boxes as the user left them, and whether the user edited each box
// since the week was shown: an edited box's text is the user's entry, also one equal to what
// the box showed (widgets/stored_value_box.h).
struct BoxTexts {
  std::string Away;
  std::string Home;
  bool AwayEdited = false;
  bool HomeEdited = false;
};
using WeekBoxes = std::array<BoxTexts, kSlots>;

class SeasonEditor {
 public:
  // Copies the fields of a game that an editor owns, and no other.
  using FieldCopy = void (*)(const GameRecord& from, GameRecord& to);

  // The working copy is filled from `games` (the load).
  SeasonEditor(const SeasonGames& games, FieldCopy ownFields)
      : work_(games), ownFields_(ownFields) {}

  // A game of the working copy: week 1..21, slot index 0..14.
  GameRecord& Game(int week, int slot) { return work_[WeekIndex(week)][SlotIndex(slot)]; }
  const GameRecord& Game(int week, int slot) const {
    return work_[WeekIndex(week)][SlotIndex(slot)];
  }

  bool Changed() const { return changed_; }
  // Whether the week on screen has still to be compared when the window closes (until OK).
  bool CompareOnClose() const { return compareOnClose_; }

  // The editor's fields of weeks 1..21, slots 1..15 copied into `games`; nothing else of a
  // game is touched.
  void CopyBack(SeasonGames& games) const;

  // OK has copied back and saved: both flags are cleared.
  void Saved() { changed_ = compareOnClose_ = false; }

 protected:
  void MarkChanged() { changed_ = true; }

  // The rows of a week: each game shown with its teams' locations and the texts its boxes
  // show (`boxTexts` fills them from the game); a slot that is not a game hidden.
  template <class BoxTextsOf>
  EditorWeek GameRows(int week, const TeamTable& location, BoxTextsOf boxTexts) const {
    EditorWeek rows{};
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& game = Game(week, s);
      EditorRow& row = rows[static_cast<std::size_t>(s)];
      row.Shown = game.IsGame();
      if (!row.Shown) continue;
      row.AwayLocation = TeamEntry(location, game.AwayTeam);
      row.HomeLocation = TeamEntry(location, game.HomeTeam);
      boxTexts(game, row);
    }
    return rows;
  }

 private:
  static std::size_t WeekIndex(int week);
  static std::size_t SlotIndex(int slot);

  SeasonGames work_;
  FieldCopy ownFields_;
  bool changed_ = false;
  bool compareOnClose_ = true;
};

// OK's copy and save: the editor's fields go into a copy of the program's season, which is
// saved to "1997.NFL" while the current season is open (a past season keeps the change in
// memory only), and the program takes the copy. A failed save leaves the program's season
// and the editor as they were.
FileResult SaveEditedSeason(ProgramState& state, SeasonEditor& editor);

// Reads the current season's file "1997.NFL" again into the program's season (a missing file
// is created empty and reads as an empty season). A file that cannot be read leaves the season
// in memory as it was and is protected from saves for the rest of the run; the result says
// what the read found.
LoadResult ReadCurrentSeasonAgain(ProgramState& state);

}  // namespace quarvell
