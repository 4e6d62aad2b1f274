#pragma once
// The pool options dialog's model: the state of its option groups and check boxes, the
// interlocks between them, the change test and the nine settings that OK writes.
//
// A group's choice is its option's index, or kNoChoice when the group shows no option chosen
// (the interlocks can clear an option and leave its group empty).

#include <optional>
#include <string>
#include <vector>

#include "data/settings.h"

namespace quarvell {

inline constexpr int kNoChoice = -1;

// What the dialog's controls show.
struct PoolOptionsControls {
  bool ckPS = false;           // "Use Point Spreads in Quarvell"
  int PSEntry = kNoChoice;     // 0 OpFav "Favorite Gets Points", 1 OpUnd "Underdog Gets Points"
  int OpCPts = kNoChoice;      // 0 "15 Down To XX", 1 "1 To MaxGames"
  int OpSort = kNoChoice;      // 0 "Winning Pct.", 1 "Total Wins", 2 "Confidence Points"
  int OpTb = kNoChoice;        // 0 "Total Points", 1 "Winning Margin"
  int OpTBMethod = kNoChoice;  // 0 Monday game, 1 wins, 2 win pct, 3 no tiebreakers
  bool ckMondayAlso = false;   // "Use Monday Nite Tiebreaker "
  std::string txtTitle;        // the pool title as shown (Windows-1252)
  int OpWBack = kNoChoice;     // 0 dark background, 1 light background

  friend bool operator==(const PoolOptionsControls&, const PoolOptionsControls&) = default;
};

inline constexpr int kOpFav = 0;
inline constexpr int kOpUnd = 1;
inline constexpr int kTBMonday = 0;
inline constexpr int kTBNone = 3;
inline constexpr int kMeasureNone = 2;  // the Monday measure index when neither is chosen
inline constexpr int kTitleTypedLength = 30;

class PoolOptions {
 public:
  // The load: the controls set from the settings values in the load's order, each option
  // chosen running its interlocks; then the load state is remembered.
  explicit PoolOptions(const SettingsValues& values);

  const PoolOptionsControls& Controls() const { return controls_; }
  bool OptionsChanged() const { return optionsChanged_; }

  // The user's choices (and the load's): each runs the option's interlocks.
  void ChooseWebBack(int index);
  void SetPointSpreads(bool checked);
  void ChoosePSEntry(int index);
  void ChooseConfidence(int index);
  void ChooseSort(int index);
  void ChooseTBMethod(int index);
  void ChooseMondayMeasure(int index);
  // The Monday box checked or unchecked, by the user or by an interlock: its handler runs.
  void SetMondayAlso(bool checked);
  void SetTitle(const std::string& title);

  // OK: nothing when the Monday box is checked without a measure ("Missing Data"; the
  // dialog stays open). Otherwise the settings to write, in the order they are written:
  // empty when nothing changed.
  struct OkOutcome {
    bool MissingData = false;
    std::vector<SettingEntry> Writes;
  };
  OkOutcome Ok();
  // The nine values OK writes, as the controls give them.
  std::vector<SettingEntry> SettingsFromControls() const;
  // OK has written the settings (or had nothing to write): the dialog closes without asking.
  void Closed() { optionsOpen_ = false; }

  // Whether closing otherwise asks the save question: the change test without the title.
  bool CloseAsks();

 private:
  // The change test of OK (with the title) and of closing (without).
  bool Changed(bool withTitle) const;

  struct LoadState {
    bool PointSpreads = false;
    int MeasureIndex = kMeasureNone;
    bool LightBack = false;
    bool Favorite = false;
    int SortIndex = 2;
    bool FifteenDown = false;
    int TBIndex = kTBNone;
    bool MondayAlso = false;
  };

  PoolOptionsControls controls_;
  std::string webTitle_;  // the title at load, for the title's comparison
  LoadState loaded_;
  int currentTB_ = kTBNone;
  int currentMeasure_ = kMeasureNone;
  bool optionsOpen_ = true;
  bool optionsChanged_ = false;
};

// The values the dialog's settings entries give the program (only the nine keys it writes).
void ApplyPoolOptions(const std::vector<SettingEntry>& writes, SettingsValues& values);

}  // namespace quarvell
