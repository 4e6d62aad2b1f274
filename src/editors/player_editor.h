#pragma once
// The player editor's model: the rows of its sorted list (a name and an item number each),
// the adds, renames and deletes, and the rebuild of the pool that OK writes.
//
// A row of a player who was in the pool when the editor opened carries his index in the pool;
// a row added since carries a number of its own, counted on from the pool's size, so each row
// keeps its number whatever the list's order. The rows stay in the shared name order of
// their names as the pool file stores them (cut or padded to 18 bytes).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/files_save.h"
#include "data/issued_ids.h"
#include "data/player_record.h"

namespace quarvell {

struct ProgramState;

struct PlayerRow {
  std::string Text;  // the name as stored (18 bytes with their blanks) or as typed
  int ItemNumber = 0;
};

// The pool that OK writes, in list order, as where each record comes from: a pool player's
// whole record under the row's name, a new player with the next identifier and no picks. It
// is written straight from the pool (Player), and the pool then becomes it by moving its
// records in place (ApplyTo): a pool of tens of thousands of players is never copied whole.
//
// It reads the editor's pool and rows where they are, through references bound when it is
// made: a temporary editor cannot make one, nor can an editor be made on a temporary pool
// (those overloads are deleted), and a rebuild can be neither copied nor moved, so it stays
// in the scope where its editor made it. It reads the rows and the pool when it is used, so
// it is used before the editor or the pool changes.
class PoolRebuild {
 public:
  PoolRebuild(const PoolRebuild&) = delete;
  PoolRebuild& operator=(const PoolRebuild&) = delete;

  std::size_t Size() const { return sources_.size(); }
  // Record `row` of the rebuilt pool; the reference holds until the next call.
  const PlayerRecord& Player(std::size_t row) const;
  // Makes `pool`, the pool the editor was opened on, the rebuilt pool.
  void ApplyTo(std::vector<PlayerRecord>& pool) const;

  int BoxPlayers = 0;  // the counter of identifiers issued

 private:
  friend class PlayerEditor;
  // Where record t comes from; its name is the text of row t.
  struct Source {
    int PoolIndex;       // the pool player's index; -1 for a new player
    std::int16_t NewId;  // a new player's identifier
  };
  PoolRebuild(const std::vector<PlayerRecord>& pool, const std::vector<PlayerRow>& rows,
              std::vector<Source> sources, int boxPlayers);

  const std::vector<PlayerRecord>& pool_;
  const std::vector<PlayerRow>& rows_;
  std::vector<Source> sources_;
  mutable PlayerRecord record_;
};

class PlayerEditor {
 public:
  // The rows of every player of `pool` (in the name order), none changed. New players take
  // identifiers above `boxPlayers`, the counter of identifiers issued, above every identifier
  // of the pool and above those `elsewhere` holds (the sports box's players file), so that a
  // counter left behind never hands out an identifier a player holds. The editor reads the
  // pool in place, so it is never made on a temporary one.
  PlayerEditor(const std::vector<PlayerRecord>& pool, int boxPlayers,
               const IssuedIds& elsewhere = {});
  PlayerEditor(const std::vector<PlayerRecord>&& pool, int boxPlayers,
               const IssuedIds& elsewhere = {}) = delete;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const PlayerRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // The row as the list shows it: its text blank-padded to the longest row, so that every
  // line of the list has one length.
  std::string LineAt(int row) const;
  // The row's text without leading and trailing blanks.
  std::string TrimmedName(int row) const;

  // The list differs from the pool file: set by an add, a delete and a rename that changes
  // the name; cleared after the pool has been written.
  bool PlayersChanged() const { return playersChanged_; }
  // The rebuilt pool has been written and made the pool the editor was opened on: the rows
  // now stand for its players, none changed. `counterSettled`: its counter of identifiers
  // issued holds no unsaved change, written into the settings file too or left out as a file
  // this run will not write (FilesSave::Settled).
  void Saved(const PoolRebuild& rebuilt, bool counterSettled = true);
  // The pool was written but its counter of identifiers issued was not, and a save again could
  // write it: the counter stays a change until a save writes it.
  bool CounterUnsaved() const { return counterUnsaved_; }

  // Whether another player can be added: each new player takes the next identifier, none may
  // pass 32767, and none is issued while the identifiers of a file are unknown.
  bool CanAdd() const;
  // The identifiers issued before the editor's new players.
  const IssuedIds& Issued() const { return issued_; }
  // Adds a row with the text as typed. Returns its position in the list, or nothing when
  // the identifiers are used up (CanAdd).
  std::optional<int> Add(const std::string& text);
  // Replaces the row by a row of the new text with the same item number, and the name counts
  // as changed, when the text differs from `startingName`, the name as the rename box showed
  // it; an equal text leaves the row as it was (a stored name keeps its bytes, its leading
  // blanks included), unless the user `edited` the box and the text stores another name than
  // the row's. Returns the row's position.
  int Rename(int row, const std::string& text, const std::string& startingName,
             bool edited = false);
  void Remove(int row);

  // The pool as OK writes it; it reads this editor's rows and pool.
  PoolRebuild Rebuild() const&;
  PoolRebuild Rebuild() const&& = delete;

 private:
  int NewRowCount() const;
  int InsertRow(PlayerRow row);
  void EraseRow(int row);

  const std::vector<PlayerRecord>& pool_;
  int savedPoolSize_;
  int boxPlayers_;
  IssuedIds issued_;
  int nextItem_;
  std::vector<PlayerRow> rows_;
  std::size_t longest_ = kNameLength;
  bool playersChanged_ = false;
  bool counterUnsaved_ = false;
};

// OK's save: the rebuilt pool into "Pool97.dat", then its counter of identifiers issued
// (`BoxPlayers`) into the settings file. Once the pool is written the program holds it and
// the counter, and the editor's rows stand for it (Saved); a counter not written stays the
// editor's change, unless this run will not write the settings file: then the counter is left
// out, for the next start finds every identifier issued again in the players files.
FilesSave SavePlayerEdits(ProgramState& state, PlayerEditor& editor);

// The text of the "Delete Player" question: the trimmed name, " .", a carriage return alone
// and the warning.
std::string DeletePlayerQuestion(const std::string& trimmedName);

}  // namespace quarvell
