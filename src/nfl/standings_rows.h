#pragma once
// The rows of the NFL standings displays (conference, who's hot, league, favourite and
// underdog), the division lists that show them and the division blocks their reports print.
//
// One team's 68-column row serves the conference and who's-hot lists, the favourite and
// underdog lists ("**" in the point columns always) and the no-excuse pick sheet's standings
// (points always):
//
//   Dallas         10  6  0  286  250     5  3  0     8  4  0    2  2  0
//
// The league standings print the first 33 columns of the same layout and four blanks.
//
// Usage, after a table was built and sorted (nfl/nfl_standings.h):
//   TeamStandingsView<TeamStandingRecord> view;
//   view.Table = table;
//   view.Rows = FormatStandingsRows(view.Table, state.TeamLocation, pointSpread);
//   view.Lists = PlaceInLists(view.Table, kNFC);   // list 0 East, 1 Central, 2 West
//   for (int line = 0; line < view.LineCount(0); ++line) show(view.Line(0, line));

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_rules.h"
#include "data/team_tables.h"
#include "nfl/nfl_standings.h"

namespace quarvell {

// One team's row, 68 characters: the location left-aligned in 15 (cut when longer), won in 2,
// lost and tied in 3, points for and against in 5 ("**" in both with `pointsAsStars`), three
// blanks, the division record in 3 each, three blanks, the conference record in 3 each, two
// blanks, and the record against the other conference (overall less conference) in 3 each.
// Numbers are plain digits; one too wide for its column is written whole.
std::string FormatStandingsRow(const TeamStandingRecord& record, std::string_view location,
                               bool pointsAsStars);

// The league row, 37 characters: the first 33 columns of the row above and four blanks.
std::string FormatLeagueRow(const TeamRecord& record, std::string_view location,
                            bool pointsAsStars);

// The rows of positions 1..30 of a sorted table (0 and 31 stay empty).
using StandingsRows = std::array<std::string, 32>;
StandingsRows FormatStandingsRows(const StandingsTable& table, const TeamTable& location,
                                  bool pointsAsStars);
StandingsRows FormatLeagueRows(const TeamRecordTable& table, const TeamTable& location,
                               bool pointsAsStars);

// The six divisions in report order, NFC East .. AFC West (DivisionCode 1..6).
inline constexpr int kDivisions = 6;

// The reports' column headings, 68 characters, NFC East .. AFC West. They differ from the
// 69-character frame captions (data/division_headers.h) in the blanks before "Division" and
// before "vs.".
inline constexpr std::array<const char*, kDivisions> kDivisionHeadings = {
    "NFC Eastern     W  L  T   PF   PA    Division   Conference   vs. AFC",
    "NFC Central     W  L  T   PF   PA    Division   Conference   vs. AFC",
    "NFC Western     W  L  T   PF   PA    Division   Conference   vs. AFC",
    "AFC Eastern     W  L  T   PF   PA    Division   Conference   vs. NFC",
    "AFC Central     W  L  T   PF   PA    Division   Conference   vs. NFC",
    "AFC Western     W  L  T   PF   PA    Division   Conference   vs. NFC",
};
// The league's headings: the first 33 characters ("NFC Eastern     W  L  T   PF   PA").
std::string ShortDivisionHeading(int division);

// Which list a shown team goes to: for one conference (kNFC or kAFC) list 0 East, 1 Central,
// 2 West, and the other conference's teams to none; for both conferences (kBothConferences)
// list 0..5 by division. Each list holds positions of the table, in standings order.
inline constexpr int kBothConferences = 0;
using StandingsLists = std::array<std::vector<int>, kDivisions>;

template <class Record, std::size_t N>
StandingsLists PlaceInLists(const std::array<Record, N>& table, int conference) {
  StandingsLists lists;
  for (std::size_t p = 1; p + 1 < N; ++p) {
    const int team = table[p].Team;
    if (!IsTeamNumber(team)) continue;
    const TeamDivision division = GetTeamDivision(team);
    if (conference == kBothConferences)
      lists[static_cast<std::size_t>(division.DivisionCode - 1)].push_back(static_cast<int>(p));
    else if (division.ConferenceCode == conference)
      lists[static_cast<std::size_t>((division.DivisionCode - 1) % 3)].push_back(
          static_cast<int>(p));
  }
  return lists;
}

// What a standings window shows and prints: its sorted table, the rows of all 30 positions
// and its division lists. The reports print the rows of the last rebuild, whichever
// conference the lists show.
template <class Record>
struct TeamStandingsView {
  std::array<Record, 32> Table{};
  StandingsRows Rows{};
  StandingsLists Lists{};

  int LineCount(int list) const { return static_cast<int>(ListAt(list).size()); }
  // The row shown on a line of a list ("" for none).
  const std::string& Line(int list, int line) const {
    static const std::string kNone;
    const int p = PositionAt(list, line);
    return p < 0 ? kNone : Rows[static_cast<std::size_t>(p)];
  }
  // The item data of a line: its team number - 1, or -1 for no line.
  int ItemData(int list, int line) const {
    const int p = PositionAt(list, line);
    return p < 0 ? -1 : Table[static_cast<std::size_t>(p)].Team - 1;
  }
  // The rows of each division (NFC East .. AFC West) in standings order.
  std::array<std::vector<std::string>, kDivisions> Blocks() const {
    std::array<std::vector<std::string>, kDivisions> blocks;
    const StandingsLists divisions = PlaceInLists(Table, kBothConferences);
    for (std::size_t d = 0; d < blocks.size(); ++d)
      for (int p : divisions[d]) blocks[d].push_back(Rows[static_cast<std::size_t>(p)]);
    return blocks;
  }

 private:
  const std::vector<int>& ListAt(int list) const {
    static const std::vector<int> kEmpty;
    return list >= 0 && list < kDivisions ? Lists[static_cast<std::size_t>(list)] : kEmpty;
  }
  int PositionAt(int list, int line) const {
    const std::vector<int>& positions = ListAt(list);
    return line >= 0 && line < static_cast<int>(positions.size())
               ? positions[static_cast<std::size_t>(line)]
               : -1;
  }
};

// The first week index of a range that counts the season to date, or with "Last 3 Weeks"
// the current week and the two before it: CurrentWeek - 3 when `last3` and CurrentWeek is
// above 3, otherwise 0.
int LastThreeWeeksStart(bool last3, int currentWeek);

}  // namespace quarvell
