#pragma once
// Favourite and underdog records: each team's record against the spread in the played games
// in which it was the favourite (or the underdog), over all its games, its home games or its
// road games, split into division, conference and inter-conference games; ordered by wins
// alone. The window shows one conference's three divisions; the report holds all six.

#include <array>
#include <string>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "nfl/standings_outputs.h"
#include "nfl/standings_rows.h"

namespace quarvell {

enum class FavUndRole { Favorite, Underdog };

// One team's tally: the full standings record, whose points stay 0 (the rows show "**").
using FavUndRow = TeamStandingRecord;
using FavUndRows = std::array<FavUndRow, 32>;

// The tally family, over week indexes WkStart..WkEnd (slots 0..14, played games with a
// favourite only): each numbers rows 1..30 and adds the counted team's result against the
// spread (its score plus its credit against the other side's, single precision) to its row,
// and to the conference and division counts when the game's stored codes match.
//   TallyFavOverall  every game          the favourite's row
//   TallyUndOverall  every game          the underdog's row
//   TallyFavHome     home team favoured  the home team's row
//   TallyUndHome     home team underdog  the home team's row
//   TallyFavRoad     away team favoured  the away team's row
//   TallyUndRoad     away team underdog  the away team's row
void TallyFavOverall(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd);
void TallyUndOverall(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd);
void TallyFavHome(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd);
void TallyUndHome(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd);
void TallyFavRoad(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd);
void TallyUndRoad(FavUndRows& rows, const SeasonGames& games, int WkStart, int WkEnd);

using FavUndTally = void (*)(FavUndRows&, const SeasonGames&, int, int);
// The member of the window's role and location choice.
FavUndTally ChooseFavUndTally(FavUndRole role, GameSite site);

// Orders rows 1..Count by wins alone, most first; equal wins keep team-number order.
void SortFavUndRows(FavUndRows& rows, int Count);

using FavUndView = TeamStandingsView<FavUndRow>;

// The lines of the sorted rows, all 30 teams ("**" for the points), and the lists of
// `conference` (kNFC or kAFC; any other value lists none).
void FillFavUndLists(FavUndView& view, const TeamTable& location, int conference);

// One rebuild: the chosen tally over WkStart..WkEnd on empty rows, the sort, the rows of all
// 30 teams ("**" for the points) and the lists of `conference` (kNFC or kAFC).
FavUndView BuildFavUndView(const SeasonGames& games, const TeamTable& location, int WkStart,
                           int WkEnd, FavUndRole role, GameSite site, int conference);

// The report of the rows last built: "NFL Favorite Standings: Week " (or "NFL Underdog
// Standings: Week ") and the current week; then "Last 3 Games" or "Season Standings", three
// blanks and the location. The same titles in the text, on paper and on the page.
NflStandingsReport FavUndReport(const FavUndView& view, int currentWeek, FavUndRole role,
                                bool last3, GameSite site);

// "FavUnd" & the week label's text & ".txt".
std::string FavUndTextFileName(const std::string& weekLabel);

inline constexpr StandingsBoxes kFavUndBoxes{
    "Favorite/Underdog Text File", "Favorite/Underdog standings are on the clipboard",
    "Favorite/Underdog Standings", "Favorite/Underdog Web Page"};

}  // namespace quarvell
