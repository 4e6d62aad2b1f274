/*
 * Holds the working copy of every player's picks and shows one player's week at a time.
 * BuildPlayerWeek fills screen_ from work_ and records snapshots of what it showed; the Set
 * methods change screen_; CommitPlayerWeek writes screen_ back into the record of shownPlayer_ and
 * compares it with those snapshots to raise picksChanged_. A commit therefore follows a build of
 * the same week, since it writes to the player and compares against the snapshots of the last
 * build. Save writes the file first and only then copies work_ into the pool.
 */
#include "editors/picks_entry.h"

#include <charconv>

#include "data/data_saves.h"
#include "data/name_order.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "editors/confidence_points.h"
#include "widgets/byte_box.h"
#include "widgets/stored_value_box.h"

namespace quarvell {
namespace {

// A credit as the shortest plain decimal text that reads back as the same single-precision
// value: 3, 3.5, 0.5, 10.
std::string CreditText(float credit) {
  char buffer[32];
  // With no format given, to_chars writes the shortest text that reads back as the same float, so
  // 3.5f gives "3.5" and 10.0f gives "10".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, credit).ptr;
  return std::string(buffer, end);
}

const std::string& Location(const std::array<std::string, 32>& teamLocation, int team) {
  // A number IsTeamNumber rejects gets an empty caption; the static string keeps the returned
  // reference valid after the call.
  static const std::string none;
  return IsTeamNumber(team) ? TeamEntry(teamLocation, team) : none;
}

// 0 stands for no value, so the box stays empty rather than showing "0".
std::string Digits(int value) { return value == 0 ? std::string{} : std::to_string(value); }

// The text the Monday box shows for a stored guess (a guess above 99 cut to its first two
// digits, as the box takes it).
std::string ShownGuess(int guess) { return ShownBoxText(ScoreBoxRule(), std::to_string(guess)); }

}  // namespace

GameCaptions PickCaptions(const GameRecord& game, SpreadEntry entry,
                          const std::array<std::string, 32>& teamLocation) {
  GameCaptions c{Location(teamLocation, game.AwayTeam), Location(teamLocation, game.HomeTeam)};
  const bool favorite = entry == SpreadEntry::Favorite;
  // Only the side with the smaller credit differs by entry: Home 0, Away 3.5 with a Favorite entry
  // appends " +3.5" to the home caption. Equal credits add nothing.
  if (game.HomeSpread < game.AwaySpread) {
    (favorite ? c.Home : c.Away) += " +" + CreditText(game.AwaySpread);
  } else if (game.AwaySpread < game.HomeSpread) {
    (favorite ? c.Away : c.Home) += "+" + CreditText(game.HomeSpread);
  }
  return c;
}

PicksEntry::PicksEntry(const ProgramState& state)
    : state_(state),
      confidence_(SortChoiceOf(state.PoolSort) == SortChoice::Confidence),
      entry_(SpreadEntryOf(state.PSEntrys)),
      limit_(ConfidenceLimitOf(state.MaxCPoints)),
      work_(MakePicksWork(state.PoolPlayers)) {
  std::vector<std::string> names;
  names.reserve(state.PoolPlayers.size());
  for (const PlayerRecord& p : state.PoolPlayers) names.push_back(p.Name);
  listOrder_ = OrderByName(names);
  // rowOfPlayer_ inverts listOrder_: for listOrder_ {2,0,1} it becomes {1,2,0}.
  rowOfPlayer_.assign(listOrder_.size(), 0);
  for (std::size_t r = 0; r < listOrder_.size(); ++r)
    rowOfPlayer_[static_cast<std::size_t>(listOrder_[r])] = static_cast<int>(r);
}

int PicksEntry::ListRowOf(int player) const {
  if (player < 0 || player >= static_cast<int>(rowOfPlayer_.size())) return 0;
  return rowOfPlayer_[static_cast<std::size_t>(player)];
}

const std::string& PicksEntry::ListLine(int row) const {
  return state_.PoolPlayers[static_cast<std::size_t>(listOrder_[static_cast<std::size_t>(row)])]
      .Name;
}

void PicksEntry::BuildPlayerWeek(int week, int player) {
  if (player < 0 || player >= static_cast<int>(work_.size())) return;
  const int w = week - 1;
  const PicksWorkRecord& work = work_[static_cast<std::size_t>(player)];
  // The count and every label are reset before the game rows mark their values used;
  // LimitAvailable then hides the labels outside the range for the new GameCount.
  screen_.GameCount = 0;
  screen_.Available.fill(true);
  for (int i = 0; i < kSlots; ++i) {
    PickRowScreen& row = screen_.Rows[static_cast<std::size_t>(i)];
    const GameRecord& game =
        state_.SeasonGames[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)];
    // Snapshots are zeroed for every slot, so a slot without a game compares as 0 against the 0
    // that CommitPlayerWeek stores there.
    snapshotPicks_[static_cast<std::size_t>(i)] = 0;
    snapshotConf_[static_cast<std::size_t>(i)] = 0;
    row.Visible = game.IsGame();
    if (!row.Visible) continue;
    ++screen_.GameCount;
    const int conf = work.ConfPts[w][i];
    if (confidence_) {
      row.ConfText = Digits(conf);
      if (conf >= 1 && conf <= kSlots)
        screen_.Available[static_cast<std::size_t>(conf - 1)] = false;
    }
    const GameCaptions captions = PickCaptions(game, entry_, state_.TeamLocation);
    row.AwayCaption = captions.Away;
    row.HomeCaption = captions.Home;
    const std::uint8_t pick = work.Picks[w][i];
    snapshotPicks_[static_cast<std::size_t>(i)] = pick;
    // The snapshot is read back from the shown text with BoxNumber, the same way CommitPlayerWeek
    // reads it, so a value that shows unchanged counts as unchanged.
    if (confidence_) snapshotConf_[static_cast<std::size_t>(i)] = BoxNumber(row.ConfText);
    if (pick == game.HomeTeam)
      row.Choice = PickChoice::Home;
    else if (pick == game.AwayTeam)
      row.Choice = PickChoice::Away;
    else if (pick == 0)
      row.Choice = PickChoice::None;
    else
      row.Choice = PickChoice::Unset;
  }
  // The box shows the cut guess, but the snapshot keeps the full stored value. CommitPlayerWeek
  // can then keep a guess such as 123, shown as "12", when the box is untouched.
  screen_.MondayText = ShownGuess(work.Tiebreaker[static_cast<std::size_t>(w)]);
  snapshotTiebreaker_ = work.Tiebreaker[static_cast<std::size_t>(w)];
  shownPlayer_ = player;
  LimitAvailable(screen_, limit_);
}

void PicksEntry::CommitPlayerWeek(int week, bool mondayEdited) {
  if (work_.empty()) return;
  const int w = week - 1;
  // Writes into the player of the last BuildPlayerWeek, not one passed in.
  PicksWorkRecord& work = work_[static_cast<std::size_t>(shownPlayer_)];
  bool changed = false;
  for (int i = 0; i < kSlots; ++i) {
    const PickRowScreen& row = screen_.Rows[static_cast<std::size_t>(i)];
    const GameRecord& game =
        state_.SeasonGames[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)];
    std::uint8_t pick = 0;
    int conf = 0;
    if (game.IsGame()) {
      switch (row.Choice) {
        case PickChoice::Away:
          pick = game.AwayTeam;
          break;
        case PickChoice::Home:
          pick = game.HomeTeam;
          break;
        case PickChoice::None:
          pick = 0;
          break;
        case PickChoice::Unset:
          pick = work.Picks[w][i];
          break;  // the stored byte stays
      }
      conf = BoxNumber(row.ConfText);
    }
    work.Picks[w][i] = pick;
    if (pick != snapshotPicks_[static_cast<std::size_t>(i)]) changed = true;
    // In a pool that does not rank by confidence, the stored points are left as they were and play
    // no part in the change test.
    if (confidence_) {
      work.ConfPts[w][i] = static_cast<std::uint8_t>(conf);
      if (conf != snapshotConf_[static_cast<std::size_t>(i)]) changed = true;
    }
  }
  const int guess = HeldValue(screen_.MondayText, ShownGuess(snapshotTiebreaker_), mondayEdited,
                              snapshotTiebreaker_, BoxNumber);
  work.Tiebreaker[static_cast<std::size_t>(w)] = static_cast<std::int16_t>(guess);
  if (guess != snapshotTiebreaker_) changed = true;
  // This only raises the flag; it is cleared once Save has written the file.
  if (changed) picksChanged_ = true;
}

void PicksEntry::SetChoice(int row, PickChoice choice) {
  screen_.Rows[static_cast<std::size_t>(row)].Choice = choice;
}

void PicksEntry::SetConfText(int row, const std::string& text) {
  screen_.Rows[static_cast<std::size_t>(row)].ConfText = text;
}

void PicksEntry::SetMondayText(const std::string& text) { screen_.MondayText = text; }

FileResult PicksEntry::Save(ProgramState& state) {
  const FileResult written = SavePool(state, state.PoolPlayers.size(),
                                      PoolWithPicks(state.PoolPlayers, work_, confidence_));
  // A failed write returns before ApplyPicks, so the pool and the flag stay as they were.
  if (!written) return written;
  ApplyPicks(state.PoolPlayers, work_, confidence_);
  picksChanged_ = false;
  return written;
}

}  // namespace quarvell
