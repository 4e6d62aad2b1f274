#pragma once
// The NFL team editor's model: working copies of the four team tables, the list of the 30
// teams with one line each, an edit of one team, and what OK writes to the settings file.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/menu_rules.h"
#include "data/settings.h"
#include "data/team_tables.h"

namespace quarvell {

struct ProgramState;

// Where the entries of a team's list line start, in characters: the location, the city
// abbreviation, the nickname and the nickname abbreviation.
struct TeamListColumns {
  static constexpr int CityAbr = 16;
  static constexpr int Name = 24;
  static constexpr int NameAbr = 38;
};

// A team's line in the list: location, city abbreviation and nickname each padded to the next
// column, then the nickname abbreviation; a text longer than its column is written whole.
std::string TeamListLine(const std::string& location, const std::string& cityAbr,
                         const std::string& name, const std::string& nameAbr);

struct TeamListEntry {
  std::string Line;
  int Team = 0;
};

// A team's four entries in the order of the edit box: location, nickname, city
// abbreviation, nickname abbreviation.
using TeamEntries = std::array<std::string, 4>;
// Whether the user edited each box of the edit box since it opened.
using TeamBoxesEdited = std::array<bool, 4>;

// The longest location or nickname, and the longest abbreviation, an edit stores.
constexpr std::size_t kLongestTeamName = 13;
constexpr std::size_t kLongestTeamAbr = 3;

class TeamEditor {
 public:
  // The working copies are taken from the program's tables, and the list built from them.
  explicit TeamEditor(const TeamTables& live);

  // The list's lines in the shared name order, each with its team number.
  const std::vector<TeamListEntry>& Lines() const { return lines_; }
  // The position of a team's line, or -1.
  int RowOfTeam(int team) const;

  bool TeamsChanged() const { return teamsChanged_; }

  // A team's working entries (all blank for a number outside 1..30).
  TeamEntries Entries(int team) const;

  // The edit box's OK: each box's text without leading and trailing blanks, a location or
  // nickname cut to 13 characters and an abbreviation to 3, is stored as the team's working
  // entry; an entry that differs from before sets TeamsChanged, and so does a nickname box
  // with blanks around it. A box the user has not edited (`edited`) that still shows what it
  // showed when the edit box opened (`shown`; by default the working entries) keeps its entry
  // as it is, also one longer than the limit; an edited box's text is the entry typed, also
  // one equal to what the box showed. The team's line moves to its sorted place. Returns that
  // place.
  int StoreEdit(int team, const TeamEntries& boxes);
  int StoreEdit(int team, const TeamEntries& boxes, const TeamEntries& shown,
                const TeamBoxesEdited& edited = {});

  // What OK writes: for team 1..30 and in the order location, nickname, city abbreviation,
  // nickname abbreviation, every working entry that differs from the program's table, under
  // the team's number in that table's section.
  std::vector<SettingEntry> Changes(const TeamTables& live) const;

 private:
  void PlaceLine(int team);

  TeamTables work_;  // EditTeamLocation, EditTeamNames, EditTeamCityAbr, EditTeamNameAbr
  std::vector<TeamListEntry> lines_;
  bool teamsChanged_ = false;
};

// The information box shown in place of the edit box: with a past season open, teams 3 and 12
// show that season's own names, which are stored nowhere, and an edit would rename the
// current season's team. Nothing for every other team, and with the current season open.
std::optional<MenuBox> PastSeasonTeamBox(const ProgramState& state, int team);

// The four sections that Reset deletes, in its order.
const std::vector<std::string>& TeamSections();

// The team editor's OK: the changes written in one rewrite of the settings file, then the
// four tables read again with the names of teams 3 and 12 of an open past season applied
// again. Without TeamsChanged nothing is written or read. A failed write changes nothing in
// memory.
FileResult SaveTeamEdits(ProgramState& state, const TeamEditor& editor);

// The team editor's Reset: the four sections deleted in one rewrite, then the tables read
// again, holding the built-in names where the file has none, with an open past season's teams
// 3 and 12 applied again. A failed write changes nothing in memory.
FileResult ResetTeamNames(ProgramState& state);

}  // namespace quarvell
