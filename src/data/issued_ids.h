#pragma once
// Player identifiers. The pool's players ("Pool97.dat") and the sports box's players
// ("SBPlayer.dat") share one series of identifiers, 1 to 32767, and the settings file's
// `BoxPlayers` counts the last one issued. Each identifier is issued once: the next one stands
// above the counter and above every identifier either file holds, so that a counter left
// behind (a save that wrote a player file and not the settings file) never gives one number
// to two people.

#include <optional>
#include <string>
#include <vector>

#include "data/box_player_record.h"
#include "data/load_result.h"
#include "data/player_record.h"

namespace quarvell {

struct ProgramState;

// The highest player identifier (a signed 16-bit number).
inline constexpr int kLastPlayerId = 32767;

// The identifiers issued so far, as far as the program can tell.
class IssuedIds {
 public:
  // An identifier issued: the counter's last one, or one a player holds (below 0 counts as 0).
  IssuedIds& Hold(int id);
  IssuedIds& Hold(const std::vector<PlayerRecord>& players);
  IssuedIds& Hold(const std::vector<BoxPlayerRecord>& players);
  IssuedIds& Hold(const IssuedIds& other);
  // A player file that could not be read: the identifiers it holds are unknown.
  IssuedIds& Unknown(const LoadResult& unreadable);

  // The identifier before the next one: the highest issued.
  int Last() const { return last_; }
  // The first player file whose identifiers are unknown.
  const std::optional<LoadResult>& UnknownFile() const { return unknown_; }
  // Whether `count` more identifiers can be issued: none while a file's identifiers are
  // unknown (any new one might be one it holds), and none past 32767.
  bool CanIssue(int count = 1) const { return !unknown_ && last_ + count <= kLastPlayerId; }

 private:
  int last_ = 0;
  std::optional<LoadResult> unknown_;
};

// The identifiers "SBPlayer.dat" holds, read as the file is now: a missing file holds none
// (and is not created); one that cannot be read leaves them unknown and is noted among the
// files no save writes over in this run.
IssuedIds BoxPlayerFileIds(ProgramState& state);
// The identifiers issued as far as the program can tell now: the counter, the pool it holds
// (unknown when "Pool97.dat" could not be read at start) and "SBPlayer.dat" (BoxPlayerFileIds).
IssuedIds ProgramIssuedIds(ProgramState& state);

// The text of an add refused while a file's identifiers are unknown.
std::string UnknownIdsText(const LoadResult& unreadable);

}  // namespace quarvell
