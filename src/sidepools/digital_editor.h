#pragma once
// The digital pool players editor's working copy: the entries of its list, kept in name order
// (letter case ignored), each the name in 20 columns followed by the team's location, with the
// team number beside it. Only a save writes the entries back as players.

#include <optional>
#include <string>
#include <vector>

#include "data/team_tables.h"
#include "sidepools/digital_file.h"

namespace quarvell {

// The longest name the name box takes.
constexpr int kDigitalNameBoxLength = 20;

struct DigitalEntry {
  std::string Text;  // the name in 20 columns, then the team's location
  int Team = 0;      // the team number, as stored (also one outside 1..30)
  int Serial = 0;    // tells entries apart while they move in the list
};

// What the name box was last opened for.
enum class DigitalEditMode { Null, Add, Edit, Remove };
// "Null", "Add", "Edit", "Remove".
const char* EditModeText(DigitalEditMode mode);

class DigitalEditor {
 public:
  // The entries of the players in file order, put in the list's order.
  DigitalEditor(const std::vector<DigitalPlayerRecord>& players, const TeamTable& locations);

  int Count() const { return static_cast<int>(entries_.size()); }
  const DigitalEntry& Entry(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
  const std::string& LineAt(int row) const { return Entry(row).Text; }
  // The name an entry shows: its first 20 columns without blanks at either end.
  std::string NameAt(int row) const;
  // The row of the entry with this serial, or -1.
  int RowOf(int serial) const;

  // A typed name (trimmed at both ends) with a team, put in its place in the list. Returns its
  // row.
  int Add(const std::string& typedName, int team);
  // The entry of `serial` replaced by a typed name and a team; returns the new entry's row, or
  // -1 when no entry has that serial. The boxes show a stored entry as far as they can: a name
  // still as the name box showed it (`shownName`) keeps the entry's name columns byte for
  // byte, unless the user edited the name box (`nameEdited`) and the name gives other columns,
  // and no team chosen (a stored team outside 1..30, which the list cannot show) keeps the
  // entry's team; an update that changes neither is no change.
  int Replace(int serial, const std::string& typedName, const std::string& shownName,
              std::optional<int> team, bool nameEdited = false);
  void Remove(int row);

  // Whether the entries changed since the load or the last save.
  bool PlayersChanged() const { return playersChanged_; }
  void Saved() { playersChanged_ = false; }

  // One player per entry, in list order: the entry's first 17 columns trimmed, its team,
  // DigitsSeen 0.
  std::vector<DigitalPlayerRecord> Records() const;

 private:
  int Insert(std::string text, int team);
  std::string EntryText(const std::string& nameColumns, int team) const;

  TeamTable locations_;
  std::vector<DigitalEntry> entries_;
  int nextSerial_ = 1;
  bool playersChanged_ = false;
};

// The "Delete Player" question about a name: a lone carriage return breaks its line.
std::string DeleteDigitalPlayerQuestion(const std::string& name);

}  // namespace quarvell
