/*
 * Keeps one week of a 10 by 10 score box: the owner of each box, the digit labels on the left and
 * top edges, the chosen game, and the box that wins it. Load resets every flag and calls
 * RecomputeWeek, which rebuilds the labels, the game, the box ids and the winner from settings_
 * and owners_ at Wi(). The edits set ownersChanged_ or settingsChanged_; Saved clears them for
 * each file that was settled, and UnsavedQuestion reads them.
 */
#include "sidepools/sports_box.h"

#include "data/text.h"

namespace quarvell {

int DigitLabelValue(const std::string& label) {
  // Only the first character counts: "7x" gives 7. An empty or non-digit label gives 0, so it
  // matches a score ending in 0.
  if (label.empty() || label[0] < '0' || label[0] > '9') return 0;
  return label[0] - '0';
}

SportsBox::SportsBox(const SeasonGames& games, const TeamTable& locations)
    : games_(games), locations_(locations) {
  // Every box of every week starts as UnwrittenBoxRecord until Load replaces owners_.
  for (BoxWeek& week : owners_) week.fill(UnwrittenBoxRecord());
}

void SportsBox::Load(const BoxSettings& settings, const std::vector<BoxPlayerRecord>& players,
                     const BoxOwners& owners, int currentWeek) {
  settings_ = settings;
  list_ = BoxPlayerList();
  list_.AddAll(players);
  owners_ = owners;
  winningBox_ = -1;
  gameScored_ = false;
  ownersChanged_ = settingsChanged_ = ownersSaved_ = false;
  // A current week outside 1..kBoxWeeks falls back to week 1. The week is stored zero-based.
  weekIndex_ = (currentWeek >= 1 && currentWeek <= kBoxWeeks ? currentWeek : 1) - 1;
  // The labels are emptied first because RecomputeBoxIds writes only boxes with a nonzero Id and
  // leaves the others untouched.
  EmptyBoxLabels();
  RecomputeWeek();
}

void SportsBox::RecomputeWeek() {
  gameIndex_ = GameNumberOf(settings_.GameNumbers[Wi()]) - 1;
  const std::string& left = settings_.LeftDigits[Wi()];
  const std::string& top = settings_.TopDigits[Wi()];
  for (std::size_t i = 0; i < 10; ++i) {
    // Each label holds one character; a stored string shorter than 10 leaves the remaining labels
    // empty.
    left_[i] = i < left.size() ? left.substr(i, 1) : std::string();
    top_[i] = i < top.size() ? top.substr(i, 1) : std::string();
  }
  // The order matters: RecomputeWinner reads game_ and the labels set above.
  RecomputeGame();
  RecomputeBoxIds();
  RecomputeWinner();
}

void SportsBox::RecomputeGame() {
  const GameRecord& g = games_[Wi()][static_cast<std::size_t>(gameIndex_)];
  game_.HomeTeam = TeamEntry(locations_, g.HomeTeam);
  game_.AwayTeam = TeamEntry(locations_, g.AwayTeam);
  game_.HomeScore = g.HomeScore;
  game_.AwayScore = g.AwayScore;
}

void SportsBox::RecomputeBoxIds() {
  const BoxWeek& week = owners_[Wi()];
  for (int b = 0; b < kBoxes; ++b)
    if (week[static_cast<std::size_t>(b)].Id != 0)
      boxLabels_[static_cast<std::size_t>(b)] =
          std::to_string(week[static_cast<std::size_t>(b)].Id);
}

void SportsBox::RecomputeWinner() {
  // A game at 0 to 0 counts as not scored and has no winning box.
  if (game_.AwayScore == 0 && game_.HomeScore == 0) {
    winner_.clear();
    gameScored_ = false;
    winningBox_ = -1;
    return;
  }
  gameScored_ = true;
  const int awayDigit = game_.AwayScore % 10;
  const int homeDigit = game_.HomeScore % 10;
  int row = 0;
  int column = 0;
  // The last matching label wins, and row or column stays 0 when nothing matches. For example,
  // away 17 and home 24 give digits 7 and 4; with labels 0..9 in order, that is row 7, column 4,
  // box 74.
  for (int i = 0; i < 10; ++i) {
    if (DigitLabelValue(left_[static_cast<std::size_t>(i)]) == awayDigit) row = i;
    if (DigitLabelValue(top_[static_cast<std::size_t>(i)]) == homeDigit) column = i;
  }
  winningBox_ = row * 10 + column;
  winner_ = OwnerName(winningBox_);
}

std::string SportsBox::OwnerName(int box) const {
  const BoxPlayerRecord& owner = owners_[Wi()][static_cast<std::size_t>(box)];
  // An unowned box gives an empty name.
  return owner.Owned() ? owner.ShownName() : std::string();
}

void SportsBox::StoreWeekDigits() {
  std::string left;
  std::string top;
  for (std::size_t i = 0; i < 10; ++i) {
    left += left_[i];
    top += top_[i];
  }
  settings_.LeftDigits[Wi()] = left;
  settings_.TopDigits[Wi()] = top;
}

void SportsBox::EmptyBoxLabels() {
  for (std::string& label : boxLabels_) label.clear();
}

void SportsBox::ClearWeekBoxes() {
  EmptyBoxLabels();
  // Only the boxes at Wi() are emptied; other weeks keep their owners.
  owners_[Wi()].fill(EmptiedBoxRecord());
}

void SportsBox::AssignBox(int box, int item) {
  const BoxListItem& it = list_.Item(item);
  boxLabels_[static_cast<std::size_t>(box)] = std::to_string(it.Id);
  owners_[Wi()][static_cast<std::size_t>(box)] = {it.Name(), it.Id};
}

void SportsBox::SetDigitLabel(bool top, int index, std::string text) {
  (top ? top_ : left_)[static_cast<std::size_t>(index)] = std::move(text);
}

bool SportsBox::StepWeek(int delta) {
  const int week = Week() + delta;
  if (week < 1 || week > kBoxWeeks) return false;
  EmptyBoxLabels();
  // The labels on screen belong to the old week, so they must be stored before weekIndex_ changes,
  // or they would land in the new week's settings.
  StoreWeekDigits();
  weekIndex_ = week - 1;
  RecomputeWeek();
  return true;
}

bool SportsBox::StepGame(int delta) {
  const int game = gameIndex_ + 1 + delta;
  if (game < 1 || game > kSlots) return false;
  NoteSettingsChanged();
  gameIndex_ = game - 1;
  // The game number is kept as text in settings_. The owners are unchanged, so the box ids need no
  // rebuild.
  settings_.GameNumbers[Wi()] = std::to_string(game);
  RecomputeGame();
  RecomputeWinner();
  return true;
}

bool SportsBox::TypeDigit(bool top, int index, const std::string& answer) {
  // Only a single digit character is accepted; "10" or "" returns false and changes nothing.
  if (answer.size() != 1 || answer[0] < '0' || answer[0] > '9') return false;
  SetDigitLabel(top, index, answer);
  NoteSettingsChanged();
  RecomputeWinner();
  return true;
}

void SportsBox::DropOnBox(int box, int item) {
  if (item < 0 || item >= list_.Count() || box < 0 || box >= kBoxes) return;
  // Dropping list item 0 empties the box instead of assigning a player.
  if (item == 0) {
    boxLabels_[static_cast<std::size_t>(box)].clear();
    owners_[Wi()][static_cast<std::size_t>(box)] = EmptiedBoxRecord();
  } else {
    AssignBox(box, item);
  }
  NoteOwnersChanged();
  // The digits and the score are unchanged, so winningBox_ stays; only the winner's name is
  // refreshed when the drop hits that box.
  if (box == winningBox_) winner_ = OwnerName(box);
}

void SportsBox::Clear() {
  NoteOwnersChanged();
  ClearWeekBoxes();
  // winningBox_ stays set, so a later drop on that box brings a winner name back.
  winner_.clear();
}

void SportsBox::Reset() {
  for (int i = 0; i < 10; ++i) {
    // With labels 0..9 in order on both edges, the winning box is the away digit times 10 plus the
    // home digit.
    top_[static_cast<std::size_t>(i)] = std::to_string(i);
    left_[static_cast<std::size_t>(i)] = std::to_string(i);
  }
  NoteOwnersChanged();
  NoteSettingsChanged();
  ClearWeekBoxes();
  RecomputeWinner();
}

void SportsBox::Saved(const FilesSave& save) {
  // ownersSaved_ is set only when the owners file was actually written; a settled file clears its
  // own change flag.
  if (save.Wrote(kBoxOwnersFile)) ownersSaved_ = true;
  if (save.Settled(kBoxOwnersFile)) ownersChanged_ = false;
  if (save.Settled(kSettingsFile)) settingsChanged_ = false;
}

const CloseQuestion* SportsBox::UnsavedQuestion() const {
  // Unsaved settings are asked about together with the owners unless the owners file was written
  // during this session; in that case the settings-only question is used.
  if (ownersChanged_ || (settingsChanged_ && !ownersSaved_)) return &kSportsBoxCloseQuestion;
  return settingsChanged_ ? &kSportsBoxSettingsQuestion : nullptr;
}

AddOutcome SportsBox::Add(const std::string& typedName, int& boxPlayers, const IssuedIds& issued) {
  const std::string name = BoxName(typedName);
  if (TrimBlanks(name).empty()) return AddOutcome::Blank;
  // The work is done on a copy, so the caller's issued set is unchanged. The new id must avoid
  // boxPlayers and every listed player's Id.
  IssuedIds ids = issued;
  ids.Hold(boxPlayers);
  for (int i = 0; i < list_.Count(); ++i) ids.Hold(list_.Item(i).Id);
  if (!ids.CanIssue()) return AddOutcome::Refused;
  // The new Id, one past ids.Last(), reaches the caller through boxPlayers.
  boxPlayers = ids.Last() + 1;
  list_.Add(name, static_cast<std::int16_t>(boxPlayers));
  return AddOutcome::Added;
}

}  // namespace quarvell
