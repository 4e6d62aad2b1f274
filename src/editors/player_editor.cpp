#include "editors/player_editor.h"

#include <algorithm>

#include "data/data_saves.h"
#include "data/name_order.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "data/text.h"
#include "widgets/stored_value_box.h"

namespace quarvell {

PlayerEditor::PlayerEditor(const std::vector<PlayerRecord>& pool, int boxPlayers,
                           const IssuedIds& elsewhere)
    : pool_(pool),
      savedPoolSize_(static_cast<int>(pool.size())),
      boxPlayers_(boxPlayers),
      issued_(IssuedIds(elsewhere).Hold(boxPlayers).Hold(pool)),
      nextItem_(static_cast<int>(pool.size())) {
  std::vector<std::string> names;
  names.reserve(pool.size());
  for (const PlayerRecord& p : pool) names.push_back(p.Name);
  rows_.reserve(pool.size());
  for (int i : OrderByName(names)) {
    rows_.push_back({std::move(names[static_cast<std::size_t>(i)]), i});
    longest_ = std::max(longest_, rows_.back().Text.size());
  }
}

std::string PlayerEditor::LineAt(int row) const { return LeftAlign(Row(row).Text, longest_); }

std::string PlayerEditor::TrimmedName(int row) const { return TrimBlanks(Row(row).Text); }

int PlayerEditor::NewRowCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [this](const PlayerRow& r) {
    return r.ItemNumber >= savedPoolSize_;
  }));
}

bool PlayerEditor::CanAdd() const { return issued_.CanIssue(NewRowCount() + 1); }

int PlayerEditor::InsertRow(PlayerRow row) {
  // Rows are placed by the names the pool file will hold (a typed text cut or padded to 18
  // bytes), in the order that sorts the file's names when the editor opens, so that the file
  // read again lists its players as they were written. After the rows of an equal name, as a
  // sorted list box puts it.
  const std::string name = StoredName(row.Text);
  const auto at = std::upper_bound(rows_.begin(), rows_.end(), name,
                                   [](const std::string& stored, const PlayerRow& r) {
                                     return NameOrderLess(stored, StoredName(r.Text));
                                   });
  longest_ = std::max(longest_, row.Text.size());
  const auto inserted = rows_.insert(at, std::move(row));
  return static_cast<int>(inserted - rows_.begin());
}

std::optional<int> PlayerEditor::Add(const std::string& text) {
  if (!CanAdd()) return std::nullopt;
  playersChanged_ = true;
  return InsertRow({text, nextItem_++});
}

int PlayerEditor::Rename(int row, const std::string& text, const std::string& startingName,
                         bool edited) {
  // The name as the box showed it is no change, the row keeping its stored bytes, unless the
  // user typed it over a name the box could not show as stored (leading blanks).
  if (!HoldsEntry(text, startingName, edited) ||
      (text == startingName && StoredName(text) == StoredName(Row(row).Text)))
    return row;
  playersChanged_ = true;
  const int item = Row(row).ItemNumber;
  EraseRow(row);
  return InsertRow({text, item});
}

void PlayerEditor::Remove(int row) {
  EraseRow(row);
  playersChanged_ = true;
}

void PlayerEditor::EraseRow(int row) {
  const std::size_t length = Row(row).Text.size();
  rows_.erase(rows_.begin() + row);
  if (length < longest_) return;
  longest_ = kNameLength;
  for (const PlayerRow& r : rows_) longest_ = std::max(longest_, r.Text.size());
}

PoolRebuild PlayerEditor::Rebuild() const& {
  std::vector<PoolRebuild::Source> sources;
  sources.reserve(rows_.size());
  const int base = issued_.Last();
  int issued = 0;
  for (const PlayerRow& row : rows_) {
    const bool inPool = row.ItemNumber >= 0 && row.ItemNumber < savedPoolSize_;
    const auto newId = inPool ? 0 : std::min(base + ++issued, kLastPlayerId);
    sources.push_back({inPool ? row.ItemNumber : -1, static_cast<std::int16_t>(newId)});
  }
  return PoolRebuild(pool_, rows_, std::move(sources),
                     issued > 0 ? std::min(base + issued, kLastPlayerId) : boxPlayers_);
}

void PlayerEditor::Saved(const PoolRebuild& rebuilt, bool counterSettled) {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i] = {pool_[i].Name, static_cast<int>(i)};
  longest_ = kNameLength;
  savedPoolSize_ = nextItem_ = static_cast<int>(rows_.size());
  boxPlayers_ = rebuilt.BoxPlayers;
  issued_.Hold(boxPlayers_).Hold(pool_);
  playersChanged_ = false;
  counterUnsaved_ = !counterSettled;
}

PoolRebuild::PoolRebuild(const std::vector<PlayerRecord>& pool, const std::vector<PlayerRow>& rows,
                         std::vector<Source> sources, int boxPlayers)
    : BoxPlayers(boxPlayers), pool_(pool), rows_(rows), sources_(std::move(sources)) {}

const PlayerRecord& PoolRebuild::Player(std::size_t row) const {
  const Source& source = sources_[row];
  if (source.PoolIndex >= 0) {
    record_ = pool_[static_cast<std::size_t>(source.PoolIndex)];
  } else {
    record_ = PlayerRecord{};
    record_.Id = source.NewId;
  }
  record_.SetName(rows_[row].Text);
  return record_;
}

void PoolRebuild::ApplyTo(std::vector<PlayerRecord>& pool) const {
  // Every slot's source: the rows' pool players first; the slots of new players and the
  // slots beyond the rebuilt pool take the records not kept and the blank records added, in
  // any order, so that the move is one permutation, done cycle by cycle.
  const std::size_t kept = pool.size();
  const std::size_t slots = std::max(kept, sources_.size());
  std::vector<int> from(slots, -1);
  std::vector<bool> taken(slots, false);
  for (std::size_t t = 0; t < sources_.size(); ++t) {
    if (sources_[t].PoolIndex < 0) continue;
    from[t] = sources_[t].PoolIndex;
    taken[static_cast<std::size_t>(sources_[t].PoolIndex)] = true;
  }
  std::size_t spare = 0;
  for (int& source : from) {
    if (source >= 0) continue;
    while (taken[spare]) ++spare;
    source = static_cast<int>(spare++);
  }
  pool.resize(slots);
  std::vector<bool> placed(slots, false);
  for (std::size_t start = 0; start < slots; ++start) {
    if (placed[start]) continue;
    PlayerRecord first = std::move(pool[start]);
    std::size_t at = start;
    for (auto next = static_cast<std::size_t>(from[at]); next != start;
         at = next, next = static_cast<std::size_t>(from[at])) {
      pool[at] = std::move(pool[next]);
      placed[at] = true;
    }
    pool[at] = std::move(first);
    placed[at] = true;
  }
  pool.resize(sources_.size());
  for (std::size_t t = 0; t < sources_.size(); ++t) {
    if (sources_[t].PoolIndex < 0) {
      pool[t] = PlayerRecord{};
      pool[t].Id = sources_[t].NewId;
    }
    pool[t].SetName(rows_[t].Text);
  }
}

FilesSave SavePlayerEdits(ProgramState& state, PlayerEditor& editor) {
  const PoolRebuild rebuilt = editor.Rebuild();
  const FilesSave save = SaveFiles(
      state, {{.Name = kPoolFile,
               .Path = state.PathOf(kPoolFile),
               .Write =
                   [&] {
                     return RewritePool(state, rebuilt.Size(),
                                        [&rebuilt](std::size_t row) -> const PlayerRecord& {
                                          return rebuilt.Player(row);
                                        });
                   }},
              {.Name = kSettingsFile,
               .Path = state.IniFile,
               .Write =
                   [&] {
                     return SaveSetting(state, kBoxPlayersSection, kBoxPlayersKey,
                                        rebuilt.BoxPlayers);
                   },
               .LeftOutWhenRefused = true}});
  if (!save.Wrote(kPoolFile)) return save;
  // The pool as the file now holds it: the file holds exactly these records, and a record
  // reads back as it was written, so the file is not read again. The program's counter covers
  // the identifiers the pool holds, written or not, so that no add of this run issues one
  // again.
  rebuilt.ApplyTo(state.PoolPlayers);
  state.BoxPlayers = rebuilt.BoxPlayers;
  editor.Saved(rebuilt, save.Settled(kSettingsFile));
  return save;
}

std::string DeletePlayerQuestion(const std::string& trimmedName) {
  return "Are you sure you want to delete " + trimmedName +
         " .\rNo record of the player will remain !";
}

}  // namespace quarvell
