#pragma once
// The sports box's player list: "** Clear Box **" first, then the players in the shared name
// order of their item texts. An item's text is the name in 18 columns and the identifier
// right-aligned in three (wider identifiers written whole); the item keeps its identifier.

#include <cstdint>
#include <string>
#include <vector>

#include "data/box_player_record.h"
#include "data/player_record.h"

namespace quarvell {

inline constexpr const char* kClearBoxName = "** Clear Box **";

struct BoxListItem {
  std::string Text;
  std::int16_t Id = 0;

  // The player's name: the first 18 characters of the text.
  std::string Name() const { return Text.substr(0, kBoxNameLength); }
};

// "Smith" and 12: Smith, fourteen blanks, " 12".
std::string FormatBoxPlayerItem(const std::string& name, int id);

class BoxPlayerList {
 public:
  BoxPlayerList();

  int Count() const { return static_cast<int>(items_.size()); }  // "** Clear Box **" included
  int PlayerCount() const { return Count() - 1; }
  const BoxListItem& Item(int i) const { return items_[static_cast<std::size_t>(i)]; }

  // Adds one player in its place; returns its position.
  int Add(const std::string& name, std::int16_t id);
  // Adds the records in file order, sorted once.
  void AddAll(const std::vector<BoxPlayerRecord>& players);
  // Adds each pool player, in pool order, whose 18-character name no item has yet, with his
  // pool identifier. Returns how many were added.
  int Import(const std::vector<PlayerRecord>& pool);
  // Removes a player's item; "** Clear Box **" (item 0) stays. Returns whether one was removed.
  bool Remove(int i);
  // Items 1..n as the records the players file stores.
  std::vector<BoxPlayerRecord> Records() const;

 private:
  void SortPlayers();
  std::vector<BoxListItem> items_;
};

}  // namespace quarvell
