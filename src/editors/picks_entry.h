#pragma once
// Picks entry's model: the working copy of every player's season, the screen of the shown
// player and week (its game rows, the "Available" column and the Monday guess), how a
// player's week is shown and how the screen is taken back into the working copy.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "data/setting_choices.h"
#include "editors/picks_work.h"

namespace quarvell {

struct ProgramState;

// Which option of a game row is on. Unset: none of the three (a stored pick that names
// neither team of the game).
enum class PickChoice { Unset, Away, Home, None };

struct PickRowScreen {
  bool Visible = false;  // the slot holds a game
  std::string AwayCaption;
  std::string HomeCaption;
  PickChoice Choice = PickChoice::Unset;
  std::string ConfText;  // the confidence box (confidence pools only)
};

// What the window shows for the shown player and week.
struct PicksScreen {
  std::array<PickRowScreen, kSlots> Rows;
  std::array<bool, kSlots> Available{};  // lblNotUsed(v - 1) visible, v = 1..15
  std::string MondayText;                // txtMP, as the box shows it
  int GameCount = 0;
  int MinConfValue = 1;
  int MaxConfValue = 0;
};

// The captions of a game's two options: each team's location, one of them followed by the
// spread by the PSEntrys setting (" +" and the away credit on a home favourite, "+" and the
// home credit on an away favourite; none on equal credits).
struct GameCaptions {
  std::string Away;
  std::string Home;
};
GameCaptions PickCaptions(const GameRecord& game, SpreadEntry entry,
                          const std::array<std::string, 32>& teamLocation);

class PicksEntry {
 public:
  // The working copy of every player's picks; nothing shown yet.
  explicit PicksEntry(const ProgramState& state);

  // The pool ranks by confidence points: the confidence boxes and buttons take part.
  bool Confidence() const { return confidence_; }
  ConfidenceLimit Limit() const { return limit_; }
  const PicksScreen& Screen() const { return screen_; }
  PicksScreen& MutableScreen() { return screen_; }
  int ShownPlayer() const { return shownPlayer_; }
  bool PicksChanged() const { return picksChanged_; }
  void MarkChanged() { picksChanged_ = true; }
  const PicksWork& Work() const { return work_; }

  // The players in the shared name order: row r of the player list is player ListOrder()[r].
  const std::vector<int>& ListOrder() const { return listOrder_; }
  // The list row of a player (0 for a player not in the pool).
  int ListRowOf(int player) const;
  // The line of a list row: the stored 18-character name.
  const std::string& ListLine(int row) const;

  // Fills the screen with player p's week (1..21) from the working copy.
  void BuildPlayerWeek(int week, int player);
  // Takes the screen into the working copy of the shown player's week (1..21) and raises
  // PicksChanged when a pick, a confidence value (confidence pools) or the Monday guess
  // differs from what was shown. A Monday box the user has not edited (`mondayEdited`) that
  // still shows its stored guess (also one above 99, shown cut to two digits) keeps that
  // guess; an edited box's text is the guess entered, also one equal to what the box showed
  // (widgets/stored_value_box.h).
  void CommitPlayerWeek(int week, bool mondayEdited = false);

  // The user's changes to the screen.
  void SetChoice(int row, PickChoice choice);
  void SetConfText(int row, const std::string& text);
  void SetMondayText(const std::string& text);

  // OK's save: writes the pool with the working copy's picks (SavePool) and, once the file
  // is written, takes them into the pool of `state`, the state this entry was made on. A save
  // that fails changes nothing in memory.
  FileResult Save(ProgramState& state);

 private:
  const ProgramState& state_;
  bool confidence_;
  SpreadEntry entry_;
  ConfidenceLimit limit_;
  PicksWork work_;
  std::vector<int> listOrder_;
  std::vector<int> rowOfPlayer_;
  PicksScreen screen_;
  int shownPlayer_ = 0;
  bool picksChanged_ = false;
  // What the shown week held as shown, per slot, for the change test.
  std::array<std::uint8_t, kSlots> snapshotPicks_{};
  std::array<int, kSlots> snapshotConf_{};
  int snapshotTiebreaker_ = 0;
};

}  // namespace quarvell
