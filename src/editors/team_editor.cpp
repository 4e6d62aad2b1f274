/*
 * Keeps working copies of the four team tables and a name-ordered list of team lines for the
 * editor, stores one team's edited boxes into those copies, and turns their differences from the
 * program's tables into setting entries. The constructor builds every line from the tables. Each
 * StoreEdit rewrites one team's entries, may set the changed flag, and moves that team's line back
 * into order through PlaceLine. SaveTeamEdits and ResetTeamNames then write or delete the settings
 * sections and reload the tables, applying an open past season's names again after the reload.
 */
#include "editors/team_editor.h"

#include <algorithm>

#include "data/data_saves.h"
#include "data/menu_rules.h"
#include "data/name_order.h"
#include "data/program_state.h"
#include "data/text.h"
#include "widgets/stored_value_box.h"

namespace quarvell {
namespace {

// The four tables in the order of the edit box and of the writes, with their sections.
struct TableOfBox {
  // A pointer to member picks the table inside TeamTables, so one loop can read and write all four
  // through `work_.*Table`.
  TeamTable TeamTables::*Table;
  const char* Section;
  // The length an edit cuts this table's entries to.
  std::size_t Longest;
};
// The array order is the box order: index b of TeamEntries and TeamBoxesEdited matches kBoxes[b],
// and Changes emits each team's entries in this order.
constexpr std::array<TableOfBox, 4> kBoxes = {{
    {&TeamTables::TeamLocation, kTeamLocationSection, kLongestTeamName},
    {&TeamTables::TeamNames, kTeamNamesSection, kLongestTeamName},
    {&TeamTables::TeamCityAbr, kTeamCityAbrSection, kLongestTeamAbr},
    {&TeamTables::TeamNameAbr, kTeamNameAbrSection, kLongestTeamAbr},
}};
// Index of the nickname table in kBoxes; only for this box do blanks trimmed off an entry count as
// a change.
constexpr std::size_t kNicknameBox = 1;

std::string LineOf(const TeamTables& t, int team) {
  // The tables are indexed by the team number itself, not by team - 1.
  const auto i = static_cast<std::size_t>(team);
  // The argument order follows the list's columns (location, city abbreviation, nickname, nickname
  // abbreviation), not the box order.
  return TeamListLine(t.TeamLocation[i], t.TeamCityAbr[i], t.TeamNames[i], t.TeamNameAbr[i]);
}

// The four tables read again from the settings file, with an open past season's teams.
void ReloadTeamTables(ProgramState& state) {
  LoadTeamTables(state.IniFile, state);
  // The season names are applied after the load; applied before it, the load would overwrite them.
  if (!state.CurrentSeasonOpen) ApplySeasonTeamNames(state, state.SeasonYear);
}

}  // namespace

std::string TeamListLine(const std::string& location, const std::string& cityAbr,
                         const std::string& name, const std::string& nameAbr) {
  const auto padded = [](const std::string& text, std::size_t width) {
    // A text already at or past the width is kept whole, so the next column starts later on that
    // line.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
  };
  using C = TeamListColumns;
  // Widths are the gaps between column starts: the city abbreviation gets 24 - 16 = 8 characters
  // and the nickname 38 - 24 = 14, so "Bay" becomes "Bay" followed by 5 spaces.
  return padded(location, C::CityAbr) + padded(cityAbr, C::Name - C::CityAbr) +
         padded(name, C::NameAbr - C::Name) + nameAbr;
}

TeamEditor::TeamEditor(const TeamTables& live) : work_(live) {
  std::vector<std::string> texts;
  // texts[k] holds the line of team k + 1.
  for (int team = 1; team <= kTeams; ++team) texts.push_back(LineOf(live, team));
  // OrderByName returns indexes into texts in name order; i + 1 turns each index back into a team
  // number.
  for (int i : OrderByName(texts)) lines_.push_back({texts[static_cast<std::size_t>(i)], i + 1});
}

int TeamEditor::RowOfTeam(int team) const {
  // A linear search, because the list is ordered by line text, not by team.
  for (std::size_t row = 0; row < lines_.size(); ++row)
    if (lines_[row].Team == team) return static_cast<int>(row);
  return -1;
}

TeamEntries TeamEditor::Entries(int team) const {
  TeamEntries entries;
  // An out-of-range number returns four empty strings and reads no table.
  if (!IsTeamNumber(team)) return entries;
  for (std::size_t b = 0; b < kBoxes.size(); ++b)
    entries[b] = (work_.*kBoxes[b].Table)[static_cast<std::size_t>(team)];
  return entries;
}

int TeamEditor::StoreEdit(int team, const TeamEntries& boxes) {
  // Uses the current working entries as what the boxes showed, with no box marked edited.
  return StoreEdit(team, boxes, Entries(team));
}

int TeamEditor::StoreEdit(int team, const TeamEntries& boxes, const TeamEntries& shown,
                          const TeamBoxesEdited& edited) {
  // An invalid team leaves the tables, the list and the flag as they are and returns -1, the same
  // value RowOfTeam gives for a team it does not find.
  if (!IsTeamNumber(team)) return -1;
  for (std::size_t b = 0; b < kBoxes.size(); ++b) {
    // HoldsEntry weighs the box's text, what it showed and its edit mark; a box that carries no
    // entry keeps its stored entry untouched.
    if (!HoldsEntry(boxes[b], shown[b], edited[b])) continue;  // showing an entry is no change
    std::string entry = TrimBlanks(boxes[b]);
    // Comparing the lengths tells whether trimming removed anything: " Bears" trims to "Bears", 5
    // characters against 6.
    const bool blanksAround = entry.size() != boxes[b].size();
    // The cut comes after trimming, so blanks do not count toward the limit; a 16-character
    // location keeps its first 13.
    if (entry.size() > kBoxes[b].Longest) entry.resize(kBoxes[b].Longest);
    std::string& stored = (work_.*kBoxes[b].Table)[static_cast<std::size_t>(team)];
    // For the nickname, removed blanks set the flag even when the trimmed text equals the stored
    // one. For the other boxes only a different text sets it.
    if (entry != stored || (b == kNicknameBox && blanksAround)) teamsChanged_ = true;
    stored = std::move(entry);
  }
  // The line is replaced even when no box changed; it is removed and reinserted at its sorted
  // place.
  PlaceLine(team);
  return RowOfTeam(team);
}

void TeamEditor::PlaceLine(int team) {
  const int row = RowOfTeam(team);
  // Removing the old line first lets upper_bound search a sorted list that holds no stale line for
  // this team.
  if (row >= 0) lines_.erase(lines_.begin() + row);
  TeamListEntry entry{LineOf(work_, team), team};
  // upper_bound places the line after any line that compares equal, so lines already in the list
  // come first on ties.
  const auto at = std::upper_bound(
      lines_.begin(), lines_.end(), entry,
      [](const TeamListEntry& a, const TeamListEntry& b) { return NameOrderLess(a.Line, b.Line); });
  lines_.insert(at, std::move(entry));
}

// Compares every working entry with the live tables and does not consult teamsChanged_, so an
// entry edited back to its original text yields no setting.
std::vector<SettingEntry> TeamEditor::Changes(const TeamTables& live) const {
  std::vector<SettingEntry> changes;
  for (int team = 1; team <= kTeams; ++team) {
    const auto i = static_cast<std::size_t>(team);
    for (const TableOfBox& box : kBoxes) {
      const std::string& entry = (work_.*box.Table)[i];
      // The key is the team number as text, e.g. "7", and the value is the working entry, which
      // may be empty.
      if (entry != (live.*box.Table)[i])
        changes.push_back({box.Section, std::to_string(team), entry});
    }
  }
  return changes;
}

std::optional<MenuBox> PastSeasonTeamBox(const ProgramState& state, int team) {
  if (state.CurrentSeasonOpen || (team != 3 && team != 12)) return std::nullopt;
  return MenuBox{"Edit NFL Team", "The name of this team belongs to the " + state.SeasonYear +
                                      " NFL season that is open.\r\n"
                                      "It can be changed with the current NFL season open."};
}

const std::vector<std::string>& TeamSections() {
  // Built once on first use; its order, nicknames first, differs from the order of kBoxes.
  static const std::vector<std::string> sections = {kTeamNamesSection, kTeamLocationSection,
                                                    kTeamCityAbrSection, kTeamNameAbrSection};
  return sections;
}

FileResult SaveTeamEdits(ProgramState& state, const TeamEditor& editor) {
  // An unchanged editor reports success without touching the file or the tables.
  if (!editor.TeamsChanged()) return FileResult::Success();
  const FileResult written = SaveSettings(state, editor.Changes(state));
  // A failed write returns before the reload, so the tables in memory stay as they were.
  if (!written) return written;
  ReloadTeamTables(state);
  return written;
}

FileResult ResetTeamNames(ProgramState& state) {
  const FileResult deleted = DeleteSettingSections(state, TeamSections());
  // As with the save, the tables are read again only after the sections were deleted.
  if (!deleted) return deleted;
  ReloadTeamTables(state);
  return deleted;
}

}  // namespace quarvell
