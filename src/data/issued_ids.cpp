/*
 * Works out the highest player identifier issued so far, from the counter and both player files.
 * An unreadable file marks the identifiers unknown, which stops `CanIssue`. `ProgramIssuedIds`
 * combines the box and pool players held in memory, the pool's unreadability at start, and a fresh
 * read of the box player file.
 */
#include "data/issued_ids.h"

#include <algorithm>

#include "data/program_state.h"

namespace quarvell {

IssuedIds& IssuedIds::Hold(int id) {
  // Because `last_` starts at 0, a negative identifier never lowers it.
  last_ = std::max(last_, id);
  return *this;
}

IssuedIds& IssuedIds::Hold(const std::vector<PlayerRecord>& players) {
  for (const PlayerRecord& p : players) Hold(p.Id);
  return *this;
}

IssuedIds& IssuedIds::Hold(const std::vector<BoxPlayerRecord>& players) {
  for (const BoxPlayerRecord& p : players) Hold(p.Id);
  return *this;
}

IssuedIds& IssuedIds::Hold(const IssuedIds& other) {
  Hold(other.last_);
  // Merging keeps the other's unknown file only when this one has none yet.
  if (other.unknown_) Unknown(*other.unknown_);
  return *this;
}

IssuedIds& IssuedIds::Unknown(const LoadResult& unreadable) {
  // The first unreadable file is kept; later ones are ignored.
  if (!unknown_) unknown_ = unreadable;
  return *this;
}

IssuedIds BoxPlayerFileIds(ProgramState& state) {
  // `false`: a missing file is not created. It gives no bytes, so it holds no identifiers.
  const LoadedBytes loaded = LoadFileBytes(state.PathOf(kBoxPlayersFile), false);
  IssuedIds ids;
  // When `Note` reports the load result, the bytes are not decoded and the identifiers are marked
  // unknown.
  if (state.Protected.Note(loaded.Result)) return ids.Unknown(loaded.Result);
  return ids.Hold(DecodeBoxPlayers(loaded.Bytes));
}

IssuedIds ProgramIssuedIds(ProgramState& state) {
  IssuedIds ids;
  ids.Hold(state.BoxPlayers).Hold(state.PoolPlayers);
  if (const LoadResult* pool = state.Protected.Find(state.PathOf(kPoolFile))) ids.Unknown(*pool);
  // The box player file on disk is counted as well as the box players held in memory.
  return ids.Hold(BoxPlayerFileIds(state));
}

std::string UnknownIdsText(const LoadResult& unreadable) {
  return "No player can be added while \"" + unreadable.File.filename().string() +
         "\" cannot be read (" + unreadable.Reason +
         "): a new player's number might be one that file holds.\r\n"
         "Make the file readable and start the program again.";
}

}  // namespace quarvell
