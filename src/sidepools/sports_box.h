#pragma once
// The sports box window's model: the 21 weeks' owners, digits and game numbers, the player
// list, and what the window shows of the week in sight (box labels, digit labels, the game,
// the winner). Every event of the window is one member here; the window shows the result.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/box_player_record.h"
#include "data/game_record.h"
#include "data/issued_ids.h"
#include "data/settings.h"
#include "data/team_tables.h"
#include "sidepools/box_player_list.h"
#include "sidepools/sports_box_files.h"
#include "widgets/close_question.h"

namespace quarvell {

// The game that decides the week, as the window shows it.
struct BoxGame {
  std::string HomeTeam;
  std::string AwayTeam;
  int HomeScore = 0;
  int AwayScore = 0;
};

// The input box of a typed digit and the box that refuses one.
inline constexpr const char* kDigitInputTitle = "Manually Randomize Digits";
inline constexpr const char* kDigitInputPrompt =
    "Enter a Digit From 0 to 9. Make sure that after\r\nafter you are finished randomizing the "
    "digits\r\nyou do not have duplications.";
inline constexpr const char* kDigitRefusalTitle = "Wake Up!";
inline constexpr const char* kDigitRefusalText = "You Need to Enter a Digit From 0 to 9.";
// The input box of Add, and its refusal once the last identifier has been issued.
inline constexpr const char* kAddInputTitle = "Add Player To Weekly Sports Box";
inline constexpr const char* kAddInputPrompt =
    "Enter the name of Player you wish to include in the Office Sports Box";
inline constexpr const char* kAddRefusalText =
    "No more players can be added: the last player identifier, 32767, has been issued.";
// The closing question, and the one when the boxes were saved but their digits and game
// numbers were not.
inline const CloseQuestion kSportsBoxCloseQuestion =
    MakeCloseQuestion("Cancel VuzaziVuz Entries", "The Sports Boxes have been changed.");
inline const CloseQuestion kSportsBoxSettingsQuestion = MakeCloseQuestion(
    "Cancel VuzaziVuz Entries",
    std::string("The Sports Boxes have been saved, but \"") + kSettingsFile + "\" has not.");

enum class AddOutcome { Added, Blank, Refused };

class SportsBox {
 public:
  SportsBox(const SeasonGames& games, const TeamTable& locations);

  // The window's load: the settings, players and owners read, the week shown.
  void Load(const BoxSettings& settings, const std::vector<BoxPlayerRecord>& players,
            const BoxOwners& owners, int currentWeek);

  int Week() const { return weekIndex_ + 1; }
  int WeekIndex() const { return weekIndex_; }
  int GameIndex() const { return gameIndex_; }
  const std::string& GameNumberText() const { return settings_.GameNumbers[Wi()]; }
  const BoxGame& Game() const { return game_; }
  const std::array<std::string, kBoxes>& BoxLabels() const { return boxLabels_; }
  const std::array<std::string, 10>& TopLabels() const { return top_; }
  const std::array<std::string, 10>& LeftLabels() const { return left_; }
  const std::string& Winner() const { return winner_; }
  bool GameScored() const { return gameScored_; }
  int WinningBox() const { return winningBox_; }
  // What OK saves has changed since the load or the last save that wrote it: the owners
  // ("SportBox.Dat"), or the week settings, digits and game numbers (the settings file). Every
  // change is noted by one of the two notes.
  bool BoxesChanged() const { return ownersChanged_ || settingsChanged_; }
  void NoteOwnersChanged() { ownersChanged_ = true; }
  void NoteSettingsChanged() { settingsChanged_ = true; }
  // What a save wrote is no longer a change; what it did not write still is.
  void Saved(const FilesSave& save);
  // The closing question about what is unsaved, or null when nothing is: once a save has
  // written the boxes, week settings alone left unsaved are asked about as such.
  const CloseQuestion* UnsavedQuestion() const;
  const BoxOwners& Owners() const { return owners_; }
  const BoxWeek& WeekOwners() const { return owners_[Wi()]; }
  const BoxSettings& Settings() const { return settings_; }
  const BoxPlayerList& List() const { return list_; }
  BoxPlayerList& List() { return list_; }

  // The window's internal operations.
  void RecomputeGame();
  void RecomputeBoxIds();
  void RecomputeWinner();
  void StoreWeekDigits();
  void ClearWeekBoxes();
  void EmptyBoxLabels();
  void AssignBox(int box, int item);
  bool BoxEmpty(int box) const { return boxLabels_[static_cast<std::size_t>(box)].empty(); }
  // A digit label, side by side: `top` the column labels, else the row labels.
  void SetDigitLabel(bool top, int index, std::string text);

  // The week spinner: false at a limit (the window beeps). The week left keeps its boxes
  // and digits in memory.
  bool StepWeek(int delta);
  // The game spinner: false at a limit.
  bool StepGame(int delta);
  // A typed digit: false (and nothing changes) unless it is one character 0 to 9.
  bool TypeDigit(bool top, int index, const std::string& answer);
  // A list item dropped on a box ("** Clear Box **" empties it).
  void DropOnBox(int box, int item);
  // Clear: the week's boxes emptied, the digits kept.
  void Clear();
  // Reset: the boxes emptied and the digits 0 to 9 in order.
  void Reset();
  // Add: the typed name (Windows-1252) as a new player with the next identifier, above the
  // counter `boxPlayers`, every identifier of the list and those `issued` (the pool and the
  // players file), as the player editor issues them; the counter takes the new identifier.
  // Refused past 32767 and while `issued` has a file's identifiers unknown.
  AddOutcome Add(const std::string& typedName, int& boxPlayers, const IssuedIds& issued);
  // OK and Yes: the digits shown stored; the settings to write.
  const BoxSettings& SettingsForSave() {
    StoreWeekDigits();
    return settings_;
  }

  // The owner name shown for a box: trimmed, empty without owner.
  std::string OwnerName(int box) const;

 private:
  std::size_t Wi() const { return static_cast<std::size_t>(weekIndex_); }
  void RecomputeWeek();

  const SeasonGames& games_;
  const TeamTable& locations_;
  BoxSettings settings_;
  BoxOwners owners_{};
  BoxPlayerList list_;
  int weekIndex_ = 0;
  int gameIndex_ = 14;
  BoxGame game_;
  std::array<std::string, kBoxes> boxLabels_{};
  std::array<std::string, 10> top_{};
  std::array<std::string, 10> left_{};
  std::string winner_;
  bool gameScored_ = false;
  int winningBox_ = -1;
  bool ownersChanged_ = false;
  bool settingsChanged_ = false;
  bool ownersSaved_ = false;  // a save since the load wrote "SportBox.Dat"
};

// The value a digit label counts as: its digit, or 0 when it holds none.
int DigitLabelValue(const std::string& label);

}  // namespace quarvell
