#include "sidepools/digital_editor.h"

#include <algorithm>

#include "data/name_order.h"
#include "data/text.h"
#include "widgets/stored_value_box.h"

namespace quarvell {
namespace {

constexpr std::size_t kNameColumns = 20;

// The name columns of a typed name: trimmed at both ends and padded to 20 columns (a longer
// name is kept whole).
std::string NameColumns(const std::string& typedName) {
  std::string name = TrimBlanks(typedName);
  if (name.size() < kNameColumns) name.resize(kNameColumns, ' ');
  return name;
}

}  // namespace

const char* EditModeText(DigitalEditMode mode) {
  switch (mode) {
    case DigitalEditMode::Add:
      return "Add";
    case DigitalEditMode::Edit:
      return "Edit";
    case DigitalEditMode::Remove:
      return "Remove";
    case DigitalEditMode::Null:
      break;
  }
  return "Null";
}

DigitalEditor::DigitalEditor(const std::vector<DigitalPlayerRecord>& players,
                             const TeamTable& locations)
    : locations_(locations) {
  // A stored name keeps its 18 bytes and two blanks as its 20 columns.
  for (const DigitalPlayerRecord& player : players)
    Insert(EntryText(LeftAlign(player.Name, kDigitalNameLength) + "  ", player.Team), player.Team);
}

std::string DigitalEditor::EntryText(const std::string& nameColumns, int team) const {
  return nameColumns + TeamEntry(locations_, team);
}

std::string DigitalEditor::NameAt(int row) const {
  return TrimBlanks(std::string_view(Entry(row).Text).substr(0, kNameColumns));
}

int DigitalEditor::RowOf(int serial) const {
  for (int row = 0; row < Count(); ++row)
    if (Entry(row).Serial == serial) return row;
  return -1;
}

// Entries are kept in name order ignoring case; a new entry goes after the equal ones.
int DigitalEditor::Insert(std::string text, int team) {
  const auto at = std::upper_bound(
      entries_.begin(), entries_.end(), text,
      [](const std::string& t, const DigitalEntry& e) { return NameOrderLess(t, e.Text); });
  const auto placed = entries_.insert(at, DigitalEntry{std::move(text), team, nextSerial_++});
  return static_cast<int>(placed - entries_.begin());
}

int DigitalEditor::Add(const std::string& typedName, int team) {
  // A longer name is shown whole (the name box takes at most 20 characters).
  playersChanged_ = true;
  return Insert(EntryText(NameColumns(typedName), team), team);
}

int DigitalEditor::Replace(int serial, const std::string& typedName, const std::string& shownName,
                           std::optional<int> team, bool nameEdited) {
  const int row = RowOf(serial);
  if (row < 0) return -1;
  const DigitalEntry old = Entry(row);
  const int newTeam = team.value_or(old.Team);
  // The entry's own name columns: its text without its team's location.
  const std::string nameColumns =
      old.Text.substr(0, old.Text.size() - TeamEntry(locations_, old.Team).size());
  // A name typed again over columns the box could not show as they are (leading blanks) is
  // the name entered.
  const bool sameName = !HoldsEntry(typedName, shownName, nameEdited) ||
                        (typedName == shownName && NameColumns(typedName) == nameColumns);
  if (sameName && newTeam == old.Team) return row;
  Remove(row);
  if (!sameName) return Add(typedName, newTeam);
  return Insert(EntryText(nameColumns, newTeam), newTeam);
}

void DigitalEditor::Remove(int row) {
  entries_.erase(entries_.begin() + row);
  playersChanged_ = true;
}

std::vector<DigitalPlayerRecord> DigitalEditor::Records() const {
  std::vector<DigitalPlayerRecord> players;
  players.reserve(entries_.size());
  for (const DigitalEntry& entry : entries_) {
    DigitalPlayerRecord player;
    player.Name = LeftAlign(TrimBlanks(std::string_view(entry.Text).substr(0, kDigitalStoredName)),
                            kDigitalNameLength);
    player.Team = static_cast<std::uint8_t>(entry.Team);
    players.push_back(std::move(player));
  }
  return players;
}

std::string DeleteDigitalPlayerQuestion(const std::string& name) {
  return "Are you sure you want to delete " + name + " .\rNo record of the player will remain !";
}

}  // namespace quarvell
