/*
 * Keeps the sports box list as a vector whose item 0 is always the Clear Box entry, with the
 * players after it in name order. Add inserts one item in place, AddAll and Import append and then
 * stable-sort items 1 onward, Remove refuses item 0, and Records returns items 1 onward as name
 * and identifier.
 */
#include "sidepools/box_player_list.h"

#include <algorithm>
#include <unordered_set>

#include "data/name_order.h"
#include "data/text.h"

namespace quarvell {
namespace {

// The whole item text is compared, so two equal names are ordered by their right-aligned
// identifiers.
bool ItemLess(const BoxListItem& a, const BoxListItem& b) { return NameOrderLess(a.Text, b.Text); }

}  // namespace

std::string FormatBoxPlayerItem(const std::string& name, int id) {
  return BoxName(name) + RightAlign(id, 3);
}

BoxPlayerList::BoxPlayerList() { items_.push_back({FormatBoxPlayerItem(kClearBoxName, 0), 0}); }

int BoxPlayerList::Add(const std::string& name, std::int16_t id) {
  BoxListItem item{FormatBoxPlayerItem(name, id), id};
  // After every item that sorts before or equal to it, as a sorted list box inserts.
  const auto at = std::upper_bound(items_.begin() + 1, items_.end(), item, ItemLess);
  return static_cast<int>(items_.insert(at, std::move(item)) - items_.begin());
}

void BoxPlayerList::AddAll(const std::vector<BoxPlayerRecord>& players) {
  items_.reserve(items_.size() + players.size());
  for (const BoxPlayerRecord& p : players)
    items_.push_back({FormatBoxPlayerItem(p.Name, p.Id), p.Id});
  SortPlayers();
}

int BoxPlayerList::Import(const std::vector<PlayerRecord>& pool) {
  std::unordered_set<std::string> names;
  names.reserve(items_.size() + pool.size());
  // The existing names include the Clear Box entry, so a pool player with that 18-character name
  // is not added.
  for (const BoxListItem& item : items_) names.insert(item.Name());
  int added = 0;
  for (const PlayerRecord& player : pool) {
    const std::string name = BoxName(player.Name);
    // A duplicate inside the pool itself is skipped too: the first player with that name is kept.
    if (!names.insert(name).second) continue;
    items_.push_back({FormatBoxPlayerItem(name, player.Id), player.Id});
    ++added;
  }
  if (added > 0) SortPlayers();
  return added;
}

bool BoxPlayerList::Remove(int i) {
  if (i < 1 || i >= Count()) return false;
  items_.erase(items_.begin() + i);
  return true;
}

std::vector<BoxPlayerRecord> BoxPlayerList::Records() const {
  std::vector<BoxPlayerRecord> records;
  // The constructor always leaves item 0 in place, so size() - 1 cannot wrap around.
  records.reserve(items_.size() - 1);
  for (std::size_t i = 1; i < items_.size(); ++i)
    records.push_back({items_[i].Name(), items_[i].Id});
  return records;
}

void BoxPlayerList::SortPlayers() { std::stable_sort(items_.begin() + 1, items_.end(), ItemLess); }

}  // namespace quarvell
